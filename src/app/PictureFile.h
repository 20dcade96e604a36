// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one picture file safely: what it holds, judged from its header (its size, and whether
// the file is whole), and decoding only the part of it that is shown, at the size it is shown.
// The content decides the format, whatever the file's name says. A file that is missing, cut
// short (a JPEG whose data runs out before the rows shown, too) or not a picture gives nothing; so does a picture too
// large to decode whole, unless its format can decode just the part asked for (the top-left part of a JPEG).
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace pictures {

// No decode may allocate more than this (Qt's reader refuses larger pictures; the program also
// refuses a picture it would have to decode whole beyond this before cutting it down).
constexpr int DecodeLimitMiB = 128;

// A JPEG of more scans than this is refused: the decoder passes over the whole picture for each
// scan, and the encoders' own scripts use a dozen at most.
constexpr int JpegScanLimit = 32;

struct FileFacts {
    bool readable = false;     // a picture the program can show: known format, header sound, not cut short
    QSize size;                // in the file's own pixels
    QByteArray format;         // "jpeg", "png", "bmp", "gif" ...
    bool progressive = false;  // a progressive JPEG: decoded as a whole, whatever part is shown
};

// Looks at the file's header (and a JPEG's markers) only. Only a regular file no larger than a
// picture may be is opened (app/ContentFile).
FileFacts inspect(const QString& path);

// What to decode: the top-left `clip` of the picture (its own pixels) at its own size, or the
// whole picture scaled to `scaled`. An empty clip and scale decode the whole picture.
struct Decode {
    QRect clip;
    QSize scaled;
};

// Whether the decode may be tried: a picture beyond the limit is refused unless only its
// top-left part is asked for and its format decodes just that (JPEG).
bool decodable(const FileFacts& facts, const Decode& what);

// Decodes the file as asked; a null image when it cannot or may not.
QImage decode(const QString& path, const FileFacts& facts, const Decode& what);

// Whether a BMP file holds all the pixel rows its header promises. Qt's reader fills a cut BMP's
// missing rows with whatever memory held, so a short file must be refused before it is read.
// Files that are not BMP pass.
bool bmpIsWhole(const QString& path);

}  // namespace pictures
