# Read by cpack before it makes a package. The Debian generator finds the
# package's dependencies with dpkg-shlibdeps (dpkg-dev), after picking the
# programs and libraries out with file; without either it would carry on
# and make a package without dependencies. Stop here instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file dpkg-deb)
    find_program(_tavrin_tool_${tool} ${tool})
    if(NOT _tavrin_tool_${tool})
      message(FATAL_ERROR
        "${tool} not found: the Debian package needs it to find its dependencies "
        "(apt-get install dpkg-dev file; scripts/package installs them)")
    endif()
  endforeach()
endif()
