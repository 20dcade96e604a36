// Recordings: not built yet. The program falls back to its alert sound for every missing file.
#include <cstdio>

#include "Builders.h"

int buildSounds(const BuildOptions&) {
    std::printf("contentgen: recordings are not generated yet\n");
    return 0;
}
