// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawWater.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using drawop::colour;
using drawop::num;
using drawop::Op;

// One crest: a short wavy stroke, a rise and a fall, `w` wide, starting at `at`.
QPainterPath crest(const QPointF& at, double w) {
    const double h = w * 0.22;
    QPainterPath path;
    path.moveTo(at);
    path.quadTo(at + QPointF(w * 0.25, -h * 2), at + QPointF(w * 0.5, 0));
    path.quadTo(at + QPointF(w * 0.75, h * 2), at + QPointF(w, 0));
    return path;
}

}  // namespace

namespace draw {

void waves(DrawContext& ctx, Op op, const QRectF& box) {
    QPainter& p = ctx.painter;
    const int rows = std::max(1, int(num(op, "rows", 3)));
    const double nearest = std::min(num(op, "size", 30), box.width() / 10);
    const QColor foam = colour(op, "color", QColor("#e8f4ff"));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(box, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < rows; ++row) {
        // Row 0 lies at the top (the horizon), the last along the bottom, nearest and largest.
        const double depth = rows == 1 ? 1.0 : 0.55 + 0.45 * row / (rows - 1);
        const double w = nearest * depth;
        const double y = box.top() + box.height() * (row + 0.85) / rows;
        p.setPen(QPen(foam, std::max(1.0, w * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double step = w * 2.2;
        for (double x = box.left() - step + std::fmod(row * step * 0.47, step); x < box.right(); x += step)
            p.drawPath(crest(QPointF(x, y), w));
    }
    p.restore();
}

void registerWaterShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("waves"), waves, {"rows", "color", "size"},
          QStringLiteral("rows of wave crests on the sea, smaller towards the horizon"));
}

}  // namespace draw
