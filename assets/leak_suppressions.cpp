// What the leak check of the sanitizer build leaves out in the generator.
//
// Fontconfig keeps its configuration and font lists until the process ends, and points into them
// by offsets that the leak check cannot follow, so at exit it takes them for leaks. They are not
// freed (FcFini) because pango may still be sorting fonts with them on its own threads.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
