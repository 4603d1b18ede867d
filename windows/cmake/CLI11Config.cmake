# CLI11 for the Windows build: Debian's header-only package (see
# nlohmann_jsonConfig.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnly.cmake)
tavrin_header_only(CLI11::CLI11 CLI)
