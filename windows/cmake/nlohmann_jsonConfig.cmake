# nlohmann/json for the Windows build: Debian's header-only package, seen
# through a folder that holds its headers alone (the host's /usr/include
# must not reach the cross compiler).
include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnly.cmake)
tavrin_header_only(nlohmann_json::nlohmann_json nlohmann)
