// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawBicycle.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::flag;
using drawop::Op;

const QColor Outline(0, 0, 0, 120);
const QColor Tyre("#202020"), Steel("#b8bcc4"), Black("#2a2a2a");

// A tube from a to b with a thin dark edge.
void tube(QPainter& p, const QPointF& a, const QPointF& b, double width, const QColor& c) {
    p.setPen(QPen(Outline, width + 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// A thin racing wheel: the tyre, the rim, sixteen spokes and the hub.
void wheel(QPainter& p, const QPointF& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Tyre, 3.2));
    p.drawEllipse(c, 17.6, 17.6);
    p.setPen(QPen(Steel, 1.2));
    p.drawEllipse(c, 15.4, 15.4);
    p.setPen(QPen(Steel.darker(120), 0.35));
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 15);
    }
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(Steel);
    p.drawEllipse(c, 2, 2);
}

void racingBicycle(QPainter& p, const QColor& frame) {
    const QPointF rear(21, 40), front(79, 40), crank(45, 44), seat(39, 18), head(73, 18), headLow(75, 26);
    wheel(p, rear);
    wheel(p, front);
    // The far crank and pedal, up behind.
    const QPointF farPedal(40, 37), nearPedal(50, 51);
    tube(p, crank, farPedal, 1.6, Steel.darker(130));
    p.setPen(QPen(Outline, 0.5));
    p.setBrush(Black);
    p.drawRoundedRect(QRectF(farPedal.x() - 3, farPedal.y() - 1, 6, 2), 0.8, 0.8);
    // The chain round the chain ring and the rear sprocket.
    p.setPen(QPen(QColor("#606060"), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(crank + QPointF(0, -5), rear + QPointF(0, -2.5));
    p.drawLine(crank + QPointF(0, 5), rear + QPointF(0, 2.5));
    // The frame: chain stays, seat stays, the seat tube, the top tube, the down tube and the fork.
    tube(p, crank, rear, 1.8, frame);
    tube(p, seat + QPointF(0, 2), rear, 1.6, frame);
    tube(p, crank, seat, 2.4, frame);
    tube(p, seat, head, 2.2, frame);
    tube(p, crank, headLow, 2.8, frame);
    tube(p, head, headLow, 3, frame);
    tube(p, headLow, front, 2, frame.darker(115));
    // The seat post and the narrow saddle.
    tube(p, seat, QPointF(38, 15.5), 1.4, Steel);
    QPainterPath saddle;
    saddle.moveTo(31, 14.5);
    saddle.cubicTo(33, 12.6, 41, 13, 45, 14.2);
    saddle.lineTo(44.6, 15.6);
    saddle.cubicTo(40, 15.4, 34, 16.6, 31, 14.5);
    p.setPen(QPen(Outline, 0.5));
    p.setBrush(Black);
    p.drawPath(saddle);
    // The stem and the dropped handlebars curling forward and down.
    tube(p, head, QPointF(78, 16.5), 1.6, Steel);
    QPainterPath bars;
    bars.moveTo(78, 16.5);
    bars.cubicTo(84, 16, 87, 19, 85.5, 23);
    bars.cubicTo(84.5, 25.5, 81.5, 26, 80, 25);
    p.setPen(QPen(Outline, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bars);
    p.setPen(QPen(Black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bars);
    // The chain ring, then the near crank and pedal, down in front.
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(Steel);
    p.drawEllipse(crank, 5, 5);
    p.setBrush(Steel.darker(140));
    p.drawEllipse(crank, 1.6, 1.6);
    tube(p, crank, nearPedal, 1.8, Steel.darker(110));
    p.setPen(QPen(Outline, 0.5));
    p.setBrush(Black);
    p.drawRoundedRect(QRectF(nearPedal.x() - 3, nearPedal.y() - 1, 6, 2), 0.8, 0.8);
}

}  // namespace

namespace draw {

void bicycle(DrawContext& ctx, Op op, const QRectF& box) {
    QPainter& p = ctx.painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(box.width() / 100, box.height() / 60);
    p.translate(box.center().x(), box.bottom() - 60 * scale);
    if (flag(op, "flip")) p.scale(-1, 1);
    p.scale(scale, scale);
    p.translate(-50, 0);
    racingBicycle(p, colour(op, "fill", QColor("#d83030")));
    p.restore();
}

void registerBicycleShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("bicycle"), bicycle, {"fill", "flip"},
          QStringLiteral("a racing bicycle seen from the side, facing right"));
}

}  // namespace draw
