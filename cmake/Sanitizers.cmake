# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (scripts/test, and the
# fuzzing build of scripts/fuzz).
if(SHELLORA_SANITIZE OR SHELLORA_FUZZ)
  # g++ leaves float-to-integer overflow out of "undefined"; clang has it in. Both check it.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # Every program made after this starts with the run-time options of sanitizer_defaults.cpp.
  add_library(shellora_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  shellora_warnings(shellora_sanitizer_defaults)
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:shellora_sanitizer_defaults>)
endif()
