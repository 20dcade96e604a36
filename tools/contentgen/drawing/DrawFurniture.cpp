// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawFurniture.h"

#include <QJsonArray>
#include <QPainter>

#include <algorithm>

#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"

namespace {

using drawop::colour;
using drawop::flag;
using drawop::num;
using drawop::Op;

// Outline pen for every part: a darker shade of that part's own fill, 1.5 px wide with round caps
// and joins, so each outline matches the colour it surrounds.
QPen edge(const QColor& fill) { return QPen(fill.darker(150), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Relative sizes: the given list, or equal parts.
std::vector<double> parts(const QJsonValue& given, int count) {
    // Starts with `count` equal weights of 1.0. A given list replaces them only when its length
    // equals `count` exactly, and a non-numeric entry counts as 1.0.
    std::vector<double> out(size_t(count), 1.0);
    const QJsonArray a = given.toArray();
    if (a.size() == count)
        for (int i = 0; i < count; ++i) out[size_t(i)] = a[i].toDouble(1.0);
    // Normalises the weights to fractions summing to 1. For example, [2, 1, 1] with count 3 gives
    // 0.5, 0.25 and 0.25. A count of 0 gives an empty vector, and nothing is divided.
    double sum = 0;
    for (double v : out) sum += v;
    for (double& v : out) v /= sum;
    return out;
}

// One cell of a cabinet. `pair` is -1 or 1 for a door that is one of a pair (its knob on the
// side next to the other door).
void cell(QPainter& p, QString kind, const QRectF& r, const QColor& fill, const QColor& knob, int pair) {
    // "doorLeft" and "doorRight": a door with its knob on that side.
    if (kind == QLatin1String("doorLeft") || kind == QLatin1String("doorRight")) {
        // doorLeft takes pair 1, which puts its knob near its left edge; doorRight takes -1, which
        // puts the knob near its right edge. After this, both are drawn as a plain "door".
        pair = kind == QLatin1String("doorLeft") ? 1 : -1;
        kind = QStringLiteral("door");
    }
    // A 2.5 px inset on every side leaves a strip of the cabinet body showing between neighbouring
    // cells.
    const QRectF in = r.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(edge(fill));
    // Open shelf: a darker back with a still darker band across its top as the shadow of the board
    // above. The band is 12% of the height, at most 5 px. A shelf has no knob, so it returns
    // early.
    if (kind == QLatin1String("shelf")) {
        p.setBrush(fill.darker(165));
        p.drawRect(in);
        p.setBrush(fill.darker(190));
        p.drawRect(QRectF(in.left(), in.top(), in.width(), std::min(5.0, in.height() * 0.12)));
        return;
    }
    // "panel" and an empty kind draw nothing, and the body shows through. A kind not named here
    // falls through to the plain-front branch below and gets a round knob.
    if (kind == QLatin1String("panel") || kind.isEmpty()) return;
    if (kind == QLatin1String("glass")) {
        p.setBrush(fill.lighter(105));
        p.drawRect(in);
        p.setBrush(QColor("#d8eef6"));
        // The pane is inset by 12% of the width on all four sides, including top and bottom, so
        // the frame is the same thickness all round. For example, a cell 60 px wide gets a 7.2 px
        // frame.
        p.drawRect(in.adjusted(in.width() * 0.12, in.width() * 0.12, -in.width() * 0.12, -in.width() * 0.12));
    } else {
        p.setBrush(fill.lighter(107));
        p.drawRect(in);
        // Only doors taller than 40 px get the raised inner panel, inset 15% of the width and 8%
        // of the height.
        if (kind == QLatin1String("door") && in.height() > 40) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(fill.darker(125), 1));
            p.drawRect(in.adjusted(in.width() * 0.15, in.height() * 0.08, -in.width() * 0.15, -in.height() * 0.08));
        }
    }
    p.setPen(QPen(knob.darker(140), 1));
    p.setBrush(knob);
    if (kind == QLatin1String("drawer")) {
        // Drawer pull: 35% of the cell width, capped at 36 px, and 14% of the height clamped to
        // 3–6 px, centred with fully rounded ends. For example, a 100×40 cell gets a 35×5.6 pull.
        const double w = std::min(in.width() * 0.35, 36.0), h = std::max(3.0, std::min(in.height() * 0.14, 6.0));
        p.drawRoundedRect(QRectF(in.center().x() - w / 2, in.center().y() - h / 2, w, h), h / 2, h / 2);
    } else {
        // Knob radius is 6% of the shorter side, at least 2.5 px. A lone door (pair 0) puts it 14%
        // in from the right; pair -1 puts it 10% in from the right; pair 1 puts it 10% in from the
        // left.
        const double k = std::max(2.5, std::min(in.width(), in.height()) * 0.06);
        const double x = pair == 0 ? in.right() - in.width() * 0.14
                                   : (pair < 0 ? in.right() - in.width() * 0.1 : in.left() + in.width() * 0.1);
        p.drawEllipse(QPointF(x, in.center().y()), k, k);
    }
}

}  // namespace

