// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawAnatomy.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;

constexpr double GridW = 340, GridH = 640;

// One outline around overlapping pieces (each added piece joins rather than cuts a hole). The
// pieces are flattened at four times the grid so that curves stay smooth when scaled up.
QPainterPath solid(const QPainterPath& p) {
    QPainterPath out;
    for (const QPolygonF& poly : p.toSubpathPolygons(QTransform::fromScale(4, 4))) {
        QPainterPath piece;
        piece.addPolygon(poly);
        piece.closeSubpath();
        out = out.united(piece);
    }
    return QTransform::fromScale(0.25, 0.25).map(out);
}

// A limb from a to b, wa wide at a and wb wide at b, with rounded ends.
QPainterPath taper(QPointF a, QPointF b, double wa, double wb) {
    const QLineF l(a, b);
    const QPointF n = QPointF(-l.dy(), l.dx()) / std::max(1e-6, l.length());
    QPainterPath p;
    p.addPolygon(QPolygonF{a + n * wa / 2, b + n * wb / 2, b - n * wb / 2, a - n * wa / 2});
    p.closeSubpath();
    p.addEllipse(a, wa / 2, wa / 2);
    p.addEllipse(b, wb / 2, wb / 2);
    return solid(p);
}

QPainterPath ellipse(double x, double y, double w, double h) {
    QPainterPath p;
    p.addEllipse(QRectF(x, y, w, h));
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    p.addPolygon(QPolygonF(pts));
    p.closeSubpath();
    return p;
}

// Mirrors a path or point across the body's middle (x = 160).
QPainterPath mirror(const QPainterPath& path) {
    QTransform t;
    t.translate(320, 0);
    t.scale(-1, 1);
    return t.map(path);
}

struct Colours {
    QColor skin, line, hair, trunks;
};

// The trunk, neck, legs and the trunks shared by both views.
QPainterPath torso() {
    return polygon({{114, 182},
                    {206, 182},
                    {216, 200},
                    {206, 275},
                    {200, 335},
                    {202, 372},
                    {118, 372},
                    {120, 335},
                    {114, 275},
                    {104, 200}});
}

QPainterPath legs() {
    QPainterPath p;
    p.addPath(taper({138, 382}, {135, 485}, 44, 34));
    p.addPath(taper({135, 485}, {137, 566}, 32, 20));
    p.addPath(mirror(p));
    return solid(p);
}

void trunks(QPainter& qp, const Colours& c) {
    qp.setPen(QPen(c.trunks.darker(130), 2));
    qp.setBrush(c.trunks);
    qp.drawPath(polygon(
        {{118, 326}, {202, 326}, {206, 376}, {207, 400}, {166, 402}, {160, 380}, {154, 402}, {113, 400}, {114, 376}}));
    qp.setPen(QPen(c.trunks.lighter(150), 4));
    qp.drawLine(QPointF(121, 336), QPointF(199, 336));
}

// Two small curves on the knee caps and the round bones of the ankles.
void kneesAndAnkles(QPainter& qp, const Colours& c) {
    qp.setBrush(Qt::NoBrush);
    qp.setPen(QPen(c.line, 2, Qt::SolidLine, Qt::RoundCap));
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 135 : 185;
        qp.drawArc(QRectF(x - 11, 474, 22, 20), 200 * 16, 140 * 16);
        qp.drawArc(QRectF(x - 9, 470, 18, 14), 20 * 16, 140 * 16);
        qp.drawEllipse(QPointF(side == 0 ? 144 : 176, 560), 4, 4);
    }
}

// A foot turned outward and seen from the side: the heel under the ankle, the toes at the end.
QPainterPath footSide() {
    QPainterPath p = polygon(
        {{150, 562}, {160, 578}, {156, 592}, {140, 596}, {94, 595}, {86, 589}, {90, 578}, {106, 572}, {128, 558}});
    p.addPath(ellipse(133, 565, 28, 31));
    return solid(p);
}

void toes(QPainter& qp, const Colours& c, bool mirrored) {
    // From the little toe at the back to the big toe at the front.
    const QRectF each[] = {
        {112, 568, 10, 10}, {104, 569, 11, 11}, {96, 571, 12, 12}, {88, 573, 13, 13}, {78, 576, 17, 17}};
    qp.setPen(QPen(c.line, 1.6));
    qp.setBrush(c.skin);
    for (QRectF r : each) {
        if (mirrored) r.moveLeft(320 - r.right());
        qp.drawEllipse(r);
    }
    qp.setPen(QPen(c.line.lighter(115), 1.2));
    qp.setBrush(QColor(255, 240, 235));
    QRectF nail(81, 578, 8, 6);
    if (mirrored) nail.moveLeft(320 - nail.right());
    qp.drawEllipse(nail);
}

