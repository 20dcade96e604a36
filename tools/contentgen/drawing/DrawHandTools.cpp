// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawHandTools.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using drawop::Op;
using drawop::str;

// Steel fills and SteelDark outlines are shared by the handle and by both tool ends.
const QColor Steel("#b8c0ca"), SteelDark("#6c7480");

// The handle both tools share: a steel rod with grooves where the fingers hold it.
void handle(QPainter& p) {
    p.setPen(QPen(SteelDark, 1));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(6.5, 42, 7, 57), 3, 3);
    p.setPen(QPen(SteelDark, 1.2));
    // Six grooves, at y 62, 66, …, 82, across the middle of the 57-unit rod.
    for (double y = 62; y <= 82; y += 4) p.drawLine(QPointF(7, y), QPointF(13, y));
    // The neck, narrowing from the handle.
    p.setPen(Qt::NoPen);
    p.setBrush(Steel);
    // The neck starts at y 43, just over the rod's top at 42, so no gap shows between them.
    p.drawPolygon(QPolygonF{QPointF(7.5, 43), QPointF(12.5, 43), QPointF(11, 30), QPointF(9, 30)});
}

void mirror(QPainter& p) {
    handle(p);
    p.setPen(QPen(SteelDark, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath neck;
    // The neck rises from inside the handle's neck, then bends right to (13, 13), at the edge of
    // the mirror disc centred at (14, 8).
    neck.moveTo(10, 31);
    neck.lineTo(10, 17);
    neck.lineTo(13, 13);
    p.drawPath(neck);
    p.setPen(QPen(SteelDark, 1.6));
    p.setBrush(QColor("#d8eef8"));
    p.drawEllipse(QPointF(14, 8), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(12.3, 6.3), 2, 1.5);
}

void probe(QPainter& p) {
    handle(p);
    p.setPen(QPen(SteelDark, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath neck;
    neck.moveTo(10, 31);
    neck.lineTo(10, 10);
    // Two quadratic curves turn the tip over into a hook, ending at (16, 8).
    neck.quadTo(10, 3, 15, 4);
    neck.quadTo(17, 5, 16, 8);
    p.drawPath(neck);
}

}  // namespace

namespace draw {

void handTool(DrawContext& ctx, Op op, const QRectF& box) {
    const QString kind = str(op, "kind");
    void (*drawKind)(QPainter&) = nullptr;
    // An unknown kind throws before save(), so the painter state is never left saved.
    if (kind == QLatin1String("mirror"))
        drawKind = mirror;
    else if (kind == QLatin1String("probe"))
        drawKind = probe;
    else
        throw SceneError(QStringLiteral("no hand tool \"%1\" (mirror, probe)").arg(kind));
    QPainter& p = ctx.painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The scale fits the 20 x 100 grid in the box, keeping its shape. For a 40 x 100 box, scale =
    // min(2, 1) = 1, leaving 10 empty units on each side.
    const double scale = std::min(box.width() / 20, box.height() / 100);
    p.translate(box.center().x() - 10 * scale, box.center().y() - 50 * scale);
    p.scale(scale, scale);
    drawKind(p);
    p.restore();
}

void registerHandToolShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("handtool"), handTool, {{"kind", type::choice({"mirror", "probe"})}},
          QStringLiteral("a dentist's mouth mirror or probe, for a person to hold"));
}

}  // namespace draw
