// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawGarments.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::flag;
using drawop::Op;
using drawop::str;

// A path through points of the garment's grid.
QPainterPath pathOf(std::initializer_list<QPointF> points) {
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// Ribs: short lines across a band, one every `step` units, clipped to the band.
void ribs(QPainter& p, const QPainterPath& band, const QColor& line, double step, bool vertical = true) {
    p.save();
    p.setClipPath(band, Qt::IntersectClip);
    p.setPen(QPen(line, 0.9));
    const QRectF r = band.boundingRect();
    if (vertical)
        for (double x = r.left() + step / 2; x < r.right(); x += step)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    else
        for (double y = r.top() + step / 2; y < r.bottom(); y += step)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

// A band drawn in the trim colour with its ribs.
void band(QPainter& p, const QPainterPath& shape, const QColor& trim, double step = 3, bool vertical = true) {
    p.setBrush(trim);
    p.drawPath(shape);
    ribs(p, shape, trim.darker(135), step, vertical);
}

// The jumper, on a 100 x 100 grid: long sleeves down its sides, a crew neck, cable stitches
// down the front, ribbed cuffs and hem.
void jumper(QPainter& p, const QColor& cloth, const QColor& trim) {
    const QPainterPath whole = pathOf({{38, 6},
                                       {22, 10},
                                       {8, 24},
                                       {3, 78},
                                       {17, 80},
                                       {25, 38},
                                       {25, 94},
                                       {75, 94},
                                       {75, 38},
                                       {83, 80},
                                       {97, 78},
                                       {92, 24},
                                       {78, 10},
                                       {62, 6}});
    p.setBrush(cloth);
    p.drawPath(whole);
    // Cable stitches: columns of chevrons.
    p.save();
    p.setPen(QPen(cloth.darker(125), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const double x : {37.0, 50.0, 63.0})
        for (double y = 24; y < 84; y += 7)
            p.drawPolyline(QPolygonF({QPointF(x - 4, y), QPointF(x, y + 4), QPointF(x + 4, y)}));
    p.restore();
    // The seams where the sleeves meet the body.
    p.drawLine(QPointF(25, 38), QPointF(22, 12));
    p.drawLine(QPointF(75, 38), QPointF(78, 12));
    band(p, pathOf({{25, 86}, {75, 86}, {75, 95}, {25, 95}}), trim);
    band(p, pathOf({{4, 70}, {17, 71}, {16.8, 81}, {2.8, 79.5}}), trim, 2.5);
    band(p, pathOf({{96, 70}, {83, 71}, {83.2, 81}, {97.2, 79.5}}), trim, 2.5);
    // The crew neck: a ribbed band round the neck hole.
    QPainterPath collar;
    collar.moveTo(36, 5);
    collar.cubicTo(40, 18, 60, 18, 64, 5);
    collar.lineTo(59, 4);
    collar.cubicTo(56, 11, 44, 11, 41, 4);
    collar.closeSubpath();
    band(p, collar, trim, 2.2);
}

// Tights, on a 100 x 130 grid: a ribbed waistband, two thin legs joined at the top, each ending
// in a foot with its heel behind and its toes turned out.
void tights(QPainter& p, const QColor& cloth, const QColor& trim) {
    const QPainterPath legs = pathOf({{24, 8},
                                      {76, 8},
                                      {78, 22},
                                      {70, 104},
                                      {72, 116},
                                      {92, 118},
                                      {94, 126},
                                      {66, 127},
                                      {58, 118},
                                      {54, 42},
                                      {50, 36},
                                      {46, 42},
                                      {42, 118},
                                      {34, 127},
                                      {6, 126},
                                      {8, 118},
                                      {28, 116},
                                      {30, 104},
                                      {22, 22}});
    p.setBrush(cloth);
    p.drawPath(legs);
    // The sheen down each leg, and the reinforced toes and heels.
    p.save();
    p.setPen(QPen(cloth.lighter(150), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 30), QPointF(35, 100));
    p.drawLine(QPointF(70, 30), QPointF(65, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth.darker(130));
    p.drawPath(pathOf({{6, 126}, {8, 118}, {16, 117}, {16, 126.5}}));
    p.drawPath(pathOf({{94, 126}, {92, 118}, {84, 117}, {84, 126.5}}));
    p.restore();
    band(p, pathOf({{24, 2}, {76, 2}, {76, 10}, {24, 10}}), trim, 3);
}

// A long plain nightdress, on a 100 x 160 grid: short sleeves, a round neck with a little bow,
// falling loose and straight to the ankles, with no waist.
void nightdress(QPainter& p, const QColor& cloth, const QColor& trim) {
    QPainterPath dress;
    dress.moveTo(38, 4);
    dress.cubicTo(42, 16, 58, 16, 62, 4);
    dress.lineTo(76, 8);
    dress.lineTo(90, 24);
    dress.lineTo(80, 32);
    dress.lineTo(74, 26);
    dress.lineTo(76, 60);
    dress.lineTo(84, 156);
    dress.lineTo(16, 156);
    dress.lineTo(24, 60);
    dress.lineTo(26, 26);
    dress.lineTo(20, 32);
    dress.lineTo(10, 24);
    dress.lineTo(24, 8);
    dress.closeSubpath();
    p.setBrush(cloth);
    p.drawPath(dress);
    // Soft folds falling from the chest, a hem band, the neck's edging and its bow.
    p.save();
    p.setPen(QPen(cloth.darker(118), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [top, bottom] : {std::pair{40.0, 34.0}, {50.0, 50.0}, {60.0, 66.0}})
        p.drawLine(QPointF(top, 30), QPointF(bottom, 146));
    p.restore();
    p.setBrush(trim);
    p.drawPath(pathOf({{17, 148}, {83, 148}, {84, 156}, {16, 156}}));
    QPainterPath edge;
    edge.moveTo(38, 4);
    edge.cubicTo(42, 16, 58, 16, 62, 4);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim, 2.5));
    p.drawPath(edge);
    p.restore();
    p.drawEllipse(QPointF(44, 15), 4, 2.5);
    p.drawEllipse(QPointF(56, 15), 4, 2.5);
    p.drawEllipse(QPointF(50, 15), 2, 2);
}

// A dressing gown, on a 100 x 150 grid: long sleeves with turned-back cuffs, the fronts wrapped
// over each other under a shawl collar, a belt tied at the waist with its ends hanging, to the
// calf.
void dressingGown(QPainter& p, const QColor& cloth, const QColor& trim) {
    const QPainterPath gown = pathOf({{38, 4},
                                      {22, 8},
                                      {8, 22},
                                      {2, 92},
                                      {18, 94},
                                      {24, 44},
                                      {22, 146},
                                      {78, 146},
                                      {76, 44},
                                      {82, 94},
                                      {98, 92},
                                      {92, 22},
                                      {78, 8},
                                      {62, 4}});
    p.setBrush(cloth);
    p.drawPath(gown);
    // The front edge of the wrap, from the collar down across the body to the hem.
    p.drawLine(QPointF(58, 60), QPointF(60, 146));
    p.setBrush(trim);
    // The shawl collar: two bands meeting in a V at the waist.
    p.drawPath(pathOf({{38, 4}, {44, 4}, {56, 60}, {50, 60}}));
    p.drawPath(pathOf({{62, 4}, {56, 4}, {44, 50}, {40, 46}}));
    // Turned-back cuffs.
    p.drawPath(pathOf({{2.6, 84}, {18.8, 85}, {18, 94}, {2, 92}}));
    p.drawPath(pathOf({{97.4, 84}, {81.2, 85}, {82, 94}, {98, 92}}));
    // The belt round the waist, its knot and its two ends.
    p.drawPath(pathOf({{23.5, 62}, {76.5, 62}, {76.5, 68}, {23.5, 68}}));
    p.drawEllipse(QPointF(60, 65), 4.5, 4.5);
    p.drawPath(pathOf({{57, 68}, {61, 68}, {58, 96}, {53, 95}}));
    p.drawPath(pathOf({{61, 68}, {65, 68}, {70, 94}, {65, 95}}));
    // Patch pockets.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(30, 84, 14, 14));
    p.drawRect(QRectF(64, 84, 10, 14));
}

// A blouse, on a 100 x 100 grid: puffed sleeves gathered into cuffs at the elbow, a round collar
// with a bow, buttons down the front, a narrow waist and a frill flaring below it.
void blouse(QPainter& p, const QColor& cloth, const QColor& trim) {
    QPainterPath body;
    body.moveTo(38, 6);
    body.lineTo(26, 9);
    body.cubicTo(6, 10, 0, 36, 8, 50);
    body.lineTo(22, 50);
    body.lineTo(28, 36);
    body.lineTo(32, 64);
    body.lineTo(20, 82);
    body.lineTo(80, 82);
    body.lineTo(68, 64);
    body.lineTo(72, 36);
    body.lineTo(78, 50);
    body.lineTo(92, 50);
    body.cubicTo(100, 36, 94, 10, 74, 9);
    body.lineTo(62, 6);
    body.closeSubpath();
    p.setBrush(cloth);
    p.drawPath(body);
    // The seam at the waist and the folds of the frill.
    p.drawLine(QPointF(32, 64), QPointF(68, 64));
    for (const double x : {40.0, 50.0, 60.0}) p.drawLine(QPointF(x, 66), QPointF(x + (x - 50) * 0.5, 80));
    p.setBrush(trim);
    p.drawPath(pathOf({{8, 50}, {22, 50}, {21, 57}, {9, 57}}));
    p.drawPath(pathOf({{92, 50}, {78, 50}, {79, 57}, {91, 57}}));
    // The round collar, one rounded flap each side of the neck.
    QPainterPath collar;
    collar.moveTo(38, 5);
    collar.cubicTo(32, 10, 34, 22, 49, 18);
    collar.lineTo(50, 12);
    collar.closeSubpath();
    collar.moveTo(62, 5);
    collar.cubicTo(68, 10, 66, 22, 51, 18);
    collar.lineTo(50, 12);
    collar.closeSubpath();
    p.drawPath(collar);
    for (const double y : {28.0, 38.0, 48.0, 57.0}) p.drawEllipse(QPointF(50, y), 1.8, 1.8);
    // The bow.
    p.setBrush(cloth.darker(140));
    p.drawPath(pathOf({{50, 18}, {41, 13}, {41, 23}}));
    p.drawPath(pathOf({{50, 18}, {59, 13}, {59, 23}}));
    p.drawEllipse(QPointF(50, 18), 2.2, 2.2);
}

struct Kind {
    const char* name;
    void (*draw)(QPainter&, const QColor&, const QColor&);
    QRectF extent;  // where it lies on its grid, its outline's width included
};
const Kind Kinds[] = {
    {"jumper", jumper, QRectF(2.8, 4, 94.4, 91).adjusted(-1, -1, 1, 1)},
    {"tights", tights, QRectF(6, 2, 88, 125).adjusted(-1, -1, 1, 1)},
    {"nightdress", nightdress, QRectF(10, 4, 80, 152).adjusted(-1, -1, 1, 1)},
    {"dressingGown", dressingGown, QRectF(2, 4, 96, 142).adjusted(-1, -1, 1, 1)},
    {"blouse", blouse, QRectF(2, 5, 96, 77).adjusted(-1, -1, 1, 1)},
};

QStringList garmentKinds() {
    QStringList names;
    for (const Kind& k : Kinds) names << QLatin1String(k.name);
    return names;
}

}  // namespace

namespace draw {

void garment(DrawContext& ctx, Op op, const QRectF& box) {
    const QString name = str(op, "kind");
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds)
        if (name == QLatin1String(k.name)) kind = &k;
    if (!kind)
        throw SceneError(
            QStringLiteral("no garment \"%1\" (jumper, tights, nightdress, dressingGown, blouse)").arg(name));
    const QColor cloth = colour(op, "color", QColor("#4a7ac8"));
    const QColor trim = colour(op, "trim", cloth.darker(115));
    QPainter& p = ctx.painter;
    p.save();
    const QRectF& e = kind->extent;
    const double scale = std::min(box.width() / e.width(), box.height() / e.height());
    p.translate(box.center().x() - e.center().x() * scale, box.top() - e.top() * scale);
    p.scale(scale, scale);
    p.setPen(QPen(cloth.darker(160), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    kind->draw(p, cloth, trim);
    p.restore();
}

void hanger(DrawContext& ctx, Op op, const QRectF& b) {
    QPainter& p = ctx.painter;
    p.save();
    const QColor metal = colour(op, "color", QColor("#707070"));
    p.setPen(QPen(metal, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double cx = b.center().x(), hookH = std::min(10.0, b.height() * 0.45);
    // The hook, curled over the rail from behind.
    QPainterPath hook;
    hook.moveTo(cx, b.top() + hookH);
    hook.lineTo(cx, b.top() + hookH * 0.55);
    hook.cubicTo(cx, b.top() - hookH * 0.1, cx - hookH * 0.75, b.top() - hookH * 0.1, cx - hookH * 0.7,
                 b.top() + hookH * 0.3);
    p.drawPath(hook);
    if (flag(op, "clips")) {
        p.drawLine(QPointF(cx, b.top() + hookH), QPointF(cx, b.bottom() - 3));
        p.drawLine(QPointF(b.left(), b.bottom() - 3), QPointF(b.right(), b.bottom() - 3));
        p.setBrush(metal);
        for (const double x : {b.left() + 2, b.right() - 6}) p.drawRect(QRectF(x, b.bottom() - 3, 4, 5));
    } else {
        p.drawPolygon(
            QPolygonF({QPointF(cx, b.top() + hookH), QPointF(b.right(), b.bottom()), QPointF(b.left(), b.bottom())}));
    }
    p.restore();
}

void registerGarmentShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("garment"), garment, {{"kind", type::choice(garmentKinds())}, "color", "trim"},
          QStringLiteral("a garment drawn flat: jumper, tights, nightdress, dressingGown or blouse"));
    r.add(QStringLiteral("hanger"), hanger, {"color", "clips"},
          QStringLiteral("a coat hanger: hook on the box's top, bar along its bottom (\"clips\" for trousers)"));
}

}  // namespace draw
