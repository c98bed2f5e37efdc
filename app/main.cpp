// The desktop player. Until the engine's director exists it only reports its version.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("shellora %s\n", SHELLORA_VERSION);
        return 0;
    }
    std::printf("shellora %s: nothing to play yet\n", SHELLORA_VERSION);
    return 0;
}
