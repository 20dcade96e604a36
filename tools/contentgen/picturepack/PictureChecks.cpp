// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureChecks.h"

#include <QPainter>

#include <cmath>

#include "content/Vocabulary.h"
#include "picturepack/SceneRenderer.h"

namespace picturechecks {

namespace {

// A pixel counts as drawn when it is more than half opaque.
constexpr int Drawn = 128;

// The word is quoted only when content::word gives a non-empty one; otherwise the label is just
// "item 3".
QString itemLabel(int topicId, int item) {
    const std::optional<QString> w = content::word(topicId, item);
    return w && !w->isEmpty() ? QStringLiteral("item %1 (\"%2\")").arg(item).arg(*w)
                              : QStringLiteral("item %1").arg(item);
}

// Draws the single object on a transparent page-sized image, antialiased, using the caller's
// icons, atlas, projection and flags. Only the alpha is kept, for owners() to compare with Drawn.
QImage alphaOf(const scene::Object& o, DrawContext& ctx) {
    QImage image(scene::PageWidth, scene::PageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawContext local{painter, ctx.icons, ctx.atlas, ctx.projection, ctx.flagFolder};
    scene::drawObject(local, o);
    painter.end();
    return image.convertToFormat(QImage::Format_Alpha8);
}

// Rounded outward to whole pixels and clipped to the page, so only the on-page part of a hotspot
// counts.
QRect pixels(const QRectF& r) {
    return r.toAlignedRect().intersected(QRect(0, 0, scene::PageWidth, scene::PageHeight));
}

bool leftOut(const scene::Object& o) {
    return o.json.value(QStringLiteral("area")).toBool(false) || o.json.contains(QStringLiteral("country"));
}

}  // namespace

// Objects are drawn alone in scene order; each pixel with alpha of at least 128 takes the object's
// index, overwriting earlier objects, so the last one drawn there owns it. A SceneError while
// drawing is rethrown prefixed with the scene file.
Owners owners(const scene::Scene& s, DrawContext& ctx) {
    Owners o;
    o.of.assign(size_t(scene::PageWidth) * scene::PageHeight, -1);
    for (size_t i = 0; i < s.objects.size(); ++i) {
        QImage own;
        try {
            own = alphaOf(s.objects[i], ctx);
        } catch (const SceneError& e) {
            throw SceneError(QStringLiteral("%1: %2").arg(s.file, QString::fromStdString(e.what())));
        }
        for (int y = 0; y < own.height(); ++y) {
            const uchar* a = own.constScanLine(y);
            int* row = o.of.data() + size_t(y) * scene::PageWidth;
            for (int x = 0; x < own.width(); ++x)
                if (a[x] >= Drawn) row[x] = int(i);
        }
    }
    return o;
}

// Each row adds one span from the object's first to its last pixel, so gaps inside a row, where
// another object shows, still count as inside the bounds.
QRect shownBounds(const Owners& owners, int index) {
    QRect bounds;
    for (int y = 0; y < scene::PageHeight; ++y) {
        const int* row = owners.of.data() + size_t(y) * scene::PageWidth;
        int first = -1, last = -1;
        for (int x = 0; x < scene::PageWidth; ++x)
            if (row[x] == index) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) bounds |= QRect(first, y, last - first + 1, 1);
    }
    return bounds;
}

// Example: a 100 x 40 hotspot with 60 x 40 of it inside shown gives 2400 / 4000 = 0.6, passing
// LeastOnObject. A hotspot wholly off the page has zero area and gives 0.
double hotspotOnObject(const QRectF& hotspot, const QRect& shown) {
    const QRect h = pixels(hotspot);
    const QRect common = shown.intersected(h);
    const double area = double(h.width()) * h.height();
    return area > 0 ? double(common.width()) * common.height() / area : 0;
}

QStringList hotspotsOffTheirObjects(const scene::Scene& s, DrawContext& ctx) {
    QStringList faults;
    // One owners map serves every hotspot of the scene.
    const Owners map = owners(s, ctx);
    for (size_t i = 0; i < s.objects.size(); ++i) {
        const scene::Object& o = s.objects[i];
        if (leftOut(o)) continue;
        const QRect shown = shownBounds(map, int(i));
        for (const auto& [item, box] : o.hotspots) {
            const double on = hotspotOnObject(box, shown);
            if (on < LeastOnObject)
                faults << QStringLiteral("%1: %2: %3: only %4% of its hotspot lies on its drawing, less than %5%")
                              .arg(s.file, o.where, itemLabel(s.topicId, item))
                              .arg(qRound(on * 100))
                              .arg(qRound(LeastOnObject * 100));
        }
    }
    return faults;
}

// Each channel is linearised (below 0.03928 divided by 12.92, otherwise the 2.4 power curve), then
// weighted 0.2126, 0.7152 and 0.0722. White on black: (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The share of the lettering's ink (the pixels writing it changed) that differs in `picture`.
double hiddenShare(const QImage& picture, const lettering::Lettering& l) {
    // before and after are indexed from the region's corner, the picture from the page's. Ink is
    // every pixel the lettering changed; hidden counts ink whose final pixel differs from the
    // lettering's own result. No before image, an empty region or no ink gives 0.
    if (l.before.isNull() || l.region.isEmpty()) return 0;
    long ink = 0, hidden = 0;
    for (int y = 0; y < l.region.height(); ++y)
        for (int x = 0; x < l.region.width(); ++x) {
            const QRgb after = l.after.pixel(x, y);
            if (l.before.pixel(x, y) == after) continue;
            ++ink;
            if (picture.pixel(l.region.left() + x, l.region.top() + y) != after) ++hidden;
        }
    return ink ? double(hidden) / ink : 0;
}

}  // namespace

// Each lettering can add up to three faults: contrast, hiding and fit. Line breaks in the text
// become spaces, so each fault stays on one line.
QStringList illegibleLettering(const QImage& picture, const std::vector<lettering::Lettering>& letters,
                               const QString& where) {
    QStringList faults;
    for (const lettering::Lettering& l : letters) {
        const QString words = QString(l.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QColor& back = l.background;
        const double ratio = contrast(l.colour, back);
        if (ratio < LeastContrast)
            faults << QStringLiteral("%1: \"%2\" in %3 on %4: a contrast of %5 : 1, less than %6 : 1")
                          .arg(where, words, l.colour.name(), back.name())
                          .arg(ratio, 0, 'f', 1)
                          .arg(LeastContrast);
        // A share of exactly 0.05 passes; only more than that is a fault.
        if (const double hidden = hiddenShare(picture, l); hidden > MostHidden)
            faults << QStringLiteral("%1: \"%2\" is %3% hidden by what is drawn over it")
                          .arg(where, words)
                          .arg(qRound(hidden * 100));
        if (!l.fits)
            faults << QStringLiteral("%1: \"%2\" does not fit its box: it takes %3 x %4 pixels, the box is %5 x %6")
                          .arg(where, words)
                          .arg(l.bounds.width(), 0, 'f', 0)
                          .arg(l.bounds.height(), 0, 'f', 0)
                          .arg(l.box.width(), 0, 'f', 0)
                          .arg(l.box.height(), 0, 'f', 0);
    }
    return faults;
}

}  // namespace picturechecks
