// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture for screens of twice the pixel density: beside "House/Background.jpg" the file
// "House/Background@2x.jpg" (the name matched without regard to case, like every content name)
// draws the same picture with twice as many pixels each way.
//
// The double-size file stands in for its picture only while it still draws that picture: it must
// be exactly twice the picture's width and height, and not older than the picture. A teacher who
// puts a drawing of their own in place of a generated picture therefore sees their drawing on
// every screen, even where the generated double-size file is still beside it: a drawing of
// another size fails the first test, one of the same size copied in later fails the second.
#include <QDateTime>
#include <QSize>
#include <QString>

namespace pictures {

// "Background.jpg" -> "Background@2x.jpg"; a name without an extension gets "@2x" at its end.
QString doubleSizeName(const QString& fileName);

// The double-size file beside `path`, found without regard to case; "" when there is none.
QString findDoubleSize(const QString& path);

struct FileStamp {
    QSize size;  // in the file's own pixels
    QDateTime modified;
};

// Whether the double-size file may be shown in place of the picture.
bool doubleSizeFits(const FileStamp& picture, const FileStamp& doubleSize);

}  // namespace pictures
