// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawSignSymbols.h"
#include "drawing/Lettering.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>

#include "scene/SceneFile.h"

namespace {

// Maps fractions of the symbol's box to pixels.
struct Unit {
    QRectF r;
    QPointF operator()(double fx, double fy) const { return {r.left() + fx * r.width(), r.top() + fy * r.height()}; }
};

// A double bend, first to the right: a thick road line that swings right, then left, then
// runs on upwards.
void bends(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner.adjusted(0, -inner.height() * 0.25, 0, 0)};
    QPainterPath road;
    road.moveTo(u(0.38, 1.0));
    road.cubicTo(u(0.38, 0.72), u(0.82, 0.74), u(0.72, 0.5));
    road.cubicTo(u(0.62, 0.28), u(0.3, 0.36), u(0.42, 0.06));
    p.setPen(QPen(ink, inner.width() * 0.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);
}

// A cliff on the left with rocks breaking off it and lying on the road below.
void rocks(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{u(0.3, -0.1), u(0.45, -0.1), u(0.48, 0.15), u(0.44, 0.3), u(0.52, 0.5), u(0.48, 0.7),
                            u(0.58, 1), u(-0.15, 1)});
    auto stone = [&](double cx, double cy, double r) {
        p.drawPolygon(QPolygonF{u(cx - r, cy), u(cx - r * 0.4, cy - r * 0.9), u(cx + r * 0.6, cy - r * 0.8),
                                u(cx + r, cy + r * 0.1), u(cx + r * 0.4, cy + r * 0.9), u(cx - r * 0.6, cy + r * 0.8)});
    };
    stone(0.64, 0.08, 0.08);
    stone(0.78, 0.38, 0.1);
    stone(0.68, 0.66, 0.08);
    stone(0.92, 0.88, 0.12);
    stone(0.74, 0.93, 0.08);
}

// Black shapes placed by fractions of a symbol's box: ovals and rounded strokes, enough for
// an animal's or a child's silhouette.
struct Silhouette {
    QPainter& p;
    Unit u;
    QColor ink;
    void oval(double cx, double cy, double rx, double ry, double angle = 0) const {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.translate(u(cx, cy));
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), rx * u.r.width(), ry * u.r.height());
        p.restore();
    }
    void limb(double width, std::initializer_list<QPointF> points) const {
        QPolygonF line;
        for (const QPointF& pt : points) line << u(pt.x(), pt.y());
        p.setPen(QPen(ink, width * u.r.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    }
};

// A deer leaping to the right: hind legs stretched back, forelegs tucked, head and antlers up.
void deer(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Silhouette s{
        p,
        {inner.adjusted(-inner.width() * 0.2, -inner.height() * 0.04, inner.width() * 0.04, inner.height() * 0.04)},
        ink};
    s.oval(0.5, 0.5, 0.25, 0.12, -15);                        // body
    s.oval(0.84, 0.24, 0.08, 0.05, 25);                       // head
    s.oval(0.28, 0.46, 0.05, 0.035, -40);                     // tail
    s.limb(0.11, {{0.66, 0.44}, {0.8, 0.26}});                // neck
    s.limb(0.05, {{0.68, 0.54}, {0.8, 0.68}, {0.9, 0.64}});   // forelegs, one tucked
    s.limb(0.05, {{0.64, 0.56}, {0.78, 0.76}, {0.92, 0.8}});  // and one reaching
    s.limb(0.05, {{0.34, 0.56}, {0.18, 0.7}, {0.04, 0.86}});  // hind legs stretched back
    s.limb(0.05, {{0.38, 0.58}, {0.24, 0.8}, {0.12, 0.96}});
    s.limb(0.025, {{0.8, 0.2}, {0.76, 0.06}, {0.7, 0.02}});  // antlers
    s.limb(0.025, {{0.775, 0.1}, {0.81, 0.04}});
    s.limb(0.025, {{0.83, 0.2}, {0.84, 0.1}});
}

// Two children walking to the right hand in hand, the taller one with a satchel on the back.
void children(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Silhouette s{p, {inner.adjusted(0, -inner.height() * 0.12, 0, 0)}, ink};
    s.oval(0.33, 0.13, 0.085, 0.085);  // the taller child
    s.limb(0.16, {{0.33, 0.3}, {0.33, 0.54}});
    s.oval(0.2, 0.4, 0.07, 0.1);  // satchel
    s.limb(0.07, {{0.33, 0.56}, {0.25, 0.78}, {0.21, 0.98}});
    s.limb(0.07, {{0.33, 0.56}, {0.41, 0.78}, {0.45, 0.98}});
    s.limb(0.055, {{0.37, 0.33}, {0.47, 0.47}, {0.56, 0.5}});
    s.oval(0.68, 0.38, 0.07, 0.07);  // the smaller one
    s.limb(0.13, {{0.68, 0.52}, {0.68, 0.68}});
    s.limb(0.06, {{0.68, 0.7}, {0.63, 0.84}, {0.6, 0.98}});
    s.limb(0.06, {{0.68, 0.7}, {0.74, 0.84}, {0.78, 0.98}});
    s.limb(0.05, {{0.65, 0.52}, {0.56, 0.5}});
    s.limb(0.05, {{0.71, 0.52}, {0.8, 0.64}});
}

// Traffic lights: a dark housing with its red, amber and green lamps.
void lights(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner.adjusted(0, -inner.height() * 0.12, 0, 0)};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(u(0.32, 0), u(0.68, 1)), inner.width() * 0.08, inner.width() * 0.08);
    const double r = inner.width() * 0.13;
    const QColor lamps[] = {QColor("#e02020"), QColor("#f0b000"), QColor("#20a040")};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.drawEllipse(u(0.5, 0.18 + 0.32 * i), r, r);
    }
}

