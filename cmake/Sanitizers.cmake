# The sanitizer tree (tools/check-sanitizers.sh): AddressSanitizer and UndefinedBehaviorSanitizer
# on every target, optionally with libFuzzer's coverage so tests/fuzz can be built beside them.
# Clang only: GCC's UBSan misreads calls through member-function pointers.
option(VAULTER_SANITIZE "Build everything with ASan and UBSan (clang)" OFF)
option(VAULTER_FUZZ "Build the libFuzzer targets of tests/fuzz (needs VAULTER_SANITIZE)" OFF)
option(VAULTER_EXTRAS "Build the benchmarks and the developer tools" ON)

if(VAULTER_FUZZ AND NOT VAULTER_SANITIZE)
  message(FATAL_ERROR "VAULTER_FUZZ needs VAULTER_SANITIZE")
endif()
if(VAULTER_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VAULTER_SANITIZE needs clang (CXX=clang++)")
  endif()
  set(sanitizers address,undefined)
  if(VAULTER_FUZZ)
    string(APPEND sanitizers ",fuzzer-no-link")
  endif()
  # Any report stops the program, so a test with one fails. Clang 14 cannot emit the function
  # check's prologue data for coroutines ("Cannot represent a difference across sections"), so
  # that one check is off; calls through wrongly typed pointers are rare in C++ anyway.
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
