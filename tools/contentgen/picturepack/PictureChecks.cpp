// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureChecks.h"

#include <QPainter>

#include "content/Vocabulary.h"
#include "picturepack/SceneRenderer.h"

namespace picturechecks {

namespace {

// A pixel counts as drawn when it is more than half opaque.
constexpr int Drawn = 128;

QString itemLabel(int topicId, int item) {
    const std::optional<QString> w = content::word(topicId, item);
    return w && !w->isEmpty() ? QStringLiteral("item %1 (\"%2\")").arg(item).arg(*w)
                              : QStringLiteral("item %1").arg(item);
}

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

QRect pixels(const QRectF& r) {
    return r.toAlignedRect().intersected(QRect(0, 0, scene::PageWidth, scene::PageHeight));
}

bool leftOut(const scene::Object& o) {
    return o.json.value(QStringLiteral("area")).toBool(false) || o.json.contains(QStringLiteral("country"));
}

}  // namespace

Owners owners(const scene::Scene& s, DrawContext& ctx) {
    Owners o;
    o.of.assign(size_t(scene::PageWidth) * scene::PageHeight, -1);
    for (size_t i = 0; i < s.objects.size(); ++i) {
        const QImage own = alphaOf(s.objects[i], ctx);
        for (int y = 0; y < own.height(); ++y) {
            const uchar* a = own.constScanLine(y);
            int* row = o.of.data() + size_t(y) * scene::PageWidth;
            for (int x = 0; x < own.width(); ++x)
                if (a[x] >= Drawn) row[x] = int(i);
        }
    }
    return o;
}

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

double hotspotOnObject(const QRectF& hotspot, const QRect& shown) {
    const QRect h = pixels(hotspot);
    const QRect common = shown.intersected(h);
    const double area = double(h.width()) * h.height();
    return area > 0 ? double(common.width()) * common.height() / area : 0;
}

QStringList hotspotsOffTheirObjects(const scene::Scene& s, DrawContext& ctx) {
    QStringList faults;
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

}  // namespace picturechecks
