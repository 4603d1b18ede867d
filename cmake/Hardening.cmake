# Hardening of the optimised builds, as Debian builds its packages: fortified
# libc calls, stack protector, position-independent executables, read-only
# relocations bound at start-up. The sanitizer and fuzz builds do without:
# the sanitizers replace the fortified calls and need their own run time.
option(TAVRIN_HARDEN "Build the optimised configurations with hardening flags" ON)

if(TAVRIN_HARDEN AND NOT TAVRIN_SANITIZE AND NOT TAVRIN_FUZZ AND NOT MSVC)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)

  check_pie_supported(OUTPUT_VARIABLE _tavrin_pie_message LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  # _FORTIFY_SOURCE needs the optimiser; a Debug build would only warn.
  set(_tavrin_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${_tavrin_optimised}:-U_FORTIFY_SOURCE>"
    "$<${_tavrin_optimised}:-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong)
  foreach(_tavrin_flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TAVRIN_HAS${_tavrin_flag}" _tavrin_flag_var)
    check_cxx_compiler_flag(${_tavrin_flag} ${_tavrin_flag_var})
    if(${_tavrin_flag_var})
      add_compile_options(${_tavrin_flag})
    endif()
  endforeach()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