// A dead end: the road, a white upright, stopped by a red bar across its top.
void deadEnd(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(u(0.38, 0.22), u(0.62, 1)));
    p.setBrush(QColor("#d02020"));
    p.drawRect(QRectF(u(0.12, 0.04), u(0.88, 0.22)));
}

// The road narrowing from both sides: two edges that close in half way up.
void narrows(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner.adjusted(0, -inner.height() * 0.15, 0, 0)};
    p.setPen(QPen(ink, inner.width() * 0.13, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{u(0.18, 1), u(0.18, 0.62), u(0.38, 0.38), u(0.38, 0)});
    p.drawPolyline(QPolygonF{u(0.82, 1), u(0.82, 0.62), u(0.62, 0.38), u(0.62, 0)});
}

// Two black arrowheads pointing at each other across the sign, the limit written between them.
void limit(QPainter& p, const QRectF& inner, const QColor& ink, bool across, const QString& text) {
    const Unit u{inner};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    auto at = [&](double along, double side) { return across ? u(along, side) : u(side, along); };
    p.drawPolygon(QPolygonF{at(0, 0.32), at(0.2, 0.5), at(0, 0.68)});
    p.drawPolygon(QPolygonF{at(1, 0.32), at(0.8, 0.5), at(1, 0.68)});
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    const QRectF middle = across ? QRectF(u(0.2, 0.25), u(0.8, 0.75)) : QRectF(u(0, 0.2), u(1, 0.8));
    f.setPixelSize(std::max(6, int(middle.height() * (across ? 0.6 : 0.42))));
    const QFontMetricsF m(f);
    if (m.horizontalAdvance(text) > middle.width())
        f.setPixelSize(std::max(5, int(f.pixelSize() * middle.width() / m.horizontalAdvance(text))));
    p.setFont(f);
    p.setPen(ink);
    lettering::draw(p, middle, Qt::AlignCenter, text);
}

// A crossroads where traffic from the right has priority: a plain black cross, its upright
// longer than its arms (the roads meeting).
void crossroads(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner.adjusted(-inner.width() * 0.06, -inner.height() * 0.2, inner.width() * 0.06, 0)};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(u(0.42, 0.02), u(0.58, 1)));
    p.drawRect(QRectF(u(0.14, 0.42), u(0.86, 0.58)));
}

