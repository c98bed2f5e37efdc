// A program of the sanitizer build that ends with the thread-local block of a dlopen'd library
// in a heap chunk that begins 16 bytes into a page, as libLLVM's (which Mesa's llvmpipe loads)
// does now and then. Its leak check at exit must end cleanly. (LeakSanitizer's tracking of such
// blocks takes a block there for one laid out by glibc 2.19 to 2.24, reads the allocator's
// header before it as the block's start and size, and scans memory that is not there.)
#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

// Freed memory goes back to the allocator at once, so the next malloc of its size gets it.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

namespace {

struct TlsSegment {
    std::size_t module;
    std::size_t size = 0;
};

// The size of the thread-local block of the module numbered `module`: what the loader mallocs.
std::size_t tlsBlockSize(std::size_t module) {
    TlsSegment segment{module};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* wanted = static_cast<TlsSegment*>(data);
            if (info->dlpi_tls_modid != wanted->module) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type == PT_TLS) wanted->size = info->dlpi_phdr[i].p_memsz;
            }
            return 1;
        },
        &segment);
    return segment.size;
}

void* chunks[1 << 16];

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto countInThisThread = reinterpret_cast<int* (*)()>(dlsym(library, "countInThisThread"));
    std::size_t module = 0;
    if (!countInThisThread || dlinfo(library, RTLD_DI_TLS_MODID, &module) != 0 || module == 0) {
        std::fprintf(stderr, "%s has no thread-local data of its own\n", argv[1]);
        return 2;
    }
    std::size_t size = tlsBlockSize(module);

    // Chunks of the block's size until one begins 16 bytes into a page; that one is freed last,
    // so it is the chunk the loader's malloc gets for the block.
    std::size_t count = 0;
    std::uintptr_t wanted = 0;
    while (!wanted && count < std::size(chunks)) {
        void* chunk = std::malloc(size);
        if (reinterpret_cast<std::uintptr_t>(chunk) % 4096 == 16) wanted = reinterpret_cast<std::uintptr_t>(chunk);
        else chunks[count++] = chunk;
    }
    for (std::size_t i = 0; i < count; ++i) std::free(chunks[i]);
    std::free(reinterpret_cast<void*>(wanted));

    std::uintptr_t block = reinterpret_cast<std::uintptr_t>(countInThisThread());
    if (block != wanted) {
        std::fprintf(stderr, "the thread-local block is at %#zx, not in the chunk at %#zx: nothing is shown\n",
                     static_cast<std::size_t>(block), static_cast<std::size_t>(wanted));
        return 2;
    }
    return 0;
}