// An open hand, palm towards us, fingers up, the thumb on the side nearer the head.
QPainterPath hand(QPointF palm, double turn, bool thumbRight) {
    QPainterPath p;
    p.addPath(ellipse(-17, -19, 34, 38));
    const double s = thumbRight ? 1 : -1;
    // little, ring, middle, index: from the side away from the thumb.
    const double base[4][2] = {{-14, -12}, {-6, -16}, {3, -16}, {12, -12}};
    const double tip[4][2] = {{-20, -40}, {-8, -50}, {4, -53}, {16, -46}};
    for (int f = 0; f < 4; ++f) p.addPath(taper({s * base[f][0], base[f][1]}, {s * tip[f][0], tip[f][1]}, 9.5, 8.5));
    p.addPath(taper({s * 12, 6}, {s * 30, -12}, 12, 10));
    QTransform t;
    t.translate(palm.x(), palm.y());
    t.rotate(turn);
    return t.map(solid(p));
}

void face(QPainter& qp, const Colours& c) {
    qp.setPen(Qt::NoPen);
    qp.setBrush(QColor(240, 150, 150, 110));
    qp.drawEllipse(QRectF(122, 112, 18, 12));
    qp.drawEllipse(QRectF(180, 112, 18, 12));
    qp.setBrush(QColor("#2a2a2a"));
    qp.drawEllipse(QPointF(142, 100), 5, 6);
    qp.drawEllipse(QPointF(178, 100), 5, 6);
    qp.setPen(QPen(c.hair.darker(120), 2.5, Qt::SolidLine, Qt::RoundCap));
    qp.drawLine(QPointF(134, 88), QPointF(149, 86));
    qp.drawLine(QPointF(171, 86), QPointF(186, 88));
    qp.setPen(QPen(c.line, 2, Qt::SolidLine, Qt::RoundCap));
    qp.setBrush(Qt::NoBrush);
    qp.drawArc(QRectF(154, 104, 12, 12), 200 * 16, 140 * 16);
    qp.setPen(QPen(QColor("#b04040"), 3, Qt::SolidLine, Qt::RoundCap));
    qp.drawArc(QRectF(144, 112, 32, 18), 200 * 16, 140 * 16);
}

