// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawInstruments.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::Op;
using drawop::str;

const QColor Outline(0, 0, 0, 120);

// Seen face on: the skin inside a deep wooden hoop, five slots in the hoop each holding a pair
// of brass jingles.
void tambourine(QPainter& p, const QColor& wood) {
    const QPointF c(50, 50);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(wood);
    p.drawEllipse(c, 48, 48);
    p.setBrush(QColor("#f6ead0"));
    p.drawEllipse(c, 36, 36);
    for (int k = 0; k < 5; ++k) {
        const double a = (k * 72 - 90) * M_PI / 180;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 42;
        p.save();
        p.translate(at);
        p.rotate(k * 72);
        p.setBrush(wood.darker(170));
        p.drawRoundedRect(QRectF(-9, -5, 18, 10), 2, 2);
        p.setBrush(QColor("#e8c040"));
        p.drawEllipse(QRectF(-8, -4.5, 8, 9));
        p.drawEllipse(QRectF(0, -4.5, 8, 9));
        p.restore();
    }
}

// A pipe from `a` to `b`, `width` wide, with ivory rings at the given fractions along it.
void pipe(QPainter& p, const QPointF& a, const QPointF& b, double width, std::initializer_list<double> rings) {
    p.setPen(QPen(Outline, width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor("#2a2420"), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor("#f2ead8"), width + 2.4, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    for (double f : rings) {
        const QPointF m = a + (b - a) * f;
        p.drawLine(m - d * 1.6, m + d * 1.6);
    }
}

// The bag leans to the left, the drones fan up to the right, the blowpipe rises to the left and
// the chanter hangs down from the bag's front.
void bagpipes(QPainter& p, const QColor& tartan) {
    pipe(p, QPointF(52, 44), QPointF(70, 2), 4, {0.35, 0.7, 0.98});
    pipe(p, QPointF(52, 46), QPointF(86, 12), 3.4, {0.4, 0.95});
    pipe(p, QPointF(54, 48), QPointF(97, 26), 3.4, {0.4, 0.95});
    pipe(p, QPointF(30, 46), QPointF(12, 14), 2.6, {0.9});
    QPainterPath bag;
    bag.moveTo(14, 58);
    bag.cubicTo(10, 40, 40, 30, 62, 44);
    bag.cubicTo(80, 56, 74, 80, 52, 82);
    bag.cubicTo(32, 84, 18, 76, 14, 58);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(tartan);
    p.drawPath(bag);
    // The tartan: dark bands and thin light lines across and down, inside the bag.
    p.save();
    p.setClipPath(bag);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 50, 30, 120));
    for (double x = 6; x < 90; x += 16) p.drawRect(QRectF(x, 20, 6, 70));
    for (double y = 34; y < 90; y += 16) p.drawRect(QRectF(0, y, 90, 6));
    p.setPen(QPen(QColor(255, 230, 120, 170), 0.8));
    for (double x = 14; x < 90; x += 16) p.drawLine(QPointF(x, 20), QPointF(x, 90));
    for (double y = 42; y < 90; y += 16) p.drawLine(QPointF(0, y), QPointF(90, y));
    p.restore();
    pipe(p, QPointF(40, 78), QPointF(36, 98), 4.4, {0.05});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f2ead8"));
    for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(37.4 - k * 0.2, 85 + k * 4), 0.9, 0.9);
}

struct Kind {
    const char* name;
    void (*draw)(QPainter&, const QColor&);
    QColor colour;
};

const Kind Kinds[] = {
    {"tambourine", tambourine, QColor("#c0803a")},
    {"bagpipes", bagpipes, QColor("#b02a2a")},
};

}  // namespace

namespace draw {

void instrument(DrawContext& ctx, Op op, const QRectF& box) {
    const QString name = str(op, "kind");
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds)
        if (name == QLatin1String(k.name)) kind = &k;
    if (!kind) throw SceneError(QStringLiteral("no instrument \"%1\" (tambourine, bagpipes)").arg(name));
    QPainter& p = ctx.painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(box.width(), box.height()) / 100;
    p.translate(box.center().x() - 50 * scale, box.bottom() - 100 * scale);
    p.scale(scale, scale);
    kind->draw(p, colour(op, "color", kind->colour));
    p.restore();
}

void registerInstrumentShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("instrument"), instrument, {{"kind", type::choice({"tambourine", "bagpipes"})}, "color"},
          QStringLiteral("a musical instrument the icons draw only in outline: tambourine or bagpipes"));
}

}  // namespace draw
