// The pairhop executable. Until the window exists it runs headless.
#include <cstdio>
#include <cstring>

#include "platform/core/Core.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: pairhop [--headless] [--help]\n");
            return 0;
        }
    }
    ph::Log::SetEcho(true);
    ph::RegisterCoreTypes();
    for (int i = 0; i < 60; ++i) ph::Engine::Get().Frame(1.0 / 60.0);
    std::printf("pairhop: ran %ld frames headless\n", ph::Time::frameCount());
    return 0;
}
