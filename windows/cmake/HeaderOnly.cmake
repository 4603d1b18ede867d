# An imported target for a header-only Debian package: its folder of
# /usr/include linked into a folder of the build, which the target adds.
function(tavrin_header_only target folder)
  if(TARGET ${target})
    return()
  endif()
  set(include_dir ${CMAKE_BINARY_DIR}/header-only/${folder})
  if(NOT EXISTS ${include_dir}/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK /usr/include/${folder} ${include_dir}/${folder} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
endfunction()
