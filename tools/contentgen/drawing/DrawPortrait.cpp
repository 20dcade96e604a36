// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawPortrait.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::flag;
using drawop::str;

// Every coordinate in this file is in units of this 200 × 220 grid. portrait scales the grid to
// fit its box.
constexpr double GridW = 200, GridH = 220;
// The face: an oval centred at (100, 100).
const QRectF Face(45, 30, 110, 135);

// This helper gives a closed oval path, which beard subtracts to clear the mouth.
QPainterPath oval(const QRectF& r) {
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

// Hair that lies behind the head: long hair falling to the shoulders, or a mass of curls.
void hairBehind(QPainter& qp, const QString& style, const QColor& hair) {
    // hairBehind runs before the body and face so they cover it. The "short" style, and any other
    // unmatched style, draws nothing behind the head.
    qp.setPen(QPen(hair.darker(130), 2));
    qp.setBrush(hair);
    if (style == QLatin1String("long")) {
        QPainterPath p;
        p.moveTo(36, 100);
        // Long hair is a dome from ear height over the head, widening down to y 196. The shoulders
        // and face drawn later hide its middle.
        p.cubicTo(30, 10, 170, 10, 164, 100);
        p.lineTo(170, 196);
        p.lineTo(30, 196);
        p.closeSubpath();
        qp.drawPath(p);
    } else if (style == QLatin1String("bald")) {
        // What is left: a tuft above and behind each ear.
        qp.drawEllipse(QRectF(34, 64, 24, 52));
        qp.drawEllipse(QRectF(142, 64, 24, 52));
    } else if (style == QLatin1String("curly")) {
        // Curls all round the head, from above the forehead down past the ears.
        for (int i = 0; i <= 16; ++i) {
            // Seventeen curls lie on an ellipse centred at (100, 98), from 0.9π to 2.1π. In screen
            // y-down, that runs from (35.3, 120.3) at the lower left, over the top, to (164.7,
            // 120.3) at the lower right.
            const double a = M_PI * (0.9 + 1.2 * i / 16.0);
            const QPointF c(100 + 68 * std::cos(a), 98 + 72 * std::sin(a));
            qp.drawEllipse(c, 19, 19);
        }
        for (int i = 0; i < 4; ++i) {
            // Four more curls on each side step 16 units down from y 112. Every other curl sits 4
            // units further out.
            qp.drawEllipse(QPointF(40 - i % 2 * 4, 112 + i * 16), 16, 16);
            qp.drawEllipse(QPointF(160 + i % 2 * 4, 112 + i * 16), 16, 16);
        }
    }
}

// Hair over the top of the head.
void hairOnTop(QPainter& qp, const QString& style, const QColor& hair, const QColor& skin) {
    // This runs after the face, beard and moustache and before the glasses, so the hair covers the
    // forehead's top.
    qp.setPen(Qt::NoPen);
    qp.setBrush(hair);
    if (style == QLatin1String("bald")) {
        // The top of the head bare and shining.
        qp.setBrush(skin.lighter(112));
        // For the bald style, a lighter patch of skin gives the shine.
        qp.drawEllipse(QRectF(70, 38, 34, 16));
        return;
    }
    if (style == QLatin1String("curly")) {
        qp.setPen(QPen(hair.darker(130), 2));
        // Six curls lie across the forehead 15 units apart, with every other one 6 units lower.
        for (int i = 0; i < 6; ++i) qp.drawEllipse(QPointF(62 + i * 15, 44 + (i % 2) * 6), 15, 15);
        return;
    }
    QPainterPath p;
    if (style == QLatin1String("long")) {
        // A straight fringe and straight locks either side of the face.
        p.moveTo(40, 110);
        // The outline follows the outer dome, then comes back along the fringe's lower edge at y
        // 68. Strips from x 50 to 54 and 146 to 150 hang down to y 110.
        p.cubicTo(34, 0, 166, 0, 160, 110);
        p.lineTo(150, 110);
        p.lineTo(146, 68);
        p.lineTo(54, 68);
        p.lineTo(50, 110);
        p.closeSubpath();
        qp.drawPath(p);
        qp.setPen(QPen(hair.darker(125), 1.5));
        // This draws seven strand lines, at x = 62, 74, …, 134.
        for (double x = 62; x < 140; x += 12) qp.drawLine(QPointF(x, 50), QPointF(x, 66));
        return;
    }
    // Short hair: a close cap with a side parting.
    p.moveTo(44, 96);
    p.cubicTo(36, 4, 164, 4, 156, 96);
    p.cubicTo(150, 70, 140, 58, 120, 56);
    p.lineTo(88, 58);
    p.cubicTo(66, 60, 52, 72, 44, 96);
    qp.drawPath(p);
}

// The cheeks are translucent pink. The irises and pupils sit at the eye whites' centres, and the
// brows take a darker shade of the hair colour.
void features(QPainter& qp, const QColor& skin, const QColor& hair, bool moustache, bool beard) {
    const QColor line = skin.darker(150);
    qp.setPen(Qt::NoPen);
    qp.setBrush(QColor(240, 150, 150, 90));
    qp.drawEllipse(QRectF(56, 110, 20, 13));
    qp.drawEllipse(QRectF(124, 110, 20, 13));
    qp.setBrush(Qt::white);
    qp.setPen(QPen(line, 1.5));
    qp.drawEllipse(QRectF(66, 86, 22, 15));
    qp.drawEllipse(QRectF(112, 86, 22, 15));
    qp.setPen(Qt::NoPen);
    qp.setBrush(QColor("#4a6a9a"));
    qp.drawEllipse(QPointF(77, 93.5), 6, 6);
    qp.drawEllipse(QPointF(123, 93.5), 6, 6);
    qp.setBrush(QColor("#1a1a1a"));
    qp.drawEllipse(QPointF(77, 93.5), 3, 3);
    qp.drawEllipse(QPointF(123, 93.5), 3, 3);
    qp.setPen(QPen(hair.darker(115), 4, Qt::SolidLine, Qt::RoundCap));
    qp.drawLine(QPointF(64, 78), QPointF(88, 75));
    qp.drawLine(QPointF(112, 75), QPointF(136, 78));
    qp.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
    qp.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(100, 96);
    nose.quadTo(96, 116, 93, 118);
    nose.quadTo(100, 122, 106, 118);
    qp.drawPath(nose);
    if (!moustache && !beard) {
        qp.setPen(QPen(QColor("#b04040"), 3, Qt::SolidLine, Qt::RoundCap));
        // The smiling arc is drawn only when the face has no moustache and no beard. It runs from
        // 200° through 140°, which is its lower part.
        qp.drawArc(QRectF(82, 124, 36, 20), 200 * 16, 140 * 16);
    } else {
        qp.setPen(Qt::NoPen);
        qp.setBrush(QColor("#b04848"));
        // An open mouth shows as the lower half of a chord, y 137 to 144, just below the
        // moustache. It falls inside the hole cut from the beard.
        qp.drawChord(QRectF(86, 130, 28, 14), 180 * 16, 180 * 16);
    }
}

void glasses(QPainter& qp) {
    qp.setPen(QPen(QColor("#202020"), 3.5));
    qp.setBrush(QColor(200, 230, 255, 70));
    // The lenses are centred on the eyes at x 77 and x 123.
    qp.drawEllipse(QPointF(77, 94), 17, 15);
    qp.drawEllipse(QPointF(123, 94), 17, 15);
    qp.setBrush(Qt::NoBrush);
    qp.drawArc(QRectF(93, 88, 14, 10), 20 * 16, 140 * 16);
    qp.drawLine(QPointF(60, 92), QPointF(46, 88));
    qp.drawLine(QPointF(140, 92), QPointF(154, 88));
}

void beard(QPainter& qp, const QColor& hair) {
    // From ear to ear round the jaw and chin, leaving the mouth clear.
    QPainterPath p;
    p.moveTo(46, 100);
    p.lineTo(60, 106);
    p.cubicTo(66, 128, 80, 122, 100, 122);
    p.cubicTo(120, 122, 134, 128, 140, 106);
    p.lineTo(154, 100);
    p.cubicTo(156, 160, 130, 184, 100, 184);
    p.cubicTo(70, 184, 44, 160, 46, 100);
    // Subtracting this oval leaves a hole around the mouth, so the chord drawn by features stays
    // visible.
    p = p.subtracted(oval(QRectF(84, 126, 32, 20)));
    qp.setPen(QPen(hair.darker(130), 1.5));
    qp.setBrush(hair);
    qp.drawPath(p);
}

void moustache(QPainter& qp, const QColor& hair) {
    QPainterPath p;
    p.moveTo(100, 124);
    p.cubicTo(110, 118, 124, 118, 134, 132);
    p.cubicTo(122, 128, 112, 131, 100, 131);
    p.cubicTo(88, 131, 78, 128, 66, 132);
    p.cubicTo(76, 118, 90, 118, 100, 124);
    qp.setPen(QPen(hair.darker(130), 1.5));
    qp.setBrush(hair);
    qp.drawPath(p);
}

}  // namespace

