// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Lettering.h"

#include <QFontMetricsF>

#include <array>
#include <map>

namespace lettering {

namespace {
thread_local Recorder* listening = nullptr;
}  // namespace

Recorder::Recorder() : outer_(listening) { listening = this; }

Recorder::~Recorder() { listening = outer_; }

QColor behind(const QImage& picture, const QRectF& area, const QColor& ink) {
    const QRect r = area.toAlignedRect().intersected(picture.rect());
    // Colours in bins of 8 levels a channel; the fullest bin's mean is the colour behind.
    std::map<int, std::array<long, 4>> bins;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const int distance =
                std::abs(qRed(c) - ink.red()) + std::abs(qGreen(c) - ink.green()) + std::abs(qBlue(c) - ink.blue());
            if (distance < 96) continue;
            auto& bin = bins[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
            bin[0] += qRed(c), bin[1] += qGreen(c), bin[2] += qBlue(c), ++bin[3];
        }
    const std::array<long, 4>* fullest = nullptr;
    for (const auto& [key, bin] : bins)
        if (!fullest || bin[3] > (*fullest)[3]) fullest = &bin;
    if (!fullest) return ink;
    const long n = (*fullest)[3];
    return QColor(int((*fullest)[0] / n), int((*fullest)[1] / n), int((*fullest)[2] / n));
}

void draw(QPainter& p, const QRectF& box, int flags, const QString& text) {
    if (text.isEmpty()) return;
    if (!listening) {
        p.drawText(box, flags, text);
        return;
    }
    Lettering l;
    l.text = text;
    l.colour = p.pen().color();
    const QRectF needed = p.boundingRect(box, flags, text);
    const QTransform toPicture = p.worldTransform();
    l.box = toPicture.mapRect(box);
    l.bounds = toPicture.mapRect(needed);
    // A line's height counts the room for accents and descenders above and below its letters: one
    // line fits when its ink does. Half a pixel of slack, as boxes land between pixels.
    const QFontMetricsF m(p.font());
    const bool oneLine = needed.height() < m.lineSpacing() * 1.5;
    const double height = oneLine ? m.tightBoundingRect(text).height() : needed.height();
    const QRectF ink = toPicture.mapRect(QRectF(0, 0, needed.width(), height));
    l.fits = ink.width() <= l.box.width() + 0.5 && ink.height() <= l.box.height() + 0.5;
    const auto* picture = dynamic_cast<const QImage*>(p.device());
    l.background = picture ? behind(*picture, l.bounds, l.colour) : l.colour;
    if (picture) {
        l.region = l.bounds.toAlignedRect().intersected(picture->rect());
        l.before = picture->copy(l.region);
    }
    p.drawText(box, flags, text);
    if (picture) l.after = picture->copy(l.region);
    listening->all_.push_back(std::move(l));
}

}  // namespace lettering
