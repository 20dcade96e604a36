// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, decoded once and shared. Every picture box asks here for its picture
// as it shows it: at its top-left corner at the picture's own size (only the part inside the box
// is decoded), or stretched over the box (decoded at the box's size, never larger than the file).
// Boxes that show the same file the same way share one decoded copy; a copy that no box holds
// any more is dropped (`releaseUnused`, which the pages call as they close). On a screen of more
// than one device pixel per logical pixel the double-size file beside a picture is read where it
// fits (app/DoubleSizePicture.h).
//
// What the held pictures may take together is capped: a picture that would go beyond the cap is
// not decoded and its box stays empty, so no layout, however many large pictures it names, can
// take the program's memory. One process-wide instance, used from the interface thread only.
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include "app/PictureFile.h"

namespace pictures {

enum class Fit {
    TopLeft,  // drawn at its own size from the box's top-left corner, cut at the box's edges
    Stretch,  // stretched over the whole box
};

class PictureCache {
public:
    // The cap by default: several page pictures of a double-density screen.
    static constexpr qint64 DefaultLimitBytes = qint64(64) * 1024 * 1024;

    static PictureCache& shared();

    // What the file shows on a screen of `dpr`: whether it can be shown, and its size in
    // logical pixels (a double-size file counts half). Reads headers only.
    struct Facts {
        bool readable = false;
        QSize logicalSize;
    };
    Facts facts(const QString& path, qreal dpr);

    // The picture of the file for a box of `shown` logical pixels on a screen of `dpr`; null
    // when the file cannot be shown or the cap is reached. The pixmap carries the device pixel
    // ratio it is drawn at, so painting it at a point gives its logical size.
    QPixmap picture(const QString& path, Fit fit, QSize shown, qreal dpr);

    // Drops every decoded picture that no box holds.
    void releaseUnused();
    // What the decoded pictures held here take, in bytes.
    qint64 heldBytes() const;
    qint64 limitBytes() const { return limit_; }
    void setLimitBytes(qint64 bytes) { limit_ = bytes; }
    // How many times a file has been decoded so far (pictures shared are decoded once).
    int decodeCount() const { return decodes_; }

private:
    // One file on disk as last seen.
    struct File {
        qint64 bytes = -1;
        QDateTime modified;
        FileFacts facts;
    };
    // The file a picture is read from on a screen: the picture's own, or its double-size file.
    struct Source {
        QString path;
        FileFacts facts;
        int scale = 1;  // file pixels per logical pixel
    };
    // A decoded picture: for TopLeft the top-left `region` of the file, for Stretch the whole file
    // at the pixmap's size.
    struct Held {
        QPixmap pixmap;
        QRect region;
    };

    const File& file(const QString& path);
    Source source(const QString& path, qreal dpr);
    QPixmap decodeAndHold(const QString& key, const Source& source, const Decode& what, const QRect& region);
    void forgetFile(const QString& path);

    QHash<QString, File> files_;
    QHash<QString, Held> held_;  // by file path, fit and size
    qint64 limit_ = DefaultLimitBytes;
    int decodes_ = 0;
    bool warned_ = false;
};

}  // namespace pictures
