# What the Windows build (cmake/toolchain-mingw-w64-x86_64.cmake) adds: the
# core reads files through the msvcrt names of windows/posix_compat.h; the
# programs and libtrelvan.dll land in one folder, as they are installed (a
# program finds its DLL beside it); the resources of the programs (icon,
# manifest, version) are made in windows/.
target_compile_options(trelvan_core PRIVATE
  -include ${CMAKE_SOURCE_DIR}/windows/posix_compat.h)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Windows 10 and later: the wide file API names, UTF-16 in wx.
target_compile_definitions(trelvan_core PUBLIC _WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)
# windows.h without its min and max macros, which std::min and std::max need.
target_compile_definitions(trelvan_core PUBLIC NOMINMAX)

# tavrin_windows_shell(TARGET): a target that includes both wx (and so
# windows.h) and the dialog model takes shell/msw_names.h first.
function(tavrin_windows_shell target)
  target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/shell/msw_names.h)
endfunction()
