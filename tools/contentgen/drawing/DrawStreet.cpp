// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawStreet.h"
#include "drawing/DrawOps.h"
#include "drawing/Lettering.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>
#include <map>

namespace {

using drawop::colour;
using drawop::num;
using drawop::Op;

// Glass fills the window panes of every vehicle and of the flats; Tyre, Hub and Dark are the three
// discs of a wheel, and Dark also paints bumpers, chassis and the tow bar.
const QColor Glass("#a8dcf5");
const QColor Tyre("#2e2e38");
const QColor Hub("#c8c8d0");
const QColor Dark("#3c3c44");

using drawop::Frame;

// Sets the style for a solid body: the brush in `c` and an outline in the same colour made darker
// by Qt's percent factor 135. Round caps and joins keep sharp polygon corners from spiking.
// Callers call it before each body and then change pen and brush for glass and lamps.
void fill(QPainter& p, const QColor& c, double line = 1.2) {
    p.setPen(QPen(c.darker(135), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
}

// A wheel touching the bottom of the box, its centre at fraction fx from the front.
void wheel(QPainter& p, const Frame& f, double fx, double radiusOfHeight, double lift = 0) {
    // Three discs are drawn from largest to smallest (tyre, hub at half the radius, cap at 0.15)
    // so each covers the middle of the one before. The centre sits r above the bottom, so with
    // lift 0 the tyre just touches it; a positive lift raises the wheel by that share of the
    // height.
    const double r = radiusOfHeight * f.b.height();
    const QPointF c(f.x(fx), f.b.bottom() - r - lift * f.b.height());
    p.setPen(QPen(QColor("#18181e"), 1));
    p.setBrush(Tyre);
    p.drawEllipse(c, r, r);
    p.setBrush(Hub);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(Dark);
    p.drawEllipse(c, r * 0.15, r * 0.15);
}

// Writes a name along a vehicle's side in bold, centred in `box`. An empty text draws nothing, so
// a vehicle without "text" stays plain.
void sideText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour) {
    if (text.isEmpty()) return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // As large as fits the box both ways, and no smaller than 5 pixels.
    font.setPixelSize(std::max(5, int(box.height() * 0.75)));
    // Starts at three quarters of the box height and steps down one pixel at a time, rebuilding
    // the metrics after each change, until both the advance and the line height fit. It stops at 5
    // pixels even if the text still overflows, and is then drawn at that size.
    for (QFontMetricsF m(font);
         font.pixelSize() > 5 && (m.horizontalAdvance(text) > box.width() || m.height() > box.height());
         m = QFontMetricsF(font))
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(colour);
    lettering::draw(p, box, Qt::AlignCenter, text);
}

// Front lamps are pale yellow and rear lamps red; each vehicle passes true for the lamp at its
// nose and false for the one at its tail.
void headlight(QPainter& p, const QRectF& r, bool front) {
    p.setPen(Qt::NoPen);
    p.setBrush(front ? QColor("#ffe680") : QColor("#e03030"));
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Draw order matters: body, then the two panes over it, lamps, bumpers, and the wheels last so
// they cover the lower edge of the body.
void car(QPainter& p, const Frame& f, const QColor& body) {
    fill(p, body);
    QPainterPath path;
    path.addPolygon(f.poly({0.01, 0.5,  0.04, 0.42, 0.22, 0.38, 0.32, 0.1,  0.7,  0.1,
                            0.82, 0.38, 0.97, 0.42, 0.99, 0.55, 0.99, 0.78, 0.01, 0.78}));
    // Closing the subpath joins the last point to the first, so the outline is stroked across the
    // nose as well.
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(Glass);
    p.setPen(QPen(body.darker(135), 1));
    // The two panes leave a narrow gap between 0.49 and 0.52 where the body colour shows through
    // as the door pillar.
    p.drawPolygon(f.poly({0.25, 0.38, 0.34, 0.16, 0.49, 0.16, 0.49, 0.38}));
    p.drawPolygon(f.poly({0.52, 0.38, 0.52, 0.16, 0.68, 0.16, 0.78, 0.38}));
    headlight(p, f.r(0.01, 0.46, 0.04, 0.1), true);
    headlight(p, f.r(0.955, 0.46, 0.035, 0.1), false);
    p.setBrush(Dark);
    p.drawRect(f.r(0.0, 0.68, 0.06, 0.1));
    p.drawRect(f.r(0.94, 0.68, 0.06, 0.1));
    wheel(p, f, 0.2, 0.2);
    wheel(p, f, 0.8, 0.2);
}

// Van and ambulance share a body: bonnet, sloping windscreen, a tall box behind.
void van(QPainter& p, const Frame& f, const QColor& body, bool ambulance, const QString& text) {
    // With `ambulance` set, a green stripe, a red cross and a blue roof light are added and the
    // text moves below the stripe; otherwise the text goes on the upper panel of the box.
    fill(p, body);
    QPainterPath path;
    path.addPolygon(f.poly({0.0, 0.52, 0.02, 0.44, 0.15, 0.4, 0.25, 0.08, 0.99, 0.06, 0.995, 0.84, 0.0, 0.84}));
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(Glass);
    p.setPen(QPen(body.darker(140), 1));
    p.drawPolygon(f.poly({0.165, 0.38, 0.245, 0.14, 0.31, 0.14, 0.31, 0.38}));
    // Two upright lines mark the edge of the sliding door behind the cab and the rear doors.
    p.drawLine(f.p(0.33, 0.1), f.p(0.33, 0.84));
    p.drawLine(f.p(0.95, 0.1), f.p(0.95, 0.84));
    if (ambulance) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#2a9a4a"));
        p.drawRect(f.r(0.0, 0.58, 0.995, 0.08));
        p.setBrush(QColor("#e03030"));
        // The cross is fitted into the largest square centred in this area, so its arms stay equal
        // whatever the box's proportions. Each bar is 0.32 of the square's side and starts 0.34
        // in, which centres it since 0.34 + 0.32 + 0.34 = 1.
        const QRectF cross = f.r(0.56, 0.14, 0.2, 0.38);
        const double side = std::min(cross.width(), cross.height());
        QRectF sq(0, 0, side, side);
        sq.moveCenter(cross.center());
        p.drawRect(QRectF(sq.left() + side * 0.34, sq.top(), side * 0.32, side));
        p.drawRect(QRectF(sq.left(), sq.top() + side * 0.34, side, side * 0.32));
        p.setBrush(QColor("#3060f0"));
        p.drawRoundedRect(f.r(0.3, -0.04, 0.08, 0.1), 2, 2);
        // Between the wheels, under the green stripe.
        sideText(p, f.r(0.25, 0.67, 0.47, 0.13), text, QColor("#205a30"));
    } else {
        // The letter colour follows the body's HSL lightness out of 255: above 140 it is dark
        // grey, otherwise white. The default yellow #f2c230 has lightness (242 + 48) / 2 = 145, so
        // it gets dark grey letters.
        sideText(p, f.r(0.38, 0.28, 0.52, 0.2), text, body.lightness() > 140 ? QColor("#303030") : QColor(Qt::white));
    }
    headlight(p, f.r(0.005, 0.47, 0.035, 0.1), true);
    headlight(p, f.r(0.96, 0.5, 0.03, 0.12), false);
    p.setBrush(Dark);
    p.drawRect(f.r(0.0, 0.72, 0.07, 0.12));
    p.drawRect(f.r(0.95, 0.74, 0.05, 0.1));
    wheel(p, f, 0.17, 0.17);
    wheel(p, f, 0.8, 0.17);
}

// The ladder is drawn first so the cab and body painted after it cover any part that overlaps
// them; only the rails and rungs above them stay visible.
void fireEngine(QPainter& p, const Frame& f, const QColor& body) {
    // ladder on the roof, behind the cab
    p.setPen(QPen(QColor("#909098"), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(f.p(0.22, 0.08), f.p(1.0, 0.08));
    p.drawLine(f.p(0.22, 0.16), f.p(1.0, 0.16));
    for (double x = 0.25; x < 1.0; x += 0.05) p.drawLine(f.p(x, 0.08), f.p(x, 0.16));
    fill(p, body);
    QPainterPath cab;
    cab.addPolygon(f.poly({0.0, 0.4, 0.03, 0.2, 0.08, 0.17, 0.31, 0.17, 0.31, 0.85, 0.0, 0.85}));
    cab.closeSubpath();
    p.drawPath(cab);
    // The body box is a separate rectangle in the same fill, starting at 0.31 where the cab ends,
    // so the two read as one vehicle with a seam.
    p.drawRect(f.r(0.31, 0.2, 0.685, 0.65));
    p.setBrush(Glass);
    p.setPen(QPen(body.darker(140), 1));
    p.drawPolygon(f.poly({0.035, 0.42, 0.05, 0.24, 0.15, 0.24, 0.15, 0.42}));
    p.drawRect(f.r(0.17, 0.24, 0.11, 0.18));
    // lockers and a white band
    p.setPen(QPen(body.darker(150), 1));
    // Locker seams are spaced 0.135 apart across the body, in a darker shade of the body colour.
    for (double x = 0.45; x < 0.99; x += 0.135) p.drawLine(f.p(x, 0.24), f.p(x, 0.56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f4f4f4"));
    p.drawRect(f.r(0.0, 0.58, 0.995, 0.07));
    p.setBrush(QColor("#3060f0"));
    p.drawRoundedRect(f.r(0.1, 0.09, 0.1, 0.08), 2, 2);
    headlight(p, f.r(0.005, 0.48, 0.03, 0.08), true);
    headlight(p, f.r(0.97, 0.5, 0.025, 0.1), false);
    p.setBrush(Dark);
    p.drawRect(f.r(0.0, 0.74, 0.06, 0.11));
    wheel(p, f, 0.15, 0.16);
    wheel(p, f, 0.8, 0.16);
}

void lorry(QPainter& p, const Frame& f, const QColor& body, const QColor& cabColour, const QString& text) {
    // The chassis strip goes first so the cargo box and cab drawn over it leave only its lower
    // part showing as the frame between the wheels.
    p.setPen(Qt::NoPen);
    p.setBrush(Dark);
    p.drawRect(f.r(0.04, 0.73, 0.95, 0.08));
    fill(p, body);
    p.drawRect(f.r(0.27, 0.02, 0.725, 0.71));
    p.setPen(Qt::NoPen);
    p.setBrush(cabColour);
    // The stripe and the lettering reuse the cab colour, so a scene's "cab" key recolours them
    // together with the cab.
    p.drawRect(f.r(0.27, 0.56, 0.725, 0.06));
    sideText(p, f.r(0.32, 0.18, 0.62, 0.26), text, cabColour.darker(120));
    // cab with its wind deflector
    fill(p, cabColour);
    // The wind deflector is drawn before the cab so the cab's outline covers its base.
    p.drawPolygon(f.poly({0.1, 0.16, 0.245, 0.04, 0.245, 0.16}));
    QPainterPath cab;
    cab.addPolygon(f.poly({0.01, 0.32, 0.03, 0.16, 0.245, 0.16, 0.245, 0.82, 0.01, 0.82}));
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(Glass);
    p.setPen(QPen(cabColour.darker(140), 1));
    p.drawPolygon(f.poly({0.025, 0.42, 0.04, 0.22, 0.13, 0.22, 0.13, 0.42}));
    p.drawRect(f.r(0.145, 0.22, 0.085, 0.2));
    p.drawLine(f.p(0.135, 0.22), f.p(0.135, 0.7));
    headlight(p, f.r(0.01, 0.52, 0.02, 0.08), true);
    headlight(p, f.r(0.975, 0.6, 0.02, 0.08), false);
    p.setBrush(Dark);
    p.drawRect(f.r(0.0, 0.66, 0.04, 0.14));
    // Two pairs of wheels, front and rear, all with radius 0.13 of the height.
    for (double x : {0.1, 0.22, 0.76, 0.88}) wheel(p, f, x, 0.13);
}

void caravan(QPainter& p, const Frame& f, const QColor& body) {
    // The tow bar is two dark lines forming a V from the front, drawn before the shell so the
    // shell covers their rear ends.
    p.setPen(QPen(Dark, 2));
    p.drawLine(f.p(0.0, 0.78), f.p(0.13, 0.7));
    p.drawLine(f.p(0.0, 0.78), f.p(0.13, 0.78));
    fill(p, body);
    const QRectF shell = f.r(0.12, 0.04, 0.87, 0.78);
    p.drawRoundedRect(shell, shell.height() * 0.25, shell.height() * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3a8ad0"));
    p.drawRect(f.r(0.12, 0.52, 0.87, 0.07));
    p.setBrush(Glass);
    p.setPen(QPen(body.darker(150), 1));
    p.drawRoundedRect(f.r(0.2, 0.18, 0.26, 0.24), 2, 2);
    p.drawRoundedRect(f.r(0.76, 0.18, 0.16, 0.24), 2, 2);
    p.setBrush(body.darker(108));
    p.drawRect(f.r(0.54, 0.16, 0.15, 0.6));
    // A single axle, set under the door at 0.54 to 0.69.
    wheel(p, f, 0.62, 0.15);
}

}  // namespace

namespace draw {

namespace {

using VehiclePainter = void (*)(QPainter& p, const Frame& f, Op op, const QString& text);

// Every vehicle by its "kind", each in its usual colour unless the scene gives "fill".
const std::map<QString, VehiclePainter>& vehicles() {
    // A function-local static, so the table is built once on first use and shared by vehicle() and
    // vehicleKinds(). std::map keeps the keys sorted, so kinds are listed alphabetically.
    static const std::map<QString, VehiclePainter> table = {
        {QStringLiteral("car"),
         [](QPainter& p, const Frame& f, Op op, const QString&) { car(p, f, colour(op, "fill", QColor("#e04040"))); }},
        {QStringLiteral("van"),
         [](QPainter& p, const Frame& f, Op op, const QString& text) {
             // Only van, ambulance and lorry pass the side text on; car, fire engine and caravan
             // ignore "text". The lorry also reads "cab" for its second colour.
             van(p, f, colour(op, "fill", QColor("#f2c230")), false, text);
         }},
        {QStringLiteral("ambulance"),
         [](QPainter& p, const Frame& f, Op op, const QString& text) {
             van(p, f, colour(op, "fill", QColor("#f8f8f8")), true, text);
         }},
        {QStringLiteral("fire"), [](QPainter& p, const Frame& f, Op op,
                                    const QString&) { fireEngine(p, f, colour(op, "fill", QColor("#d82a20"))); }},
        {QStringLiteral("lorry"),
         [](QPainter& p, const Frame& f, Op op, const QString& text) {
             lorry(p, f, colour(op, "fill", QColor("#eef2f6")), colour(op, "cab", QColor("#2f6fc0")), text);
         }},
        {QStringLiteral("caravan"), [](QPainter& p, const Frame& f, Op op,
                                       const QString&) { caravan(p, f, colour(op, "fill", QColor("#f6f0e0"))); }},
    };
    return table;
}

// The names collected here are the choices allowed for a vehicle's "kind" when the shape is
// registered below.
QStringList vehicleKinds() {
    QStringList names;
    for (const auto& [name, painter] : vehicles()) names << name;
    return names;
}

}  // namespace

// "kind" defaults to "car" and "flip" to false. An unknown kind throws SceneError naming it
// instead of drawing nothing.
void vehicle(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    const Frame f{box, op.value(QStringLiteral("flip")).toBool(false)};
    const QString kind = op.value(QStringLiteral("kind")).toString(QStringLiteral("car"));
    const auto it = vehicles().find(kind);
    if (it == vehicles().end()) throw SceneError(QStringLiteral("unknown vehicle \"%1\"").arg(kind));
    it->second(ctx.painter, f, op, op.value(QStringLiteral("text")).toString());
}

void pram(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    QPainter& p = ctx.painter;
    // Drawn facing left with the handle at the back: a pram pushed from the left faces right.
    const Frame f{box, !op.value(QStringLiteral("flip")).toBool(false)};
    const QColor body = colour(op, "fill", QColor("#3f74c4"));
    // The far wheel is drawn first, smaller (0.14 against 0.17) and lifted by 0.05, so the tub and
    // the near wheels drawn later cover it and it reads as further away.
    wheel(p, f, 0.56, 0.14, 0.05);
    // The frame lines are 3.5% of the box height but never thinner than 1.5 pixels: a 40-pixel box
    // gets 1.5, a 100-pixel box 3.5.
    p.setPen(QPen(QColor("#707078"), std::max(1.5, box.height() * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.p(0.35, 0.62), f.p(0.2, 0.83));
    p.drawLine(f.p(0.62, 0.62), f.p(0.72, 0.83));
    p.drawLine(f.p(0.7, 0.4), f.p(0.98, 0.02));
    p.drawLine(f.p(0.94, 0.02), f.p(1.0, 0.04));
    fill(p, body);
    QPainterPath tub;
    // The tub runs along a straight top edge from a to b, then two cubic curves sweep down to its
    // lowest point and back up to a.
    const QPointF a = f.p(0.12, 0.3), b = f.p(0.78, 0.3);
    tub.moveTo(a);
    tub.lineTo(b);
    tub.cubicTo(f.p(0.78, 0.6), f.p(0.62, 0.68), f.p(0.45, 0.68));
    tub.cubicTo(f.p(0.25, 0.68), f.p(0.12, 0.6), a);
    p.drawPath(tub);
    // the hood over the baby's head
    p.setBrush(body.darker(125));
    QPainterPath hood;
    hood.moveTo(f.p(0.45, 0.32));
    hood.lineTo(f.p(0.76, 0.32));
    hood.cubicTo(f.p(0.76, 0.05), f.p(0.6, 0.0), f.p(0.45, 0.02));
    hood.closeSubpath();
    p.drawPath(hood);
    p.setPen(QPen(body.lighter(150), 1.2));
    p.drawLine(f.p(0.14, 0.42), f.p(0.76, 0.42));
    wheel(p, f, 0.2, 0.17);
    wheel(p, f, 0.72, 0.17);
}

void swings(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor frame = colour(op, "fill", QColor("#c8402e"));
    // The frame line is 3.5% of the width with a floor of 3 pixels: a 200-pixel box gets 7.
    const double w = std::max(3.0, b.width() * 0.035);
    p.setPen(QPen(frame, w, Qt::SolidLine, Qt::RoundCap));
    // The beam is lowered by w so that half its 1.2w stroke, 0.6w, stays inside the box.
    const double top = b.top() + w;
    // Each end is an A: an apex at 0.08 or 0.92 of the width with legs splaying 0.08 of the width
    // either way, so the outer legs end exactly on the box's side edges.
    for (double side : {0.08, 0.92}) {
        const double x = b.left() + side * b.width();
        p.drawLine(QPointF(x, top), QPointF(x - b.width() * 0.08, b.bottom()));
        p.drawLine(QPointF(x, top), QPointF(x + b.width() * 0.08, b.bottom()));
    }
    p.setPen(QPen(frame.darker(120), w * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(b.left() + b.width() * 0.03, top), QPointF(b.right() - b.width() * 0.03, top));
    // "count" is truncated to an int and held to at least one seat.
    const int n = std::max(1, int(num(op, "count", 2)));
    const double seatW = b.width() * 0.16;
    for (int i = 0; i < n; ++i) {
        // Seats share the middle 60% of the width evenly. With n = 2 their centres are at 0.35 and
        // 0.65 of the width.
        const double cx = b.left() + b.width() * (0.2 + 0.6 * (i + 0.5) / n);
        // Even seats hang at 0.74 and odd ones at 0.7 of the height, and are blue and yellow, so
        // neighbours look apart.
        const double seatY = b.top() + b.height() * (i % 2 ? 0.7 : 0.74);
        p.setPen(QPen(QColor("#707070"), 1.2));
        // The ropes sit 2 pixels inside each end of the seat.
        p.drawLine(QPointF(cx - seatW / 2 + 2, top), QPointF(cx - seatW / 2 + 2, seatY));
        p.drawLine(QPointF(cx + seatW / 2 - 2, top), QPointF(cx + seatW / 2 - 2, seatY));
        p.setPen(QPen(QColor("#303030"), 1));
        p.setBrush(QColor(i % 2 ? "#f0c030" : "#3a80d0"));
        p.drawRoundedRect(QRectF(cx - seatW / 2, seatY, seatW, std::max(3.0, b.height() * 0.05)), 1.5, 1.5);
    }
}

void steps(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const bool flip = op.value(QStringLiteral("flip")).toBool(false);
    const int n = std::max(1, int(num(op, "count", 6)));
    const QColor stone = colour(op, "fill", QColor("#c8b8a0"));
    // Each of the n steps is width/n wide and height/n high: six steps in a 120 by 60 box are 20
    // by 10 each.
    const double w = b.width() / n, h = b.height() / n;
    // Mirrors x about the box's centre when flipped, so the flight climbs to the left instead of
    // the right.
    auto X = [&](double x) { return flip ? b.right() - (x - b.left()) : x; };
    QPolygonF profile;
    profile << QPointF(X(b.left()), b.bottom());
    for (int i = 0; i < n; ++i) {
        profile << QPointF(X(b.left() + i * w), b.bottom() - (i + 1) * h);
        profile << QPointF(X(b.left() + (i + 1) * w), b.bottom() - (i + 1) * h);
    }
    profile << QPointF(X(b.right()), b.bottom());
    p.setPen(QPen(stone.darker(140), 1));
    p.setBrush(stone.darker(112));
    p.drawPolygon(profile);
    // the tread of each step, lit from above
    p.setPen(Qt::NoPen);
    p.setBrush(stone.lighter(112));
    for (int i = 0; i < n; ++i) {
        const double y = b.bottom() - (i + 1) * h;
        const double l = X(b.left() + i * w), r = X(b.left() + (i + 1) * w);
        // Mirroring swaps l and r, hence min and abs. The tread is 30% of a step's height but at
        // least 2 pixels.
        p.drawRect(QRectF(std::min(l, r), y, std::abs(r - l), std::max(2.0, h * 0.3)));
    }
}

void streetLamp(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const bool flip = op.value(QStringLiteral("flip")).toBool(false);
    const QColor metal = colour(op, "fill", QColor("#3a4a44"));
    // The post is 14% of the width, with a floor of 3 pixels; the base plate drawn below it is 1.8
    // times that.
    const double pw = std::max(3.0, b.width() * 0.14);
    // The post stands 0.2 of the width in from the left, or from the right when flipped, so the
    // arm has room to reach across.
    const double px = flip ? b.right() - b.width() * 0.2 : b.left() + b.width() * 0.2;
    const double head = b.width() * 0.7;
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRect(QRectF(px - pw * 0.9, b.bottom() - b.height() * 0.06, pw * 1.8, b.height() * 0.06));
    p.drawRect(QRectF(px - pw / 2, b.top() + b.height() * 0.04, pw, b.height() * 0.96));
    // curved arm
    QPainterPath arm;
    // The sign of dir turns the arm's end and the lantern's offset to the other side of the post.
    const double dir = flip ? -1 : 1;
    arm.moveTo(px, b.top() + b.height() * 0.1);
    arm.quadTo(QPointF(px, b.top()), QPointF(px + dir * b.width() * 0.5, b.top() + b.height() * 0.02));
    p.setPen(QPen(metal, pw * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arm);
    // lantern hanging from the arm
    const double lx = px + dir * b.width() * 0.62;
    const double lt = b.top() + b.height() * 0.025;
    const double lh = std::max(6.0, head * 0.6);
    p.setPen(QPen(metal, 1));
    p.setBrush(metal);
    p.drawPolygon(QPolygonF{QPointF(lx - head * 0.45, lt + lh * 0.25), QPointF(lx + head * 0.45, lt + lh * 0.25),
                            QPointF(lx, lt)});
    p.setBrush(QColor("#fff1a0"));
    p.drawPolygon(QPolygonF{QPointF(lx - head * 0.32, lt + lh * 0.25), QPointF(lx + head * 0.32, lt + lh * 0.25),
                            QPointF(lx + head * 0.2, lt + lh), QPointF(lx - head * 0.2, lt + lh)});
}

void flats(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor wall = colour(op, "fill", QColor("#e8d2b0"));
    const int rows = std::max(1, int(num(op, "rows", 6)));
    const int cols = std::max(1, int(num(op, "cols", 3)));
    fill(p, wall);
    p.drawRect(b);
    p.setBrush(wall.darker(125));
    // The cornice overhangs the wall by 3 pixels on each side and stands 4 pixels above its top.
    p.drawRect(QRectF(b.left() - 3, b.top() - 4, b.width() + 6, 6));
    // The ground floor gets height/(rows + 1.2); with 6 rows that is 1/7.2 of the height. The
    // rest, minus a 6-pixel strip under the cornice, is shared equally by the rows.
    const double groundH = b.height() / (rows + 1.2);
    const double rowH = (b.height() - groundH - 6) / rows;
    const double colW = b.width() / cols;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRectF cell(b.left() + c * colW, b.top() + 6 + r * rowH, colW, rowH);
            const QRectF win = cell.adjusted(colW * 0.2, rowH * 0.18, -colW * 0.2, -rowH * 0.22);
            p.setPen(QPen(QColor("#ffffff"), 1.5));
            p.setBrush(Glass);
            p.drawRect(win);
            p.setPen(QPen(QColor("#ffffff"), 1));
            p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
            // "balconies" defaults to true and adds railings only to even columns; with three
            // columns the first and third get them.
            if (op.value(QStringLiteral("balconies")).toBool(true) && c % 2 == 0) {
                const QRectF rail(win.left() - 3, win.bottom() - win.height() * 0.35, win.width() + 6,
                                  win.height() * 0.35 + 3);
                p.setPen(QPen(QColor("#606870"), 1));
                p.setBrush(QColor(wall.darker(115)));
                p.drawRect(QRectF(rail.left(), rail.bottom() - 2, rail.width(), 3));
                // Balusters stand every 4 pixels along the rail.
                for (double x = rail.left(); x <= rail.right(); x += 4)
                    p.drawLine(QPointF(x, rail.top()), QPointF(x, rail.bottom()));
                p.drawLine(rail.topLeft(), rail.topRight());
            }
        }
    }
    // ground floor: an entrance under a small canopy
    const QRectF ground(b.left(), b.bottom() - groundH, b.width(), groundH);
    // The door is 0.28 of the width, centred, filling the lower three quarters of the ground
    // floor; the canopy above it is a 4-pixel strip overhanging by 4 pixels on each side.
    const QRectF doorBox(ground.center().x() - b.width() * 0.14, ground.top() + groundH * 0.25, b.width() * 0.28,
                         groundH * 0.75);
    p.setPen(QPen(QColor("#505860"), 1.5));
    p.setBrush(QColor("#7a5a3a"));
    p.drawRect(doorBox);
    p.setBrush(Glass);
    p.drawRect(doorBox.adjusted(doorBox.width() * 0.2, doorBox.height() * 0.12, -doorBox.width() * 0.2,
                                -doorBox.height() * 0.45));
    p.setBrush(QColor("#606870"));
    p.drawRect(QRectF(doorBox.left() - 4, doorBox.top() - 4, doorBox.width() + 8, 4));
}

void trafficLight(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QString lit = op.value(QStringLiteral("lit")).toString(QStringLiteral("red"));
    static const QStringList order = {QStringLiteral("red"), QStringLiteral("amber"), QStringLiteral("green")};
    // "lit" defaults to "red"; any other name than the three in order throws instead of leaving
    // every lamp dark.
    if (!order.contains(lit))
        throw SceneError(QStringLiteral("a traffic light is lit red, amber or green, not \"%1\"").arg(lit));
    // Each lamp lit, and the same lamp switched off: a dull glass that still shows its colour.
    const QColor on[] = {QColor("#ff2a1a"), QColor("#ffb000"), QColor("#22d05a")};
    const QColor off[] = {QColor("#5a2a28"), QColor("#5a4a22"), QColor("#234a30")};
    const QColor housing = colour(op, "fill", QColor("#2c2f36"));
    p.setPen(QPen(housing.darker(150), 1));
    p.setBrush(housing);
    const double corner = b.width() * 0.22;
    p.drawRoundedRect(b, corner, corner);
    const double step = b.height() / 3.0;
    // The radius is limited by the width and by the height of each third: a 30 by 90 box gives
    // step 30 and r = min(10.2, 10.8) = 10.2.
    const double r = std::min(b.width() * 0.34, step * 0.36);
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(b.center().x(), b.top() + step * (i + 0.5));
        const bool shining = order[i] == lit;
        // The glow is drawn before the lamp, at 1.3 r with alpha 90, so the lamp covers its middle
        // and only a faint ring shows round it.
        if (shining) {  // the glow round a lit lamp
            QColor glow = on[i];
            glow.setAlpha(90);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(centre, r * 1.3, r * 1.3);
        }
        p.setPen(QPen(QColor("#15171b"), std::max(1.0, r * 0.15)));
        p.setBrush(shining ? on[i] : off[i]);
        p.drawEllipse(centre, r, r);
        if (shining) {  // a highlight on the lit glass
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(centre + QPointF(-r * 0.35, -r * 0.35), r * 0.28, r * 0.22);
        }
    }
}

// Registers seven shapes, each with the keys its drawing function reads and a description. A
// vehicle's "kind" may only be one of the names in its table.
void registerStreetShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("vehicle"), vehicle, {{"kind", type::choice(vehicleKinds())}, "flip", "fill", "cab", "text"},
          QStringLiteral("a car, van, ambulance, fire engine, lorry or caravan seen from the side"));
    r.add(QStringLiteral("pram"), pram, {"flip", "fill"}, QStringLiteral("a pram"));
    r.add(QStringLiteral("swings"), swings, {"fill", "count"}, QStringLiteral("an A-frame with swings"));
    r.add(QStringLiteral("steps"), steps, {"flip", "count", "fill"}, QStringLiteral("a flight of steps"));
    r.add(QStringLiteral("streetlamp"), streetLamp, {"flip", "fill"}, QStringLiteral("a street lamp"));
    r.add(QStringLiteral("trafficlight"), trafficLight, {"lit", "fill"},
          QStringLiteral("traffic lights with one lamp lit"));
    r.add(QStringLiteral("flats"), flats, {"fill", "rows", "cols", "balconies"}, QStringLiteral("a block of flats"));
}

}  // namespace draw
