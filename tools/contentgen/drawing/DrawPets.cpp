// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawPets.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::Op;

// Reads the "front" key and gives false when it is missing or not a boolean. A cage or hutch draws
// only its back parts when false, and only its wire when true, so one call can go under an animal
// and another over it.
bool front(Op op) { return op.value(QStringLiteral("front")).toBool(false); }

// Upright bars across a rectangle, every `step` pixels.
void bars(QPainter& p, const QRectF& r, double step) {
    // The 0.1 slack keeps the last bar when the width is an exact multiple of `step` but the sum
    // drifts under it. For example, a width of 36 with step 9 gives five bars, at offsets 0, 9,
    // 18, 27 and 36. Any other width leaves the last bar short of the right edge.
    for (double x = r.left(); x <= r.right() + 0.1; x += step) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

// The pass without "front" draws the hanging ring, the perch and the tray. The front pass draws
// the upright wires, the dome's outline and a band across the cage.
void birdCage(QPainter& p, Op op, const QRectF& b) {
    const QColor wire = colour(op, "line", QColor("#c09030"));
    // Both passes use this tray, the bottom tenth of the box. The front pass's wires stop at its
    // top.
    const QRectF tray(b.left(), b.bottom() - b.height() * 0.1, b.width(), b.height() * 0.1);
    const double domeTop = b.top() + b.height() * 0.08;
    const QRectF dome(b.left() + 2, domeTop, b.width() - 4, b.height() * 0.5);
    const double rx = dome.width() / 2, cy = dome.center().y();
    if (!front(op)) {
        p.setPen(QPen(wire, 2));
        p.setBrush(Qt::NoBrush);
        // The ring is centred 4% below the top with a vertical radius of 4%, so it runs from the
        // box's top down to the dome's top at 8%.
        p.drawEllipse(QPointF(b.center().x(), b.top() + b.height() * 0.04), b.width() * 0.06, b.height() * 0.04);
        p.setPen(QPen(wire.darker(110), 2));
        // The perch spans the middle 70% of the width at 62% of the height. It is drawn in the
        // back pass so the front wires cross over it.
        p.drawLine(QPointF(b.left() + b.width() * 0.15, b.top() + b.height() * 0.62),
                   QPointF(b.right() - b.width() * 0.15, b.top() + b.height() * 0.62));
        p.setPen(QPen(wire.darker(130), 1));
        p.setBrush(colour(op, "fill", wire));
        p.drawRoundedRect(tray, 3, 3);
        return;
    }
    p.setPen(QPen(wire, 1.4));
    p.setBrush(Qt::NoBrush);
    // With n = 9, the loop draws ten wires, and the first and last sit on the dome's left and
    // right edges.
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        const double x = dome.left() + dome.width() * i / n;
        const double dx = (x - dome.center().x()) / rx;
        // Each wire starts on the upper half of the dome's ellipse. dx runs from -1 to 1, so the
        // wires at i = 0 and i = 9 start at the dome's centre height cy, and wires near the middle
        // start close to the top. The max guards against a tiny negative value under the root at
        // the ends.
        const double top = cy - std::sqrt(std::max(0.0, 1 - dx * dx)) * dome.height() / 2;
        p.drawLine(QPointF(x, top), QPointF(x, tray.top()));
    }
    // Qt angles are in sixteenths of a degree, so this draws the upper half of the dome ellipse,
    // from 0° round to 180°.
    p.drawArc(dome, 0, 180 * 16);
    p.setPen(QPen(wire, 2.5));
    p.drawLine(QPointF(b.left() + 2, b.top() + b.height() * 0.55), QPointF(b.right() - 2, b.top() + b.height() * 0.55));
}

// The back pass draws a faint white panel, bedding in the tray and the bars behind. The front pass
// draws the bars again with a frame and the plastic base.
void boxCage(QPainter& p, Op op, const QRectF& b) {
    const QColor wire = colour(op, "line", QColor("#8a9098"));
    // The tray is the bottom 30% of the box. The wire part is everything above it.
    const QRectF tray(b.left(), b.bottom() - b.height() * 0.3, b.width(), b.height() * 0.3);
    if (!front(op)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRect(b.adjusted(0, 0, 0, -tray.height()));
        p.setBrush(QColor("#eed9a0"));
        // The bedding is inset 2 px at the sides and starts 20% down the tray.
        p.drawRect(tray.adjusted(2, tray.height() * 0.2, -2, 0));
        p.setPen(QPen(wire, 1));
        bars(p, b.adjusted(0, 0, 0, -tray.height()), 9);
        return;
    }
    p.setPen(QPen(wire, 1.2));
    p.setBrush(Qt::NoBrush);
    bars(p, QRectF(b.left(), b.top(), b.width(), b.height() - tray.height()), 9);
    p.setPen(QPen(wire.darker(120), 2));
    p.drawRect(QRectF(b.left(), b.top(), b.width(), b.height() - tray.height()));
    const QColor plastic = colour(op, "fill", QColor("#4a90d0"));
    p.setPen(QPen(plastic.darker(130), 1));
    p.setBrush(plastic);
    // The plastic covers only the lower 55% of the tray. The bedding from the back pass still
    // shows above it, between the animal and the base.
    p.drawRoundedRect(QRectF(tray.left(), tray.top() + tray.height() * 0.45, tray.width(), tray.height() * 0.55), 3, 3);
}

}  // namespace