namespace draw {

void portrait(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    QPainter& qp = ctx.painter;
    const QColor skin = colour(op, "skin", QColor("#f5c9a0"));
    const QColor hair = colour(op, "hair", QColor("#6b3e1e"));
    const QColor shirt = colour(op, "shirt", QColor("#3a80d0"));
    const QString style = str(op, "hairStyle", QStringLiteral("short"));
    // One scale serves both axes. For example, a 100 × 220 box gives min(0.5, 1.0) = 0.5, so the
    // portrait is 100 × 110, centred across the box with its bottom on the box's bottom.
    const double s = std::min(box.width() / GridW, box.height() / GridH);
    // save and restore keep this function's transform, pen, brush and antialiasing from reaching
    // the shapes drawn after it.
    qp.save();
    qp.setRenderHint(QPainter::Antialiasing);
    qp.translate(box.center().x() - s * GridW / 2, box.bottom() - s * GridH);
    qp.scale(s, s);
    hairBehind(qp, style, hair);
    // Shoulders and neck.
    qp.setPen(QPen(shirt.darker(130), 2));
    qp.setBrush(shirt);
    QPainterPath body;
    body.moveTo(10, 220);
    body.cubicTo(10, 190, 30, 176, 70, 172);
    body.lineTo(130, 172);
    body.cubicTo(170, 176, 190, 190, 190, 220);
    body.closeSubpath();
    qp.drawPath(body);
    qp.setPen(QPen(skin.darker(140), 2));
    qp.setBrush(skin);
    qp.drawRect(QRectF(84, 140, 32, 40));
    // The chord rounds the neck's foot where it meets the shirt.
    qp.drawChord(QRectF(80, 160, 40, 24), 180 * 16, 180 * 16);
    // Ears, then the face over them.
    qp.drawEllipse(QRectF(34, 84, 20, 32));
    qp.drawEllipse(QRectF(146, 84, 20, 32));
    qp.drawEllipse(Face);
    const bool hasBeard = flag(op, "beard"), hasMoustache = flag(op, "moustache");
    features(qp, skin, hair, hasMoustache, hasBeard);
    if (hasBeard) beard(qp, hair);
    // A beard always brings a moustache as well.
    if (hasMoustache || hasBeard) moustache(qp, hair);
    hairOnTop(qp, style, hair, skin);
    if (flag(op, "glasses")) glasses(qp);
    qp.restore();
}

void registerPortraitShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("portrait"), portrait,
          {"skin",
           "hair",
           {"hairStyle", type::choice({"short", "long", "curly", "bald"})},
           "shirt",
           "glasses",
           "beard",
           "moustache"},
          QStringLiteral("a large head-and-shoulders portrait"));
}

}  // namespace draw
