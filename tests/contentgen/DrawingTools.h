// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The builder's drawing tools as the drawing tests use them: the icon sets and the map outlines
// of the source tree, loaded once per test program.
#include "picturepack/PictureBuild.h"

inline PictureTools& drawingTools() {
    static PictureTools tools = [] {
        PictureTools t;
        t.source = QStringLiteral(PARLAVISTA_SOURCE_DIR);
        t.nodeModules = t.source + QStringLiteral("/tools/contentgen/node_modules");
        return t;
    }();
    return tools;
}