// A level crossing with barriers: a black gate lying across the road, a rail top and bottom
// and the pickets between them, between its two posts.
void levelCrossing(QPainter& p, const QRectF& inner, const QColor& ink) {
    const Unit u{inner.adjusted(0, -inner.height() * 0.06, 0, 0)};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(u(0.04, 0.3), u(0.14, 0.96)));   // left post
    p.drawRect(QRectF(u(0.86, 0.3), u(0.96, 0.96)));   // right post
    p.drawRect(QRectF(u(0.04, 0.38), u(0.96, 0.48)));  // top rail
    p.drawRect(QRectF(u(0.04, 0.76), u(0.96, 0.86)));  // bottom rail
    for (int i = 1; i <= 4; ++i) {
        const double x = 0.14 + 0.72 * i / 5.0;
        p.drawRect(QRectF(u(x - 0.035, 0.38), u(x + 0.035, 0.86)));
    }
}

// A roundabout: three curved arrows chasing each other round a circle, anticlockwise as the
// traffic turns in France.
void roundabout(QPainter& p, const QRectF& inner, const QColor& ink) {
    const double side = std::min(inner.width(), inner.height()) * 1.1;
    const QPointF centre(inner.center().x(), inner.center().y() + inner.height() * 0.04);
    const double radius = side * 0.36, thick = side * 0.12;
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, thick, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        // Each arrow runs anticlockwise (Qt angles grow anticlockwise) over 80 degrees and ends
        // in a head that points on along the circle.
        const double start = 90 + 120 * i + 12, span = 66;
        p.drawArc(ring, int(start * 16), int(span * 16));
        const double end = (start + span) * std::numbers::pi / 180.0;
        const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
        const QPointF along(-std::sin(end), -std::cos(end));  // anticlockwise tangent, screen y down
        const QPointF out(std::cos(end), -std::sin(end));
        const double head = thick * 2.1;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{tip + along * head, tip + out * head * 0.75, tip - out * head * 0.75});
        p.restore();
    }
}

}  // namespace

namespace draw {

namespace {

using SymbolPainter = void (*)(QPainter& p, const QRectF& inner, const QColor& ink, const QString& text);

// Every symbol by its name; a limit sign writes its "text" (or a usual limit) between its arrows.
const std::map<QString, SymbolPainter>& symbols() {
    static const std::map<QString, SymbolPainter> table = {
        {QStringLiteral("bends"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { bends(p, r, ink); }},
        {QStringLiteral("rocks"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { rocks(p, r, ink); }},
        {QStringLiteral("deer"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { deer(p, r, ink); }},
        {QStringLiteral("children"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { children(p, r, ink); }},
        {QStringLiteral("lights"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { lights(p, r, ink); }},
        {QStringLiteral("deadend"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { deadEnd(p, r, ink); }},
        {QStringLiteral("narrows"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { narrows(p, r, ink); }},
        {QStringLiteral("crossroads"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { crossroads(p, r, ink); }},
        {QStringLiteral("levelcrossing"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { levelCrossing(p, r, ink); }},
        {QStringLiteral("roundabout"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString&) { roundabout(p, r, ink); }},
        {QStringLiteral("width"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString& text) {
             limit(p, r, ink, true, text.isEmpty() ? QStringLiteral("2 m") : text);
         }},
        {QStringLiteral("height"),
         [](QPainter& p, const QRectF& r, const QColor& ink, const QString& text) {
             limit(p, r, ink, false, text.isEmpty() ? QStringLiteral("3,5 m") : text);
         }},
    };
    return table;
}

}  // namespace

QStringList signSymbols() {
    QStringList names;
    for (const auto& [name, painter] : symbols()) names << name;
    return names;
}

bool isSignSymbol(const QString& name) { return symbols().count(name) > 0; }

void signSymbol(QPainter& p, const QString& name, const QRectF& inner, const QColor& ink, const QString& text) {
    const auto it = symbols().find(name);
    if (it == symbols().end()) throw SceneError(QStringLiteral("no road sign symbol \"%1\"").arg(name));
    p.save();
    it->second(p, inner, ink, text);
    p.restore();
}

}  // namespace draw