void front(QPainter& qp, const Colours& c) {
    // The arm raised to the side (the child's left, on our right) and the arm bent at the
    // elbow, the hand raised in a wave.
    const QPointF rShoulder(118, 198), rElbow(66, 295), rWrist(56, 200);
    const QPointF lShoulder(202, 198), lElbow(290, 148), lWrist(302, 60);
    QPainterPath skin = torso();
    skin.addPath(taper({160, 150}, {160, 190}, 30, 32));
    skin.addPath(taper(rShoulder, rElbow, 34, 26));
    skin.addPath(taper(rElbow, rWrist, 26, 19));
    skin.addPath(taper(lShoulder, lElbow, 34, 26));
    skin.addPath(taper(lElbow, lWrist, 26, 19));
    skin.addPath(legs());
    skin.addPath(footSide());
    skin.addPath(mirror(footSide()));
    skin = solid(skin);
    const QPainterPath hands = hand({55, 172}, -6, true).united(hand({304, 34}, 12, false));

    qp.setPen(QPen(c.line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    qp.setBrush(c.skin);
    qp.drawPath(skin);
    qp.drawPath(hands);
    // Creases: the inside of the bent elbow, the wrists, the armpit's hollow under the raised arm.
    qp.setBrush(Qt::NoBrush);
    qp.setPen(QPen(c.line, 2, Qt::SolidLine, Qt::RoundCap));
    qp.drawArc(QRectF(70, 270, 18, 20), 120 * 16, 110 * 16);
    qp.drawLine(QPointF(49, 195), QPointF(64, 197));
    qp.drawLine(QPointF(292, 66), QPointF(311, 70));
    QPainterPath pit;
    pit.moveTo(206, 236);
    pit.quadTo(209, 222, 216, 214);
    qp.drawPath(pit);
    // Chest and belly button.
    qp.setPen(Qt::NoPen);
    qp.setBrush(QColor("#d88a7a"));
    qp.drawEllipse(QPointF(138, 232), 3.5, 3.5);
    qp.drawEllipse(QPointF(182, 232), 3.5, 3.5);
    qp.setPen(QPen(c.line, 2, Qt::SolidLine, Qt::RoundCap));
    qp.setBrush(Qt::NoBrush);
    qp.drawArc(QRectF(124, 214, 30, 28), 200 * 16, 110 * 16);
    qp.drawArc(QRectF(166, 214, 30, 28), 230 * 16, 110 * 16);
    qp.drawEllipse(QPointF(160, 300), 3, 4);
    kneesAndAnkles(qp, c);
    toes(qp, c, false);
    toes(qp, c, true);
    trunks(qp, c);
    // Head: ears, face, hair.
    qp.setPen(QPen(c.line, 2.5));
    qp.setBrush(c.skin);
    qp.drawEllipse(QRectF(100, 92, 18, 28));
    qp.drawEllipse(QRectF(202, 92, 18, 28));
    qp.drawEllipse(QPointF(160, 103), 50, 52);
    qp.setPen(Qt::NoPen);
    qp.setBrush(c.hair);
    QPainterPath hair;
    hair.moveTo(108, 104);
    hair.cubicTo(100, 28, 220, 28, 212, 104);
    hair.cubicTo(204, 84, 190, 76, 176, 74);
    hair.lineTo(168, 84);
    hair.lineTo(160, 73);
    hair.lineTo(148, 82);
    hair.lineTo(140, 74);
    hair.cubicTo(126, 78, 114, 88, 108, 104);
    qp.drawPath(hair);
    face(qp, c);
}

void back(QPainter& qp, const Colours& c) {
    QPainterPath arm = taper({118, 198}, {104, 290}, 32, 26);
    arm.addPath(taper({104, 290}, {98, 368}, 26, 19));
    arm.addPath(ellipse(84, 360, 28, 40));
    QPainterPath skin = torso();
    skin.addPath(taper({160, 150}, {160, 190}, 30, 32));
    skin.addPath(arm);
    skin.addPath(mirror(arm));
    skin.addPath(legs());
    // Feet from behind: the heels, round under each ankle.
    skin.addPath(ellipse(121, 560, 32, 36));
    skin.addPath(mirror(ellipse(121, 560, 32, 36)));
    skin = solid(skin);
    qp.setPen(QPen(c.line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    qp.setBrush(c.skin);
    qp.drawPath(skin);
    // The spine and the shoulder blades.
    qp.setBrush(Qt::NoBrush);
    qp.setPen(QPen(c.line, 2, Qt::SolidLine, Qt::RoundCap));
    qp.drawLine(QPointF(160, 196), QPointF(160, 318));
    qp.drawArc(QRectF(124, 206, 30, 40), 150 * 16, 150 * 16);
    qp.drawArc(QRectF(166, 206, 30, 40), 240 * 16, 150 * 16);
    // The bend of each knee and the soles under the heels.
    qp.drawLine(QPointF(126, 486), QPointF(144, 486));
    qp.drawLine(QPointF(176, 486), QPointF(194, 486));
    qp.setPen(Qt::NoPen);
    qp.setBrush(c.skin.darker(112));
    qp.drawChord(QRectF(123, 566, 28, 28), 200 * 16, 140 * 16);
    qp.drawChord(QRectF(169, 566, 28, 28), 200 * 16, 140 * 16);
    trunks(qp, c);
    qp.setPen(QPen(c.line, 2.5));
    qp.setBrush(c.skin);
    qp.drawEllipse(QRectF(100, 92, 18, 28));
    qp.drawEllipse(QRectF(202, 92, 18, 28));
    qp.setBrush(c.hair);
    qp.setPen(QPen(c.hair.darker(130), 2));
    qp.drawEllipse(QPointF(160, 103), 50, 52);
}

}  // namespace

namespace draw {

void bodyChart(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    QPainter& qp = ctx.painter;
    Colours c;
    c.skin = colour(op, "skin", QColor("#f5c9a0"));
    c.line = c.skin.darker(140);
    c.hair = colour(op, "hair", QColor("#6b3e1e"));
    c.trunks = colour(op, "trunks", QColor("#2f7fd0"));
    const double s = std::min(box.width() / GridW, box.height() / GridH);
    qp.save();
    qp.setRenderHint(QPainter::Antialiasing);
    qp.translate(box.center().x() - s * GridW / 2, box.bottom() - s * GridH);
    qp.scale(s, s);
    // The grid's figure stands 20 units below its top edge, its raised hand at the top.
    qp.translate(0, 20);
    if (drawop::str(op, "view") == QLatin1String("back"))
        back(qp, c);
    else
        front(qp, c);
    qp.restore();
}

void registerAnatomyShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("body"), bodyChart, {{"view", type::choice({"front", "back"})}, "skin", "hair", "trunks"},
          QStringLiteral("a child in swimming trunks for naming the parts of the body, \"view\" front or back"));
}

}  // namespace draw
