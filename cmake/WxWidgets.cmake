# FindwxWidgets of CMake 3.25 only sets variables; the imported target
# wxWidgets::wxWidgets exists from 3.27 on, so the project defines its own.
# html: the report's preview (wxHtmlWindow) and its printing (wxHtmlEasyPrinting).
find_package(wxWidgets 3.2 REQUIRED COMPONENTS html core base)
if(NOT TARGET tavrin::wx)
  add_library(tavrin::wx INTERFACE IMPORTED)
  target_include_directories(tavrin::wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(tavrin::wx INTERFACE ${wxWidgets_DEFINITIONS})
  separate_arguments(_tavrin_wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
  target_compile_options(tavrin::wx INTERFACE ${_tavrin_wx_flags})
  target_link_libraries(tavrin::wx INTERFACE ${wxWidgets_LIBRARIES})
endif()
