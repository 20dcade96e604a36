// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a JPEG file's markers say about the work of decoding it, read without decoding a pixel: a
// progressive frame (whose decoder holds the coefficients of the whole picture in memory, however
// little of it is shown) and the number of scans (each of which the decoder passes over the whole
// picture for).
#include <QIODevice>

namespace pictures {

struct JpegLayout {
    bool progressive = false;
    int scans = 0;
};

// Walks the markers from the device's current position to the end of the picture (or of the
// file), skipping the segments and the entropy-coded data between them. Counting stops past
// `scanLimit` scans: the caller refuses such a file whatever the rest holds.
JpegLayout readJpegLayout(QIODevice& file, int scanLimit);

}  // namespace pictures
