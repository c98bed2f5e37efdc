# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (scripts/test).
if(SHELLORA_SANITIZE)
  # g++ leaves float-to-integer overflow out of "undefined"; clang has it in. Both check it.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
