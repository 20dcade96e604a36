// Pictures and page layouts: not built yet. The program shows empty picture boxes for every
// missing file.
#include <cstdio>

#include "Builders.h"

int buildPictures(const BuildOptions&) {
    std::printf("contentgen: pictures are not generated yet\n");
    return 0;
}