namespace draw {

void sofa(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor fill = colour(op, "fill", QColor("#c05040"));
    // Default seat count: 3 when the box is more than 1.4 times wider than tall, otherwise 1. For
    // example, 200×100 has a ratio of 2, which gives 3 seats.
    const int seats = int(num(op, "seats", b.width() / b.height() > 1.4 ? 3 : 1));
    const double feet = b.height() * 0.07;
    // Default arm width is 17% of the box width for one seat and 9% otherwise, capped at 42 px.
    // For example, 200 px wide with 3 seats gives 18.
    const double armW = num(op, "arm", std::min(b.width() * (seats == 1 ? 0.17 : 0.09), 42.0));
    // The seat line is halfway down. The body stops above the feet, which take the bottom 7% of
    // the height.
    const double seatTop = b.top() + b.height() * 0.5;
    const QRectF body(b.left(), b.top(), b.width(), b.height() - feet);
    // feet
    p.setPen(edge(QColor("#5a3a20")));
    p.setBrush(QColor("#5a3a20"));
    // Each foot starts 2 px up inside the body so no gap shows between foot and sofa.
    p.drawRect(QRectF(b.left() + armW * 0.3, body.bottom() - 2, armW * 0.5, feet + 2));
    p.drawRect(QRectF(b.right() - armW * 0.8, body.bottom() - 2, armW * 0.5, feet + 2));
    // back
    p.setPen(edge(fill));
    p.setBrush(fill.darker(106));
    // The back is inset half an arm width at each side and spans 60% of the height, so the arms
    // drawn last cover its ends.
    const QRectF back(b.left() + armW * 0.5, b.top(), b.width() - armW, b.height() * 0.6);
    p.drawRoundedRect(back, armW * 0.6, armW * 0.6);
    p.setPen(QPen(fill.darker(130), 1.2));
    for (int i = 1; i < seats; ++i) {
        const double x = b.left() + armW + (b.width() - 2 * armW) * i / seats;
        p.drawLine(QPointF(x, back.top() + 6), QPointF(x, seatTop));
    }
    // base and seat cushions
    p.setPen(edge(fill));
    p.setBrush(fill.darker(112));
    // The base block runs from 10% of the height below the seat line down to the body bottom,
    // behind the cushions drawn next.
    p.drawRect(QRectF(b.left() + armW * 0.5, seatTop + b.height() * 0.1, b.width() - armW,
                      body.bottom() - seatTop - b.height() * 0.1));
    p.setBrush(fill.lighter(106));
    const double seatW = (b.width() - 2 * armW) / seats;
    for (int i = 0; i < seats; ++i)
        p.drawRoundedRect(QRectF(b.left() + armW + seatW * i, seatTop - 2, seatW, b.height() * 0.16), 5, 5);
    // arms
    p.setBrush(fill);
    // Arms run from 32% down to the body bottom. They are drawn last so they overlap the ends of
    // the back and the cushions.
    const double armTop = b.top() + b.height() * 0.32;
    p.drawRoundedRect(QRectF(b.left(), armTop, armW, body.bottom() - armTop), armW * 0.45, armW * 0.45);
    p.drawRoundedRect(QRectF(b.right() - armW, armTop, armW, body.bottom() - armTop), armW * 0.45, armW * 0.45);
}

void cabinet(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor fill = colour(op, "fill", QColor("#b07a48"));
    const QColor knob = colour(op, "knob", QColor("#e0c060"));
    const double top = num(op, "thickness", 8);
    const bool legs = flag(op, "onLegs");
    // With "onLegs", the base is always 12% of the height and "plinth" is ignored; otherwise the
    // plinth defaults to 6 px.
    const double base = legs ? b.height() * 0.12 : num(op, "plinth", 6);
    const QRectF body(b.left(), b.top() + top, b.width(), b.height() - top - base);
    p.setPen(edge(fill));
    // Legs and plinth are drawn before the body, so the body covers the 1 px that the legs reach
    // up into it.
    p.setBrush(fill.darker(125));
    if (legs) {
        // Legs are 5% of the width, at least 5 px, and inset 3 px from each side.
        const double lw = std::max(5.0, b.width() * 0.05);
        p.drawRect(QRectF(b.left() + 3, body.bottom() - 1, lw, base + 1));
        p.drawRect(QRectF(b.right() - 3 - lw, body.bottom() - 1, lw, base + 1));
    } else if (base > 0) {
        p.drawRect(QRectF(b.left() + 3, body.bottom(), b.width() - 6, base));
    }
    p.setBrush(fill);
    p.drawRect(body);
    if (top > 0) {
        p.setBrush(colour(op, "topColor", fill.darker(112)));
        // The top board overhangs the body by 3 px at each side. Its default colour is a slightly
        // darker fill.
        p.drawRect(QRectF(b.left() - 3, b.top(), b.width() + 6, top));
    }
    // The mere presence of "cellColumns" selects column mode, even if "cellRows" is also set. In
    // column mode, "widths" sizes the columns; in row mode, "heights" sizes the rows.
    const bool byColumns = op.contains(QStringLiteral("cellColumns"));
    const QJsonArray outer = op.value(byColumns ? QStringLiteral("cellColumns") : QStringLiteral("cellRows")).toArray();
    const std::vector<double> outerSizes =
        parts(op.value(byColumns ? QStringLiteral("widths") : QStringLiteral("heights")), int(outer.size()));
    double at = 0;
    for (int i = 0; i < outer.size(); ++i) {
        const QJsonArray inner = outer[i].toArray();
        const double size = outerSizes[size_t(i)];
        // Cells within one row or column are always split equally; only the outer division takes
        // given sizes.
        const std::vector<double> innerSizes = parts(QJsonValue(), int(inner.size()));
        double inAt = 0;
        for (int k = 0; k < inner.size(); ++k) {
            const double s = innerSizes[size_t(k)];
            // `at` and `inAt` are running fractions of the body. For example, in row mode with
            // heights [1, 2], row 0 fills the top third and row 1 the lower two thirds.
            const QRectF r = byColumns ? QRectF(body.left() + body.width() * at, body.top() + body.height() * inAt,
                                                body.width() * size, body.height() * s)
                                       : QRectF(body.left() + body.width() * inAt, body.top() + body.height() * at,
                                                body.width() * s, body.height() * size);
            const QString kind = inner[k].toString();
            int pair = 0;
            // Pairing happens only in row mode, for a plain "door" in a row with an even number of
            // cells (non-door cells count too). Even-indexed doors get -1, putting the knob at
            // their right; odd-indexed doors get 1, putting it at their left. So ["door","door"]
            // puts both knobs near the middle.
            if (!byColumns && kind == QLatin1String("door") && inner.size() % 2 == 0) pair = k % 2 ? 1 : -1;
            cell(p, kind, r, fill, knob, pair);
            inAt += s;
        }
        at += size;
    }
}

void furnitureTable(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor fill = colour(op, "fill", QColor("#a86a3a"));
    // Default top thickness is 10% of the height, at least 6 px; legs are 5% of the width, at
    // least 5 px.
    const double t = num(op, "thickness", std::max(6.0, b.height() * 0.1));
    const double legW = std::max(5.0, b.width() * 0.05);
    p.setPen(edge(fill));
    p.setBrush(fill.darker(115));
    // Legs are inset 0.6 leg widths from each side and start 1 px up inside the top so they join
    // it.
    p.drawRect(QRectF(b.left() + legW * 0.6, b.top() + t - 1, legW, b.height() - t + 1));
    p.drawRect(QRectF(b.right() - legW * 1.6, b.top() + t - 1, legW, b.height() - t + 1));
    if (op.contains(QStringLiteral("shelf"))) {
        p.setBrush(fill.darker(105));
        // "shelf" is the fraction of the height where the shelf's top lies, default 0.7. The shelf
        // spans to the outer edges of the legs and is 0.8 times the top's thickness.
        p.drawRect(QRectF(b.left() + legW * 0.6, b.top() + b.height() * num(op, "shelf", 0.7), b.width() - legW * 1.2,
                          t * 0.8));
    }
    if (op.contains(QStringLiteral("cloth"))) {
        const QColor cloth = colour(op, "cloth", Qt::white);
        const double drop = b.height() * num(op, "drop", 0.35);
        p.setPen(edge(cloth));
        p.setBrush(cloth);
        p.drawRect(QRectF(b.left() - 4, b.top(), b.width() + 8, drop));
        p.setPen(QPen(cloth.darker(118), 1.5));
        for (double x = b.left() + 14; x < b.right() - 6; x += 28)
            p.drawLine(QPointF(x, b.top() + t + 2), QPointF(x, b.top() + drop - 2));
        return;
    }
    p.setPen(edge(fill));
    p.setBrush(fill);
    // The plain top is drawn last, over the upper ends of the legs.
    p.drawRect(QRectF(b.left(), b.top(), b.width(), t));
}

void chair(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor fill = colour(op, "fill", QColor("#a86a3a"));
    const QColor seatColour = colour(op, "seat", fill.lighter(110));
    // "back" defaults to true. With false, the seat moves to the top of the box and the chair
    // becomes a stool.
    const bool hasBack = op.value(QStringLiteral("back")).toBool(true);
    const double seatY = hasBack ? b.top() + b.height() * 0.48 : b.top();
    // The seat is 7% of the height (at least 5 px); legs are 8% of the width (at least 4 px).
    const double seatH = std::max(5.0, b.height() * 0.07);
    const double legW = std::max(4.0, b.width() * 0.08);
    p.setPen(edge(fill));
    p.setBrush(fill);
    // Front view: back posts from the top down to the seat, a top rail 14% tall and a cross rail
    // at 22%. Then come legs from the seat to the floor, a stretcher for a stool, and the seat
    // drawn last over the leg tops.
    if (op.value(QStringLiteral("view")).toString() == QLatin1String("front")) {
        if (hasBack) {
            p.drawRect(QRectF(b.left() + b.width() * 0.08, b.top(), legW, seatY - b.top()));
            p.drawRect(QRectF(b.right() - b.width() * 0.08 - legW, b.top(), legW, seatY - b.top()));
            p.drawRoundedRect(QRectF(b.left() + b.width() * 0.05, b.top(), b.width() * 0.9, b.height() * 0.14), 4, 4);
            p.drawRect(
                QRectF(b.left() + b.width() * 0.1, b.top() + b.height() * 0.22, b.width() * 0.8, b.height() * 0.06));
        }
        p.drawRect(QRectF(b.left() + b.width() * 0.04, seatY, legW, b.bottom() - seatY));
        p.drawRect(QRectF(b.right() - b.width() * 0.04 - legW, seatY, legW, b.bottom() - seatY));
        if (!hasBack)
            p.drawRect(
                QRectF(b.left() + b.width() * 0.04, seatY + (b.bottom() - seatY) * 0.6, b.width() * 0.92, legW * 0.8));
        p.setBrush(seatColour);
        p.drawRoundedRect(QRectF(b.left(), seatY, b.width(), seatH), 3, 3);
        return;
    }
    // From the side: the back on the far side from where the chair faces.
    const bool right = op.value(QStringLiteral("facing")).toString(QStringLiteral("right")) == QLatin1String("right");
    const double backX = right ? b.left() : b.right() - legW;
    const double frontX = right ? b.right() - legW : b.left();
    if (hasBack) {
        // The rear leg runs the full height as the back post. The backrest, 12% wide and 30% tall,
        // sits flush with the box's outer edge on the back side and reaches inward.
        p.drawRect(QRectF(backX, b.top(), legW, b.bottom() - b.top()));
        p.drawRect(QRectF(right ? backX : backX - b.width() * 0.12 + legW, b.top() + b.height() * 0.06,
                          b.width() * 0.12, b.height() * 0.3));
    } else {
        p.drawRect(QRectF(backX, seatY, legW, b.bottom() - seatY));
    }
    p.drawRect(QRectF(frontX, seatY, legW, b.bottom() - seatY));
    // A stretcher spans the full width, 60% of the way from the seat to the floor.
    p.drawRect(QRectF(b.left(), seatY + (b.bottom() - seatY) * 0.6, b.width(), legW * 0.7));
    p.setBrush(seatColour);
    p.drawRoundedRect(QRectF(b.left(), seatY, b.width(), seatH), 3, 3);
}

void registerFurnitureShapes(ShapeRegistry& r) {
    // The same list of cell-kind choices is given for both "cellRows" and "cellColumns".
    const auto cells = type::choiceRows({"door", "doorLeft", "doorRight", "drawer", "shelf", "glass", "panel"});
    r.add(QStringLiteral("sofa"), sofa, {"fill", "seats", "arm"},
          QStringLiteral("a sofa, or an armchair with one seat"));
    r.add(QStringLiteral("cabinet"), cabinet,
          {"fill",
           "knob",
           "thickness",
           "topColor",
           "plinth",
           "onLegs",
           {"cellRows", cells},
           {"cellColumns", cells},
           "widths",
           "heights"},
          QStringLiteral("a cupboard of door, doorLeft, doorRight, drawer, shelf, glass or panel cells"));
    r.add(QStringLiteral("table"), furnitureTable, {"fill", "thickness", "shelf", "cloth", "drop"},
          QStringLiteral("a table seen from the front"));
    r.add(QStringLiteral("chair"), chair, {"fill", "seat", "back", {"view", type::choice({"front", "side"})}, "facing"},
          QStringLiteral("a chair seen from the front or the side (\"back\" false: a stool)"));
}

}  // namespace draw
