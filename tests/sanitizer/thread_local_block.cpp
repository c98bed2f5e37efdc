// A library with thread-local data of its own, for loading with dlopen: its block is not in the
// static TLS that every thread starts with, so the loader mallocs it for each thread on first use.
namespace {
thread_local int counter = 0;
}

// Uses this thread's block, and returns where the data is (the block's start).
extern "C" int* countInThisThread() {
    ++counter;
    return &counter;
}
