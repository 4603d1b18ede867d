# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build; any
# report aborts the process so that a test fails.
set(TAVRIN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${TAVRIN_SANITIZER_FLAGS})
add_link_options(${TAVRIN_SANITIZER_FLAGS})
