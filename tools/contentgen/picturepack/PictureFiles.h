// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing pictures in the formats the program's file names ask for: BMP, JPEG, PNG and GIF
// (GIF through giflib, since Qt reads GIF but cannot write it). Transparent pixels of a GIF are
// kept transparent.
#include <QImage>
#include <QString>

namespace pictures {
// Writes `image` to `path` in the format of its extension; creates the folder. Returns false
// and fills `error` on failure.
bool write(const QImage& image, const QString& path, QString* error);
// Writes `image` to `path` as PNG whatever its extension (the program decides a file's format
// from its content).
bool writePng(const QImage& image, const QString& path, QString* error);
}  // namespace pictures