namespace draw {

void cage(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    // Any "kind" other than "bird", including a missing one, gives the box cage.
    if (op.value(QStringLiteral("kind")).toString() == QLatin1String("bird"))
        birdCage(ctx.painter, op, box);
    else
        boxCage(ctx.painter, op, box);
}

void tank(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    // Only "sand" changes the drawing. "aquarium", "water" or no kind all give water.
    const bool sand = op.value(QStringLiteral("kind")).toString() == QLatin1String("sand");
    // The 8 px top inset leaves room for the 7 px lid drawn last.
    const QRectF inside = b.adjusted(4, 8, -4, -4);
    QLinearGradient g(inside.topLeft(), inside.bottomLeft());
    g.setColorAt(0, sand ? QColor("#e8f4e8") : QColor("#bfe6f8"));
    g.setColorAt(1, sand ? QColor("#cfe6c8") : QColor("#6ab8e0"));
    p.setPen(Qt::NoPen);
    p.fillRect(inside, g);
    if (!sand) {
        p.setBrush(QColor("#dff3ff"));
        // A lighter strip over the top 8% marks the water's surface. The pen is still NoPen, so
        // the strip has no outline.
        p.drawRect(QRectF(inside.left(), inside.top(), inside.width(), inside.height() * 0.08));
    }
    // ground: gravel or sand, and a plant or a branch and a stone
    const QRectF ground(inside.left(), inside.bottom() - inside.height() * 0.18, inside.width(),
                        inside.height() * 0.18);
    p.setBrush(sand ? QColor("#e6cc8a") : QColor("#b8a890"));
    p.drawRect(ground);
    if (sand) {
        p.setBrush(QColor("#a09080"));
        // The stone sits at the right. It starts 30% of the ground's width in from the right edge,
        // is 22% wide and is as tall as the ground, with half of it rising above the ground.
        p.drawEllipse(QRectF(ground.right() - ground.width() * 0.3, ground.top() - ground.height() * 0.5,
                             ground.width() * 0.22, ground.height()));
        // The branch width follows the box height with a floor of 2 px, so a 100 px box gives a 5
        // px branch. The branch leans from the ground at the left up to 55% across and 35% down
        // the inside.
        p.setPen(QPen(QColor("#8a5a2a"), std::max(2.0, b.height() * 0.05), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(inside.left() + inside.width() * 0.05, ground.top()),
                   QPointF(inside.left() + inside.width() * 0.55, inside.top() + inside.height() * 0.35));
    } else {
        p.setPen(QPen(QColor("#2f9a4a"), std::max(2.0, b.width() * 0.015), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            const double x = inside.left() + inside.width() * (0.08 + 0.03 * i);
            QPainterPath leaf;
            leaf.moveTo(x, ground.top() + 2);
            leaf.quadTo(QPointF(x + (i % 2 ? 8 : -8), ground.top() - inside.height() * 0.3),
                        QPointF(x + (i % 2 ? -2 : 4), ground.top() - inside.height() * (0.45 + 0.06 * i)));
            p.drawPath(leaf);
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        p.setBrush(Qt::NoBrush);
        // Four bubbles near the right wall alternate 4 px sideways and rise 14% of the inside
        // height apart, starting 8 px above the ground.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(inside.right() - inside.width() * 0.12 + (i % 2) * 4,
                                  ground.top() - 8 - i * inside.height() * 0.14),
                          2.5, 2.5);
    }
    // frame and lid
    p.setPen(QPen(QColor("#2a2e34"), 3));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the contents so its 3 px line covers their edges. The lid then
    // covers the frame's top.
    p.drawRect(b.adjusted(2, 6, -2, -2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2a2e34"));
    p.drawRect(QRectF(b.left(), b.top(), b.width(), 7));
}

void hutch(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor wood = colour(op, "fill", QColor("#c8955f"));
    // The body starts 14% down and is 62% tall, which leaves the bottom 24% for the legs.
    const QRectF body(b.left(), b.top() + b.height() * 0.14, b.width(), b.height() * 0.62);
    const QRectF run(body.left() + body.width() * 0.38, body.top() + 6, body.width() * 0.58, body.height() - 12);
    if (front(op)) {
        p.setPen(QPen(QColor("#707880"), 1));
        bars(p, run, 7);
        for (double y = run.top(); y <= run.bottom(); y += 7)
            p.drawLine(QPointF(run.left(), y), QPointF(run.right(), y));
        p.setPen(QPen(wood.darker(140), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(run);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(wood.darker(130));
    for (double f : {0.04, 0.9})
        p.drawRect(QRectF(b.left() + b.width() * f, body.bottom(), b.width() * 0.06, b.bottom() - body.bottom()));
    p.setPen(QPen(wood.darker(140), 1.5));
    p.setBrush(wood);
    p.drawRect(body);
    p.setBrush(QColor("#efe0b0"));
    p.drawRect(run);
    p.setBrush(wood.darker(115));
    const QRectF closed(body.left() + body.width() * 0.05, body.top() + 6, body.width() * 0.28, body.height() - 12);
    p.drawRect(closed);
    p.setBrush(QColor("#303030"));
    p.drawEllipse(QPointF(closed.right() - 5, closed.center().y()), 2, 2);
    p.setBrush(colour(op, "roof", QColor("#7a4a2a")));
    // The roof juts 6 px past the box on each side, so it draws outside the box. It reaches from
    // the box's top to 2 px below the body's top.
    p.drawPolygon(QPolygonF{QPointF(b.left() - 6, body.top() + 2), QPointF(b.left() + 6, b.top()),
                            QPointF(b.right() - 6, b.top()), QPointF(b.right() + 6, body.top() + 2)});
}

void kennel(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor wood = colour(op, "fill", QColor("#d8a060"));
    const double roofH = b.height() * 0.38;
    // The body starts at 70% of the roof's height, so the roof's lower part overlaps it. The body
    // is inset 8% at each side.
    const QRectF body(b.left() + b.width() * 0.08, b.top() + roofH * 0.7, b.width() * 0.84, b.height() - roofH * 0.7);
    p.setPen(QPen(wood.darker(140), 1.5));
    p.setBrush(wood);
    p.drawRect(body);
    p.setPen(QPen(wood.darker(125), 1));
    // These are plank lines every 10 px.
    for (double y = body.top() + 10; y < body.bottom(); y += 10)
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    QPainterPath door;
    const QRectF d(body.center().x() - body.width() * 0.22, body.top() + body.height() * 0.3, body.width() * 0.44,
                   body.height() * 0.7);
    door.moveTo(d.bottomLeft());
    door.lineTo(d.left(), d.top() + d.width() / 2);
    // The door's sides rise to its width's half-height below its top. The arc then sweeps -180°
    // from the left, through the top, to the right, which closes a round arch as wide as the door.
    door.arcTo(QRectF(d.left(), d.top(), d.width(), d.width()), 180, -180);
    door.lineTo(d.bottomRight());
    door.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3a2a1e"));
    p.drawPath(door);
    p.setPen(QPen(QColor("#8a2a20"), 1.5));
    p.setBrush(colour(op, "roof", QColor("#c0392b")));
    // The roof is a chevron. Its inner edge lies 6 px in and 6 to 10 px lower than the outer edge,
    // so the band covers the body's top.
    p.drawPolygon(QPolygonF{QPointF(b.left(), body.top() + 6), QPointF(b.center().x(), b.top()),
                            QPointF(b.right(), body.top() + 6), QPointF(b.right() - 6, body.top() + 12),
                            QPointF(b.center().x(), b.top() + 10), QPointF(b.left() + 6, body.top() + 12)});
}

void registerPetShapes(ShapeRegistry& r) {
    // Each shape is registered with its name, its draw function, the option keys it accepts and a
    // short description.
    r.add(QStringLiteral("cage"), cage, {{"kind", type::choice({"bird", "box"})}, "line", "fill", "front"},
          QStringLiteral("a bird cage or a wire cage"));
    r.add(QStringLiteral("tank"), tank, {{"kind", type::choice({"aquarium", "sand", "water"})}},
          QStringLiteral("an aquarium or a vivarium"));
    r.add(QStringLiteral("hutch"), hutch, {"fill", "roof", "front"}, QStringLiteral("a rabbit hutch on legs"));
    r.add(QStringLiteral("kennel"), kennel, {"fill", "roof"}, QStringLiteral("a dog's kennel"));
}

}  // namespace draw
