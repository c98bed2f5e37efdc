// What every program of the sanitizer build starts with; ASAN_OPTIONS and LSAN_OPTIONS add to it.
//
// The leak check does not track the thread-local blocks of libraries loaded with dlopen (such
// as libLLVM, which Mesa's llvmpipe loads). Tracking them is a guess at their layout: a block
// that begins 16 bytes into a page is taken for one with glibc's old header before it, so the
// allocator's own header is read as the block's start and size, and the check scans memory that
// is not there and dies at exit. With glibc 2.36 the loader mallocs such blocks, and the leak
// check scans every allocation the loader makes: they are still looked into, without the guess.
//
// A program that leaves a library's memory out of the check (its own suppressions, or the
// player's runs in the tests) says nothing at exit of what it left out.
extern "C" const char* __lsan_default_options() {
  return "intercept_tls_get_addr=0:print_suppressions=0";
}
