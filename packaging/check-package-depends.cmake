# Run by cpack after it made the packages: a Debian package of tavrin must
# depend on the wx libraries it loads, or it installs and cannot start.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field ${package} Depends
    OUTPUT_VARIABLE depends RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT depends MATCHES "libwxgtk")
    file(REMOVE ${package})  # so that no package is left to be installed
    message(FATAL_ERROR "${package}: no dependency on the wx libraries (Depends: '${depends}'); "
      "the dependencies were not found")
  endif()
  message(STATUS "${package}: Depends: ${depends}")
endforeach()
