// Preloaded into the asset generator: fontconfig's font sorting takes a third of a second, so the
// threads pango sorts fonts on are still at work, holding fonts, when the generator ends.
#include <dlfcn.h>
#include <unistd.h>

// FcFontSetSort, with fontconfig's types left opaque (FcBool and FcResult are ints).
using FontSetSort = void* (*)(void*, void**, int, void*, int, void**, int*);

extern "C" void* FcFontSetSort(void* config, void** sets, int count, void* pattern, int trim,
                               void** coverage, int* result) {
  static const auto sort = reinterpret_cast<FontSetSort>(dlsym(RTLD_NEXT, "FcFontSetSort"));
  usleep(300'000);
  return sort(config, sets, count, pattern, trim, coverage, result);
}
