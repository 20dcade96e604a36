// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawShapes.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawSignSymbols.h"
#include "drawing/Lettering.h"
#include "drawing/MapColours.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTime>

#include <cmath>
#include <map>

#include "drawing/IconLibrary.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

namespace {

using drawop::colour;
using drawop::num;
using drawop::Op;
using drawop::str;

QPen outline(Op op, const QColor& fallback, double width = 1.5) {
    const QColor c = colour(op, "line", fallback);
    if (!c.isValid() || c.alpha() == 0) return Qt::NoPen;
    return QPen(c, num(op, "lineWidth", width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets the font from "font" (Comic Neue by default) and the size from "size", cut to whole pixels.
// Text is bold unless "bold" is false, and the pen comes from "color". Word wrap is always added
// to the caller's alignment flags before lettering::draw lays the words out.
void text(QPainter& p, const QRectF& box, const QString& t, Op op, double defaultSize, const QColor& defaultColour,
          int flags = Qt::AlignCenter) {
    QFont f(str(op, "font", QStringLiteral("Comic Neue")));
    f.setPixelSize(int(num(op, "size", defaultSize)));
    f.setBold(op.value(QStringLiteral("bold")).toBool(true));
    p.setFont(f);
    p.setPen(colour(op, "color", defaultColour));
    lettering::draw(p, box, flags | Qt::TextWordWrap, t);
}

// An icon that must exist: a missing one fails the build with its name.
void drawIcon(DrawContext& c, const QRectF& box, const QString& name, const QColor& tint = QColor("#505050"),
              bool flip = false) {
    // has() fills `why` with its own reason when the name is missing, so the SceneError carries
    // that reason. The check comes before drawing, so a missing icon paints nothing.
    QString why;
    if (!c.icons.has(name, &why)) throw SceneError(why);
    c.icons.draw(c.painter, box, name, tint, flip);
}

// Edged only when "line" is given, since the fallback pen colour is transparent and outline()
// turns that into no pen. A "radius" of zero or below gives square corners. A positive radius
// rounds both axes by the same number of pixels.
void rect(DrawContext& c, Op op, const QRectF& b) {
    c.painter.setPen(outline(op, Qt::transparent));
    c.painter.setBrush(colour(op, "fill", Qt::white));
    const double r = num(op, "radius", 0);
    if (r > 0)
        c.painter.drawRoundedRect(b, r, r);
    else
        c.painter.drawRect(b);
}

void ellipse(DrawContext& c, Op op, const QRectF& b) {
    c.painter.setPen(outline(op, Qt::transparent));
    c.painter.setBrush(colour(op, "fill", Qt::white));
    c.painter.drawEllipse(b);
}

QPolygonF points(Op op, const QRectF& b) {
    // Points are relative to the box when "relative" is set (0..1), else page pixels.
    const QJsonArray a = op.value(QStringLiteral("points")).toArray();
    const bool rel = op.value(QStringLiteral("relative")).toBool(false);
    QPolygonF poly;
    // Values are read in x, y pairs, and an odd trailing value is dropped: [0, 0, 1, 0, 1] gives
    // two points. With "relative", box (100, 50, 200×100) and pair (0.5, 1) lands at page point
    // (200, 150).
    for (int i = 0; i + 1 < a.size(); i += 2) {
        const double x = a[i].toDouble(), y = a[i + 1].toDouble();
        poly << (rel ? QPointF(b.left() + x * b.width(), b.top() + y * b.height()) : QPointF(x, y));
    }
    return poly;
}

// Same pen and brush rules as rect(): no edge unless "line" is given, white fill unless "fill" is
// given.
void poly(DrawContext& c, Op op, const QRectF& b) {
    c.painter.setPen(outline(op, Qt::transparent));
    c.painter.setBrush(colour(op, "fill", Qt::white));
    c.painter.drawPolygon(points(op, b));
}

// Unlike the filled shapes, the pen defaults to black, 3 px wide. The brush is cleared so the
// polyline is never filled.
void line(DrawContext& c, Op op, const QRectF& b) {
    c.painter.setPen(
        QPen(colour(op, "line", Qt::black), num(op, "lineWidth", 3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.painter.setBrush(Qt::NoBrush);
    c.painter.drawPolyline(points(op, b));
}

// Words in the box, centred unless "align" is left or right (a column of a timetable).
void label(DrawContext& c, Op op, const QRectF& b) {
    // The background rectangle is drawn from the same op, so "line", "lineWidth" and "radius"
    // shape it as they shape a "rect".
    if (op.contains(QStringLiteral("fill"))) rect(c, op, b);
    const QString align = str(op, "align", QStringLiteral("center"));
    // Any value other than exactly "left" or "right" centres the words, including a misspelt one.
    const int flags = align == QLatin1String("left")    ? Qt::AlignLeft | Qt::AlignVCenter
                      : align == QLatin1String("right") ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignCenter;
    // The default size follows the box: a 40 px tall label gets 24 px text unless "size" is given.
    text(c.painter, b, str(op, "text"), op, b.height() * 0.6, Qt::black, flags);
}

// A vertical blend filled straight into the box, with no outline. The defaults run from a deeper
// blue at the top to a pale blue at the bottom.
void gradient(DrawContext& c, Op op, const QRectF& b) {
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, colour(op, "top", QColor("#7ec8f0")));
    g.setColorAt(1, colour(op, "bottom", QColor("#d8f0ff")));
    c.painter.fillRect(b, g);
}

// The cell width defaults to 28 px and the cell height to the width, so tiles are square unless
// "cellHeight" is given.
void tiles(DrawContext& c, Op op, const QRectF& b) {
    c.painter.fillRect(b, colour(op, "fill", QColor("#d6eef5")));
    const double w = num(op, "cell", 28), h = num(op, "cellHeight", w);
    c.painter.setPen(QPen(colour(op, "line", QColor("#b3d5e0")), 1.5));
    // Grout lines start on the box's left edge and repeat every cell. The 0.1 px slack keeps a
    // line that should land on the far edge: in a 56 px wide box with 28 px cells, lines fall at
    // 0, 28 and 56.
    for (double x = b.left(); x <= b.right() + 0.1; x += w)
        c.painter.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    for (double y = b.top(); y <= b.bottom() + 0.1; y += h)
        c.painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
}

// Rows are "cellHeight" tall (10 px by default), and each row starts with its top mortar line.
void bricks(DrawContext& c, Op op, const QRectF& b) {
    c.painter.fillRect(b, colour(op, "fill", QColor("#c8684a")));
    const double w = num(op, "cell", 24), h = num(op, "cellHeight", 10);
    c.painter.setPen(QPen(colour(op, "line", QColor("#e8d8c8")), 1));
    int row = 0;
    // The strict < means no mortar line is drawn on the bottom edge itself.
    for (double y = b.top(); y < b.bottom(); y += h, ++row) {
        c.painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
        // Odd rows shift their joints by half a brick so the courses stagger. With 24 px bricks,
        // even rows have joints at 0, 24, 48 and odd rows at 12, 36, 60. Each joint is cut off at
        // the box bottom.
        for (double x = b.left() + (row % 2 ? w / 2 : 0); x < b.right(); x += w)
            c.painter.drawLine(QPointF(x, y), QPointF(x, std::min(y + h, b.bottom())));
    }
}

// With "vertical", plank lines simply repeat every "cell". Otherwise each row is "cell" tall and
// its butt joints repeat every 180 px.
void boards(DrawContext& c, Op op, const QRectF& b) {
    c.painter.fillRect(b, colour(op, "fill", QColor("#c8955f")));
    const double w = num(op, "cell", 22);
    c.painter.setPen(QPen(colour(op, "line", QColor("#a8753f")), 1.5));
    const bool vertical = op.value(QStringLiteral("vertical")).toBool(false);
    if (vertical) {
        for (double x = b.left(); x <= b.right(); x += w)
            c.painter.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    } else {
        int row = 0;
        for (double y = b.top(); y <= b.bottom(); y += w, ++row) {
            c.painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
            // The first joint moves 0, 60 or 120 px in by row % 3, so the joints step across three
            // rows. These pixel spacings do not scale with "cell".
            for (double x = b.left() + (row % 3) * 60; x < b.right(); x += 180)
                c.painter.drawLine(QPointF(x, y), QPointF(x, std::min(y + w, b.bottom())));
        }
    }
}

// Draws in order: frame, glass, pane bars, optional blind, curtains and sill. Later parts lie over
// earlier ones.
void window(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor frame = colour(op, "frame", Qt::white);
    const bool night = op.value(QStringLiteral("night")).toBool(false);
    // The frame band is 5% of the width but never under 4 px: a 200 px window gets 10 px, a 60 px
    // one gets 4 px. The glass is inset from the box by this amount.
    const double f = std::max(4.0, b.width() * 0.05);
    p.setPen(QPen(colour(op, "line", QColor("#b0b0b0")), 1));
    p.setBrush(frame);
    p.drawRect(b);
    const QRectF glass = b.adjusted(f, f, -f, -f);
    QLinearGradient g(glass.topLeft(), glass.bottomLeft());
    g.setColorAt(0, night ? QColor("#101848") : QColor("#8fd0f5"));
    g.setColorAt(1, night ? QColor("#283878") : QColor("#d5f0ff"));
    p.fillRect(glass, g);
    // "panes" gives panes − 1 bars at equal spacing, so 1 or fewer means none. Three panes on 180
    // px of glass put bars at 60 and 120 px. The bars are 0.7 of the frame band wide, in the frame
    // colour.
    const int panes = int(num(op, "panes", 2));
    p.setPen(QPen(frame, f * 0.7));
    for (int i = 1; i < panes; ++i) {
        const double x = glass.left() + glass.width() * i / panes;
        p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    }
    // The blind covers the top 35% of the glass, with grey slat lines every 5 px starting 4 px
    // down.
    if (op.value(QStringLiteral("blind")).toBool(false)) {
        const QRectF blind(glass.left(), glass.top(), glass.width(), glass.height() * 0.35);
        p.fillRect(blind, QColor("#f4f4f4"));
        p.setPen(QPen(QColor("#c8c8c8"), 1));
        for (double y = blind.top() + 4; y < blind.bottom(); y += 5)
            p.drawLine(QPointF(blind.left(), y), QPointF(blind.right(), y));
    }
    // The mere presence of the "curtains" key turns the curtains on, and its value is read as
    // their colour. They are painted after the glass and frame, so they cover the frame's edges.
    if (op.contains(QStringLiteral("curtains"))) {
        const QColor cc = colour(op, "curtains", QColor("#d05050"));
        p.setPen(Qt::NoPen);
        p.setBrush(cc);
        const double cw = b.width() * 0.22;
        // Each curtain is 22% of the window wide and hangs about 60% of its width outside the box.
        // The rod is 12 px above the top and spans both curtains, so the drawing spills past the
        // box on three sides.
        p.drawRect(QRectF(b.left() - cw * 0.6, b.top() - 8, cw, b.height() + 14));
        p.drawRect(QRectF(b.right() - cw * 0.4, b.top() - 8, cw, b.height() + 14));
        p.setBrush(cc.darker(130));
        p.drawRect(QRectF(b.left() - cw * 0.7, b.top() - 12, b.width() + cw * 1.4, 8));
    }
    // The sill is on unless "sill" is false. It sits under the box, 10 px wider on each side, and
    // is at least 6 px or 7% of the height tall.
    if (op.value(QStringLiteral("sill")).toBool(true)) {
        p.setPen(QPen(QColor("#c0b8a8"), 1));
        p.setBrush(colour(op, "sillColor", QColor("#f0ebe0")));
        p.drawRect(QRectF(b.left() - 10, b.bottom(), b.width() + 20, std::max(6.0, b.height() * 0.07)));
    }
}

// The two panels are inset by 14% of the width. The upper one takes 38% of the height and the
// lower one starts at half height and runs 42%. The lighter brush set for them stays in use for
// the knob only until "knob" replaces it.
void door(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor fill = colour(op, "fill", QColor("#a0683a"));
    p.setPen(QPen(fill.darker(140), 2));
    p.setBrush(fill);
    p.drawRect(b);
    p.setBrush(fill.lighter(112));
    const double m = b.width() * 0.14;
    p.drawRect(QRectF(b.left() + m, b.top() + m, b.width() - 2 * m, b.height() * 0.38));
    p.drawRect(QRectF(b.left() + m, b.top() + b.height() * 0.5, b.width() - 2 * m, b.height() * 0.42));
    p.setBrush(colour(op, "knob", QColor("#e8c040")));
    const double r = std::max(3.0, b.width() * 0.06);
    // The knob sits between the panels, at 47% of the height near the right stile. Its radius is
    // 6% of the width but at least 3 px.
    p.drawEllipse(QPointF(b.right() - m * 0.9, b.top() + b.height() * 0.47), r, r);
}

// The outline climbs the left edge to half height, runs "count" quadratic humps of equal width,
// each ending back at half height, then drops down the right edge. The path is closed and filled
// with no pen.
void hills(DrawContext& c, Op op, const QRectF& b) {
    QPainterPath path;
    path.moveTo(b.bottomLeft());
    const int n = int(num(op, "count", 3));
    const double amp = b.height();
    path.lineTo(b.left(), b.top() + amp * 0.5);
    for (int i = 0; i < n; ++i) {
        const double x0 = b.left() + b.width() * i / n, x1 = b.left() + b.width() * (i + 1) / n;
        // Control points sit above the box: half its height for even humps, a fifth for odd ones.
        // A quadratic's middle is the average of its control point and end height, so even humps
        // just touch the box top while odd ones peak 15% of the height below it.
        path.quadTo(QPointF((x0 + x1) / 2, b.top() - amp * (i % 2 ? 0.2 : 0.5)), QPointF(x1, b.top() + amp * 0.5));
    }
    path.lineTo(b.bottomRight());
    path.closeSubpath();
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(colour(op, "fill", QColor("#7cc35a")));
    c.painter.drawPath(path);
}

// An icon, turned by "rotate" degrees about its box's centre.
void iconShape(DrawContext& c, Op op, const QRectF& b) {
    // Turns about the box centre by moving the origin there, rotating, and moving back. When
    // reached through shape(), that function's save and restore undo the turn after this op.
    if (op.contains(QStringLiteral("rotate"))) {
        c.painter.translate(b.center());
        c.painter.rotate(num(op, "rotate", 0));
        c.painter.translate(-b.center());
    }
    drawIcon(c, b, str(op, "icon"), colour(op, "color", QColor("#505050")),
             op.value(QStringLiteral("flip")).toBool(false));
}

// A clock face showing "h:mm"; "digital" shows the time as digits instead.
void clockFace(DrawContext& c, Op op, const QRectF& box) {
    QPainter& p = c.painter;
    // The time is parsed with the "h:mm" pattern. The face is drawn in the largest square that
    // fits, centred in the box.
    const QTime t = QTime::fromString(str(op, "time", QStringLiteral("3:00")), QStringLiteral("h:mm"));
    const double side = std::min(box.width(), box.height());
    QRectF b(0, 0, side, side);
    b.moveCenter(box.center());
    p.setPen(QPen(colour(op, "line", QColor("#404040")), std::max(2.0, side * 0.05)));
    p.setBrush(colour(op, "fill", Qt::white));
    // The rim pen is 5% of the side but at least 2 px. The circle is inset by 2 px so the stroke
    // stays inside the square.
    p.drawEllipse(b.adjusted(2, 2, -2, -2));
    const QPointF o = b.center();
    // The hands and ticks use a radius 4 px short of half the side.
    const double r = side / 2 - 4;
    p.setPen(QPen(QColor("#404040"), std::max(1.0, side * 0.025)));
    // Angles run clockwise from twelve o'clock through (sin a, −cos a), because page y grows
    // downward. Every third tick (12, 3, 6, 9) starts at 0.75 of the radius rather than 0.85, so
    // those marks are longer.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? 0.75 : 0.85;
        p.drawLine(o + QPointF(std::sin(a), -std::cos(a)) * r * inner,
                   o + QPointF(std::sin(a), -std::cos(a)) * r * 0.95);
    }
    // The hour hand moves on with the minutes: "3:30" gives 3.5 hours, which is 105° for the hour
    // hand, and 30 minutes, which is 180° for the minute hand. Taking hour % 12 makes 15:30 draw
    // the same as 3:30.
    const double minutes = t.minute(), hours = (t.hour() % 12) + minutes / 60.0;
    const double ah = hours * M_PI / 6, am = minutes * M_PI / 30;
    p.setPen(QPen(QColor("#202020"), std::max(2.0, side * 0.07), Qt::SolidLine, Qt::RoundCap));
    // The black hour hand reaches half the radius. The red minute hand, drawn after it, reaches
    // 0.8 of the radius and lies over it. A centre dot covers where they meet.
    p.drawLine(o, o + QPointF(std::sin(ah), -std::cos(ah)) * r * 0.5);
    p.setPen(QPen(QColor("#c02020"), std::max(1.5, side * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, o + QPointF(std::sin(am), -std::cos(am)) * r * 0.8);
    p.setBrush(QColor("#202020"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(o, side * 0.04, side * 0.04);
}

// Road signs of France, drawn from a few parts: a red-rimmed triangle or circle, a blue disc or
// square, with a symbol inside.
void sign(DrawContext& c, Op op, const QRectF& box) {
    QPainter& p = c.painter;
    const QString base = str(op, "base", QStringLiteral("triangle"));
    // An unknown "symbol" is refused before anything is painted.
    if (op.contains(QStringLiteral("symbol")) && !draw::isSignSymbol(str(op, "symbol")))
        throw SceneError(QStringLiteral("no road sign symbol \"%1\"").arg(str(op, "symbol")));
    const double side = std::min(box.width(), box.height());
    QRectF sq(0, 0, side, side);
    sq.moveCenter(box.center());
    // post
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#909090"));
    // The post runs from the sign's centre down to the bottom of the whole box, under the face
    // drawn next. It is drawn only when "post" is true.
    if (op.value(QStringLiteral("post")).toBool(false))
        p.drawRect(QRectF(sq.center().x() - side * 0.04, sq.center().y(), side * 0.08, box.bottom() - sq.center().y()));
    // Default area for the symbol: the middle 56% of the square. Each base below may replace it,
    // or empty it to leave no room for an icon, symbol or text.
    QRectF inner = sq.adjusted(side * 0.22, side * 0.22, -side * 0.22, -side * 0.22);
    const double rim = side * 0.1;
    if (base == QLatin1String("triangle") || base == QLatin1String("yield")) {
        const bool down = base == QLatin1String("yield");
        QPolygonF tri = down ? QPolygonF{sq.topLeft(), sq.topRight(), QPointF(sq.center().x(), sq.bottom())}
                             : QPolygonF{QPointF(sq.center().x(), sq.top()), sq.bottomRight(), sq.bottomLeft()};
        p.setPen(QPen(QColor("#d02020"), rim, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        // Each corner is pulled 8% of its distance toward the centre so the thick red rim, a tenth
        // of the side, stays inside the square. The symbol area then goes in the wide part: low in
        // an upright triangle, high in a yield sign.
        p.drawPolygon(QPolygonF{tri[0] + (tri[0] - sq.center()) * -0.08, tri[1] + (tri[1] - sq.center()) * -0.08,
                                tri[2] + (tri[2] - sq.center()) * -0.08});
        inner = QRectF(sq.left() + side * 0.3, sq.top() + side * (down ? 0.15 : 0.42), side * 0.4, side * 0.38);
    } else if (base == QLatin1String("circle")) {
        p.setPen(QPen(QColor("#d02020"), rim));
        p.setBrush(Qt::white);
        // The circle is inset by half the rim width so the whole stroke fits within the square.
        p.drawEllipse(sq.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    } else if (base == QLatin1String("blue")) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor("#1f5fbf"));
        p.drawEllipse(sq.adjusted(1, 1, -1, -1));
    } else if (base == QLatin1String("square")) {
        p.setPen(QPen(Qt::white, 2));
        // Unlike other colours here, "fill" goes straight through QColor, and only the square base
        // reads it.
        p.setBrush(QColor(str(op, "fill", QStringLiteral("#1f5fbf"))));
        p.drawRoundedRect(sq.adjusted(1, 1, -1, -1), side * 0.08, side * 0.08);
        inner = sq.adjusted(side * 0.15, side * 0.15, -side * 0.15, -side * 0.15);
    } else if (base == QLatin1String("stop")) {
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            // Vertices start at 22.5° and step 45°, which gives flat top and bottom edges. The
            // symbol area is a wide, low band across the middle.
            const double a = (22.5 + 45 * i) * M_PI / 180;
            oct << sq.center() + QPointF(std::cos(a), std::sin(a)) * side / 2;
        }
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor("#d02020"));
        p.drawPolygon(oct);
        inner = sq.adjusted(side * 0.1, side * 0.3, -side * 0.1, -side * 0.3);
    } else if (base == QLatin1String("noentry")) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor("#d02020"));
        p.drawEllipse(sq.adjusted(1, 1, -1, -1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(sq.left() + side * 0.18, sq.center().y() - side * 0.08, side * 0.64, side * 0.16));
        // noentry, noparking, nostopping, diamond and end are complete in themselves. Their empty
        // symbol area skips any icon, symbol or text the op names.
        inner = QRectF();
    } else if (base == QLatin1String("noparking") || base == QLatin1String("nostopping")) {
        p.setPen(QPen(QColor("#d02020"), rim));
        p.setBrush(QColor("#1f5fbf"));
        p.drawEllipse(sq.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
        p.setPen(QPen(QColor("#d02020"), rim * 0.9));
        p.drawLine(sq.center() + QPointF(-side * 0.3, -side * 0.3), sq.center() + QPointF(side * 0.3, side * 0.3));
        if (base == QLatin1String("nostopping"))
            p.drawLine(sq.center() + QPointF(side * 0.3, -side * 0.3), sq.center() + QPointF(-side * 0.3, side * 0.3));
        inner = QRectF();
    } else if (base == QLatin1String("diamond")) {
        p.setPen(QPen(Qt::white, side * 0.06));
        p.setBrush(QColor("#f0c000"));
        p.drawPolygon(QPolygonF{QPointF(sq.center().x(), sq.top() + 2), QPointF(sq.right() - 2, sq.center().y()),
                                QPointF(sq.center().x(), sq.bottom() - 2), QPointF(sq.left() + 2, sq.center().y())});
        inner = QRectF();
    } else if (base == QLatin1String("end")) {
        p.setPen(QPen(QColor("#303030"), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(sq.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor("#303030"), side * 0.05));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(sq.center() + QPointF(-side * 0.3 + i * side * 0.08, side * 0.3 + i * side * 0.08),
                       sq.center() + QPointF(side * 0.3 + i * side * 0.08, -side * 0.3 + i * side * 0.08));
        inner = QRectF();
    }
    // Symbols default to white on the dark blue, square and stop faces, and to near-black
    // elsewhere. "color" overrides both.
    const QColor symbolColour =
        colour(op, "color",
               base == QLatin1String("blue") || base == QLatin1String("square") || base == QLatin1String("stop")
                   ? QColor(Qt::white)
                   : QColor("#202020"));
    // An icon and a symbol or text may both be drawn in the same area. A symbol takes precedence
    // over plain text and gets the "text" value passed to it.
    if (!inner.isEmpty() && op.contains(QStringLiteral("icon")))
        drawIcon(c, inner, str(op, "icon"), symbolColour, op.value(QStringLiteral("flip")).toBool(false));
    if (!inner.isEmpty() && op.contains(QStringLiteral("symbol"))) {
        draw::signSymbol(p, str(op, "symbol"), inner, symbolColour, str(op, "text"));
    } else if (!inner.isEmpty() && op.contains(QStringLiteral("text"))) {
        // The op is copied with "color" set to the chosen symbol colour, because text() reads its
        // pen from the op. The default size is 75% of the symbol area's height.
        QJsonObject t = op;
        t.insert(QStringLiteral("color"), symbolColour.name());
        text(p, inner, str(op, "text"), t, inner.height() * 0.75, symbolColour);
    }
    // The slash is drawn last, so it crosses whatever the sign already shows.
    if (op.value(QStringLiteral("slash")).toBool(false)) {
        p.setPen(QPen(QColor("#d02020"), side * 0.08));
        p.drawLine(sq.center() + QPointF(-side * 0.33, -side * 0.33), sq.center() + QPointF(side * 0.33, side * 0.33));
    }
}

// The corners are rounded by 12% of the width. Words default to half the card's height, in dark
// blue.
void card(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    p.setPen(QPen(colour(op, "line", QColor("#606060")), 2));
    p.setBrush(colour(op, "fill", Qt::white));
    p.drawRoundedRect(b, b.width() * 0.12, b.width() * 0.12);
    text(p, b, str(op, "text"), op, b.height() * 0.5, QColor("#203080"));
}

// Where a plain shape is drawn: its box, the square centred in it, the square's side and the
// colour, the pen and brush already set.
struct FormPlace {
    // `box` is the whole drawing box. `sq` is the largest square centred in it, which most forms
    // draw in.
    QRectF box, sq;
    // The side of `sq`, which solids use to scale their depth and shading offsets.
    double side;
    // The op's fill colour, kept so solids can derive lighter and darker faces from it.
    QColor fill;
};

// A box of the given height over width, as wide as fits `box`, centred in it.
QRectF flatBox(const QRectF& box, double ratio) {
    // `ratio` is height over width. A 100×40 box with ratio 0.55 would first be 100×55, which is
    // too tall, so it shrinks to about 72.7×40, then is centred.
    QRectF r(0, 0, box.width(), box.width() * ratio);
    if (r.height() > box.height()) r = QRectF(0, 0, box.height() / ratio, box.height());
    r.moveCenter(box.center());
    return r;
}

using FormPainter = void (*)(QPainter& p, const FormPlace& f);

// Every plain shape by its name: flat ones in the colour, solids shaded lighter on top and
// darker on the side away from the light.
const std::map<QString, FormPainter>& forms() {
    // Built once on first use. std::map keeps the entries sorted by name, so formNames() returns
    // them in alphabetical order. Flat forms use the brush form() set. Solids replace it with
    // shades of `fill`.
    static const std::map<QString, FormPainter> table = {
        {QStringLiteral("square"), [](QPainter& p, const FormPlace& f) { p.drawRect(f.sq); }},
        {QStringLiteral("circle"), [](QPainter& p, const FormPlace& f) { p.drawEllipse(f.sq); }},
        {QStringLiteral("triangle"),
         [](QPainter& p, const FormPlace& f) {
             p.drawPolygon(QPolygonF{QPointF(f.sq.center().x(), f.sq.top()), f.sq.bottomRight(), f.sq.bottomLeft()});
         }},
        {QStringLiteral("losange"),
         [](QPainter& p, const FormPlace& f) {
             const QRectF& sq = f.sq;
             p.drawPolygon(QPolygonF{QPointF(sq.center().x(), sq.top()), QPointF(sq.right(), sq.center().y()),
                                     QPointF(sq.center().x(), sq.bottom()), QPointF(sq.left(), sq.center().y())});
         }},
        {QStringLiteral("oval"), [](QPainter& p, const FormPlace& f) { p.drawEllipse(flatBox(f.box, 0.62)); }},
        {QStringLiteral("rectangle"), [](QPainter& p, const FormPlace& f) { p.drawRect(flatBox(f.box, 0.55)); }},
        {QStringLiteral("half"), [](QPainter& p, const FormPlace& f) { p.drawChord(f.sq, 0, 180 * 16); }},
        {QStringLiteral("sphere"),
         [](QPainter& p, const FormPlace& f) {
             // The highlight centre is shifted up and left by 15% of the side, with a radius of
             // 0.6 of the side. The ball is lit from the upper left and falls off to darker on the
             // far side.
             QRadialGradient g(f.sq.center() - QPointF(f.side * 0.15, f.side * 0.15), f.side * 0.6);
             g.setColorAt(0, f.fill.lighter(130));
             g.setColorAt(1, f.fill.darker(130));
             p.setBrush(g);
             p.drawEllipse(f.sq);
         }},
        {QStringLiteral("cube"),
         [](QPainter& p, const FormPlace& f) {
             // The depth `d` is a quarter of the side, and the front face is a square of side s =
             // side − d, starting d below the top. The top and right faces add d, so the cube
             // fills `sq` exactly: s + d = side both ways.
             const double d = f.side * 0.25, s = f.side - d;
             const QPointF a = f.sq.topLeft() + QPointF(0, d);
             p.setBrush(f.fill);
             p.drawRect(QRectF(a, QSizeF(s, s)));
             p.setBrush(f.fill.lighter(130));
             p.drawPolygon(QPolygonF{a, a + QPointF(d, -d), a + QPointF(s + d, -d), a + QPointF(s, 0)});
             p.setBrush(f.fill.darker(130));
             p.drawPolygon(
                 QPolygonF{a + QPointF(s, 0), a + QPointF(s + d, -d), a + QPointF(s + d, s - d), a + QPointF(s, s)});
         }},
        {QStringLiteral("pyramid"),
         [](QPainter& p, const FormPlace& f) {
             const QRectF& sq = f.sq;
             const QPointF top(sq.center().x(), sq.top());
             p.setBrush(f.fill);
             // The lit left face and the darker right face meet on a ridge that lands 10% of the
             // side right of centre. The right corner is raised 15% so the base reads as seen from
             // above.
             p.drawPolygon(QPolygonF{top, sq.bottomLeft(), QPointF(sq.center().x() + f.side * 0.1, sq.bottom())});
             p.setBrush(f.fill.darker(130));
             p.drawPolygon(QPolygonF{top, QPointF(sq.center().x() + f.side * 0.1, sq.bottom()),
                                     QPointF(sq.right(), sq.bottom() - f.side * 0.15)});
         }},
        {QStringLiteral("cylinder"),
         [](QPainter& p, const FormPlace& f) {
             const double side = f.side;
             // The body is inset 15% at each side and 10% at top and bottom. The darker bottom
             // ellipse is drawn before the lighter top one, each 20% of the side tall and centred
             // on an edge of the body.
             const QRectF body = f.sq.adjusted(side * 0.15, side * 0.1, -side * 0.15, -side * 0.1);
             p.setBrush(f.fill);
             p.drawRect(body);
             p.setBrush(f.fill.darker(130));
             p.drawEllipse(QRectF(body.left(), body.bottom() - side * 0.1, body.width(), side * 0.2));
             p.setBrush(f.fill.lighter(130));
             p.drawEllipse(QRectF(body.left(), body.top() - side * 0.1, body.width(), side * 0.2));
         }},
        {QStringLiteral("cone"),
         [](QPainter& p, const FormPlace& f) {
             const QRectF& sq = f.sq;
             const double side = f.side;
             // The base ellipse fills the bottom 20% of the square and is 80% wide. The triangle
             // ends on the ellipse's middle line, and the darker ellipse is drawn over its foot.
             const QRectF base(sq.left() + side * 0.1, sq.bottom() - side * 0.2, side * 0.8, side * 0.2);
             p.setBrush(f.fill);
             p.drawPolygon(QPolygonF{QPointF(sq.center().x(), sq.top()), QPointF(base.left(), base.center().y()),
                                     QPointF(base.right(), base.center().y())});
             p.setBrush(f.fill.darker(130));
             p.drawEllipse(base);
         }},
    };
    return table;
}

// The names come from the table itself, so the "form" choices offered at registration always match
// what form() can draw.
QStringList formNames() {
    QStringList names;
    for (const auto& [name, painter] : forms()) names << name;
    return names;
}

// A plain shape in a colour, by its "form".
void form(DrawContext& c, Op op, const QRectF& box) {
    QPainter& p = c.painter;
    const QString kind = str(op, "form", QStringLiteral("square"));
    const auto it = forms().find(kind);
    // An unknown name is refused before any paint.
    if (it == forms().end()) throw SceneError(QStringLiteral("unknown form \"%1\"").arg(kind));
    const QColor fill = colour(op, "fill", Qt::red);
    // The edge is a darker shade of the fill. Pure white gets a grey edge instead, since a darker
    // white would still be light. The fill defaults to red.
    p.setPen(QPen(fill == Qt::white ? QColor("#909090") : fill.darker(150), 2));
    p.setBrush(fill);
    const double side = std::min(box.width(), box.height());
    QRectF sq(0, 0, side, side);
    sq.moveCenter(box.center());
    it->second(p, FormPlace{box, sq, side, fill});
}

// A calendar page: month name on a coloured band, a big number under it.
void calendar(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    p.setPen(QPen(QColor("#808080"), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(b, 4, 4);
    // The coloured band takes the top 30% of the page, and both are rounded by 4 px.
    const QRectF band(b.left(), b.top(), b.width(), b.height() * 0.3);
    p.setBrush(colour(op, "band", QColor("#d04040")));
    p.drawRoundedRect(band, 4, 4);
    // The header is drawn from a copy of the op with "color" forced to white. A "color" in the op
    // therefore changes only the big number, which defaults to 45% of the page height.
    QJsonObject small = op;
    small.insert(QStringLiteral("color"), QStringLiteral("#ffffff"));
    text(p, band, str(op, "header"), small, band.height() * 0.6, Qt::white);
    text(p, QRectF(b.left(), band.bottom(), b.width(), b.height() - band.height()), str(op, "text"), op,
         b.height() * 0.45, QColor("#303030"));
}

// A shop front: wall, striped awning, window with goods, door.
void shopfront(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor wall = colour(op, "fill", QColor("#f0e0c0"));
    const QColor awning = colour(op, "awning", QColor("#d04040"));
    p.setPen(QPen(wall.darker(130), 1.5));
    p.setBrush(wall);
    p.drawRect(b);
    // The awning runs from 12% to 26% of the height and overhangs the wall by 3 px on each side.
    const QRectF aw(b.left() - 3, b.top() + b.height() * 0.12, b.width() + 6, b.height() * 0.14);
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(Qt::white) : awning);
        // Six stripes alternate between the awning colour and white. Each is half a pixel wider
        // than its share so no gap shows between neighbours.
        p.drawRect(QRectF(aw.left() + aw.width() * i / stripes, aw.top(), aw.width() / stripes + 0.5, aw.height()));
    }
    // The window starts 6% in from the left and 6 px under the awning, and takes 56% of the width
    // and 52% of the height.
    const QRectF win(b.left() + b.width() * 0.06, aw.bottom() + 6, b.width() * 0.56, b.height() * 0.52);
    p.setPen(QPen(QColor("#606060"), 2));
    p.setBrush(QColor("#dff3ff"));
    p.drawRect(win);
    const QJsonArray goods = op.value(QStringLiteral("goods")).toArray();
    for (int i = 0; i < goods.size(); ++i) {
        // The goods split the window width equally. Each icon has 2 px of space on either side and
        // sits from 25% to 95% of the window height. A missing icon name stops the build through
        // drawIcon().
        const double w = win.width() / goods.size();
        drawIcon(c, QRectF(win.left() + w * i + 2, win.top() + win.height() * 0.25, w - 4, win.height() * 0.7),
                 goods[i].toString());
    }
    // The door gets a fresh op holding only a fill, a darker shade of the awning colour, so its
    // knob keeps the door's own default. It stands 6% right of the window, is 26% wide and reaches
    // the bottom of the wall.
    QJsonObject doorOp;
    doorOp.insert(QStringLiteral("fill"), awning.darker(120).name());
    door(c, doorOp,
         QRectF(win.right() + b.width() * 0.06, aw.bottom() + 6, b.width() * 0.26, b.bottom() - aw.bottom() - 6));
}

// A weather panel: a sky of the weather's colour with its icons.
void weather(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, colour(op, "top", QColor("#7ec8f0")));
    g.setColorAt(1, colour(op, "bottom", QColor("#e0f4ff")));
    p.setPen(QPen(QColor("#808080"), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(b, 6, 6);
    const QJsonArray icons = op.value(QStringLiteral("icons")).toArray();
    // The panel is cut into equal columns, one per icon. Each icon is inset 4 px at the sides and
    // 6 px at top and bottom, and drawn in the default grey tint. An empty list leaves only the
    // sky.
    const int n = int(icons.size());
    for (int i = 0; i < n; ++i) {
        const QRectF cell(b.left() + b.width() * i / n, b.top(), b.width() / n, b.height());
        drawIcon(c, cell.adjusted(4, 6, -4, -6), icons[i].toString());
    }
}

void flag(DrawContext& c, Op op, const QRectF& b) {
    // The flag is read from "<flagFolder>/<code>.svg". A file that cannot be loaded leaves the
    // renderer invalid and stops the build with the code named.
    QSvgRenderer svg(c.flagFolder + QLatin1Char('/') + str(op, "code") + QStringLiteral(".svg"));
    if (!svg.isValid()) throw SceneError(QStringLiteral("no flag \"%1\" in flag-icons").arg(str(op, "code")));
    // The picture is scaled into the box. A thin grey frame is then drawn over its edge.
    svg.render(&c.painter, b);
    c.painter.setPen(QPen(QColor("#606060"), 1));
    c.painter.setBrush(Qt::NoBrush);
    c.painter.drawRect(b);
}

// The scene's map: sea, every country, with some countries in colours of their own.
void map(DrawContext& c, Op op, const QRectF& b) {
    // A map needs the scene's projection. Without it the drawing fails before anything is painted.
    if (!c.projection) throw SceneError(QStringLiteral("a \"map\" drawing needs the scene's \"map\""));
    QPainter& p = c.painter;
    // The sea fills the box before the clip is set, so it covers all of the box.
    p.fillRect(b, colour(op, "sea", QColor("#9fd3f0")));
    p.save();
    // Country paths reach far beyond the box, so they are clipped to it. The save and restore keep
    // that clip from reaching later drawings.
    p.setClipRect(b);
    const QJsonObject highlight = op.value(QStringLiteral("colors")).toObject();
    std::map<QString, QColor> given;
    // "colors" maps a country key to a colour string. These are passed on as colours chosen in
    // advance for those countries.
    for (auto it = highlight.begin(); it != highlight.end(); ++it) given[it.key()] = QColor(it.value().toString());
    const std::vector<MapCountry>& countries = c.atlas.countries();
    std::vector<size_t> shown;
    std::vector<QPainterPath> paths(countries.size());
    // Every country is projected. Only those whose bounds meet the box are listed in `shown`, and
    // only those are coloured and drawn, in the atlas order.
    for (size_t k = 0; k < countries.size(); ++k) {
        paths[k] = c.projection->path(countries[k]);
        if (paths[k].boundingRect().intersects(b)) shown.push_back(k);
    }
    // mapcolours::colour picks a fill for each shown country, given the fixed ones. fills.at()
    // throws std::out_of_range if a shown index has no entry.
    const std::map<size_t, QColor> fills = mapcolours::colour(c.atlas, shown, given);
    p.setPen(QPen(colour(op, "line", QColor("#6a6a5a")), num(op, "lineWidth", 0.8)));
    for (size_t k : shown) {
        p.setBrush(fills.at(k));
        p.drawPath(paths[k]);
    }
    p.restore();
}

}  // namespace

namespace draw {

// Each add() pairs a drawing's name with its function, the op keys it reads (some restricted to
// choices) and a one-line description. The macro lists the keys text() reads and is undefined at
// the end so it does not leak.
void registerBasicShapes(ShapeRegistry& r) {
    // What text() reads, for every drawing that writes words.
#define TEXT_KEYS "text", "font", "size", "bold", "color"
    r.add(QStringLiteral("rect"), rect, {"fill", "line", "lineWidth", "radius"},
          QStringLiteral("a rectangle, rounded by \"radius\""));
    r.add(QStringLiteral("ellipse"), ellipse, {"fill", "line", "lineWidth"},
          QStringLiteral("an ellipse filling its box"));
    r.add(QStringLiteral("poly"), poly, {"points", "relative", "fill", "line", "lineWidth"},
          QStringLiteral(
              "a filled polygon: \"points\" [x, y, ...] in pixels, or fractions of the box with \"relative\""));
    r.add(QStringLiteral("line"), line, {"points", "relative", "line", "lineWidth"},
          QStringLiteral("a line through \"points\" (as for poly), \"lineWidth\" pixels wide"));
    r.add(QStringLiteral("text"), label, {TEXT_KEYS, "align", "fill", "line", "lineWidth", "radius"},
          QStringLiteral("words in the box (\"align\" left, center or right), on a rectangle when \"fill\" is given"));
    r.add(QStringLiteral("gradient"), gradient, {"top", "bottom"},
          QStringLiteral("a sky: a gradient from \"top\" to \"bottom\""));
    r.add(QStringLiteral("tiles"), tiles, {"fill", "line", "cell", "cellHeight"}, QStringLiteral("wall tiles"));
    r.add(QStringLiteral("bricks"), bricks, {"fill", "line", "cell", "cellHeight"}, QStringLiteral("a brick wall"));
    r.add(QStringLiteral("boards"), boards, {"fill", "line", "cell", "vertical"},
          QStringLiteral("floor boards or wooden planks"));
    r.add(QStringLiteral("window"), window,
          {"frame", "night", "line", "panes", "blind", "curtains", "sill", "sillColor"},
          QStringLiteral("a window with panes, a blind, curtains and a sill"));
    r.add(QStringLiteral("door"), door, {"fill", "knob"}, QStringLiteral("a panelled door"));
    r.add(QStringLiteral("hills"), hills, {"count", "fill"}, QStringLiteral("rolling hills"));
    r.add(QStringLiteral("icon"), iconShape, {"icon", "color", "flip", "rotate"},
          QStringLiteral("an icon of the icon sets, turned by \"rotate\" degrees"));
    r.add(QStringLiteral("clock"), clockFace, {"time", "line", "fill"},
          QStringLiteral("a clock face showing \"time\" (h:mm)"));
    r.add(
        QStringLiteral("sign"), sign,
        {TEXT_KEYS,
         {"base", type::choice({"triangle", "yield", "circle", "blue", "square", "stop", "noentry", "noparking",
                                "nostopping", "diamond", "end"})},
         "post",
         "fill",
         "icon",
         "flip",
         "slash",
         {"symbol", type::choice(signSymbols())}},
        QStringLiteral("a French road sign: \"base\" triangle, yield, circle, blue, square, stop, noentry, noparking, "
                       "nostopping, diamond or end, with an icon, a \"symbol\" (DrawSignSymbols.h) or text"));
    r.add(QStringLiteral("card"), card, {TEXT_KEYS, "line", "fill"}, QStringLiteral("a rounded card with words"));
    // The "form" choices come from the table, but the description lists the names by hand, so it
    // must change with the table.
    r.add(QStringLiteral("form"), form, {{"form", type::choice(formNames())}, "fill"},
          QStringLiteral("a plain shape: \"form\" square, circle, triangle, oval, rectangle, losange, half, cube, "
                         "pyramid, cylinder, cone, sphere"));
    r.add(QStringLiteral("calendar"), calendar, {TEXT_KEYS, "band", "header"}, QStringLiteral("a calendar page"));
    r.add(QStringLiteral("shopfront"), shopfront, {"fill", "awning", "goods"},
          QStringLiteral("a shop front with an awning and \"goods\" (icons)"));
    r.add(QStringLiteral("weather"), weather, {"top", "bottom", "icons"},
          QStringLiteral("a sky panel with weather icons"));
    r.add(QStringLiteral("flag"), flag, {"code"}, QStringLiteral("a country's flag by its two-letter \"code\""));
    r.add(QStringLiteral("map"), map, {"sea", "colors", "line", "lineWidth"},
          QStringLiteral("the scene's map, some countries in their own \"colors\""));
#undef TEXT_KEYS
}

// Looks the drawing up by its "shape" name. An unknown name stops the build.
void shape(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    const QString name = op.value(QStringLiteral("shape")).toString();
    const ShapeInfo* info = registry().find(name);
    if (!info) throw SceneError(QStringLiteral("unknown drawing \"%1\"").arg(name));
    // "box" places the drawing on the page; "at" places it relative to the holder's box
    // ([left, top, width, height] as fractions).
    QRectF b = op.contains(QStringLiteral("box")) ? scene::readBox(op.value(QStringLiteral("box")), name) : box;
    if (op.contains(QStringLiteral("at"))) {
        const QRectF r = scene::readBox(op.value(QStringLiteral("at")), name);
        // "at" is taken as fractions of the holder's box and wins over "box". A holder box of
        // (100, 200, 400×300) with "at" [0.25, 0.5, 0.5, 0.25] gives (200, 350, 200×75).
        b = QRectF(box.left() + r.left() * box.width(), box.top() + r.top() * box.height(), r.width() * box.width(),
                   r.height() * box.height());
    }
    // The painter is given back as it came, also when the drawing stops on a fault.
    struct Saved {
        // Saves on construction and restores on destruction. A SceneError thrown mid-drawing still
        // hands back the painter's pen, brush, transform, clip and opacity, so the next drawing
        // starts clean.
        QPainter& p;
        explicit Saved(QPainter& painter) : p(painter) { p.save(); }
        ~Saved() { p.restore(); }
    } saved(ctx.painter);
    // Antialiasing and opacity are set after the save, so they last only for this drawing.
    ctx.painter.setRenderHint(QPainter::Antialiasing);
    if (op.contains(QStringLiteral("opacity"))) ctx.painter.setOpacity(op.value(QStringLiteral("opacity")).toDouble());
    info->draw(ctx, op, b);
}

void shapes(DrawContext& ctx, const QJsonValue& ops, const QRectF& box) {
    // A single op object is drawn alone. An array is drawn in its order, so later ops are painted
    // over earlier ones. Any other value reads as an empty array and draws nothing.
    if (ops.isObject()) {
        shape(ctx, ops.toObject(), box);
        return;
    }
    for (const QJsonValue& v : ops.toArray()) shape(ctx, v.toObject(), box);
}

}  // namespace draw
