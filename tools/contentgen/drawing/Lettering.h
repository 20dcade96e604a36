// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every word the drawings write goes through lettering::draw, which writes it with the painter's
// font and pen and, while a Recorder is listening on this thread, notes where it went, in what
// colour and whether it fits the box it was given, for the builder's check of lettering (legible
// against what lies behind it, never cut or spilling out of its sign).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace lettering {

struct Lettering {
    QString text;
    QColor colour;
    QRectF box;         // the box it was given, in the picture's pixels
    QRectF bounds;      // what the words take, in the picture's pixels
    QColor background;  // the colour most of what lay under the words before they were written
    bool fits = true;
    // The picture's pixels about the words just before and just after they were written (at
    // `region` of the picture), to find later drawings over them.
    QRect region;
    QImage before, after;
};

// Collects the lettering drawn on this thread while it lives.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    const std::vector<Lettering>& all() const { return all_; }

private:
    friend void draw(QPainter& p, const QRectF& box, int flags, const QString& text);
    std::vector<Lettering> all_;
    Recorder* outer_ = nullptr;
};

// The colour most of `area` of `picture` shows, leaving out what is close to `ink` (letters
// already there and their smoothed edges); `ink` itself when nothing else shows.
QColor behind(const QImage& picture, const QRectF& area, const QColor& ink);

// Writes `text` in `box` (QPainter::drawText's flags) with the painter's font and pen.
void draw(QPainter& p, const QRectF& box, int flags, const QString& text);

}  // namespace lettering
