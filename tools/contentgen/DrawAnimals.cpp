/*
 * Draws the "beast" scene shape, an animal figure built from painter paths and fitted into a given
 * box. Every point and rectangle is given as a fraction of the box through Frame, whose p() and
 * r() turn fractions into coordinates and which carries the flip flag. beast picks a walrus, a
 * pelican or, for any other kind, a four-legged body. Colours come from the op's keys through
 * colour(), with per-animal defaults. Shapes are painted back to front, so the order of the calls
 * decides what covers what. A four-legged body whose face icon is missing throws SceneError.
 */
#include "DrawAnimals.h"
#include "DrawOps.h"
#include "ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include "IconLibrary.h"
#include "SceneFile.h"

namespace {

using drawop::colour;
using drawop::Op;

using drawop::Frame;

// Sets a thin outline with round caps and joins in a darker shade of the fill, and fills with the
// colour itself. Every shape drawn after it keeps this pen and brush until another call changes
// them.
void pen(QPainter& p, const QColor& fill) {
    p.setPen(QPen(fill.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void tail(QPainter& p, const Frame& f, const QString& kind, const QColor& fill, const QColor& tip) {
    // A tail kind of "none" draws nothing. "bushy" draws a filled shape with a tip; "long" and
    // "tuft" draw a long stroke; any other kind, including the default "short", draws a short
    // curved stub.
    if (kind == QLatin1String("none")) return;
    QPainterPath path;
    const QPointF root = f.p(0.93, 0.42);
    if (kind == QLatin1String("bushy")) {
        path.moveTo(root);
        path.cubicTo(f.p(1.02, 0.5), f.p(1.0, 0.85), f.p(0.86, 0.92));
        path.cubicTo(f.p(0.9, 0.8), f.p(0.9, 0.6), f.p(0.88, 0.5));
        path.closeSubpath();
        pen(p, fill);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(tip);
        p.drawEllipse(QRectF(f.p(0.9, 0.82), QSizeF(0.07 * f.b.width(), 0.12 * f.b.height()))
                          .normalized()
                          .translated(f.flip ? -0.07 * f.b.width() : 0, 0));
        return;
    }
    const bool longTail = kind == QLatin1String("long") || kind == QLatin1String("tuft");
    path.moveTo(root);
    if (longTail)
        path.cubicTo(f.p(1.02, 0.45), f.p(1.0, 0.75), f.p(0.97, 0.8));
    else
        path.quadTo(f.p(0.99, 0.4), f.p(0.99, 0.5));
    p.setPen(
        QPen(fill.darker(110), std::max(2.0, f.b.height() * (longTail ? 0.05 : 0.09)), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (kind == QLatin1String("tuft")) {
        p.setPen(Qt::NoPen);
        p.setBrush(tip);
        const double s = f.b.height() * 0.12;
        p.drawEllipse(f.p(0.97, 0.8), s * 0.6, s);
    }
}

void fourLegs(DrawContext& c, Op op, const Frame& f) {
    QPainter& p = c.painter;
    const QColor fill = colour(op, "fill", QColor("#a0683a"));
    const QColor legs = colour(op, "legs", fill.darker(108));
    // The tail is drawn first so the body, painted later, covers its root.
    tail(p, f, op.value(QStringLiteral("tail")).toString(QStringLiteral("short")), fill,
         colour(op, "tip", fill.darker(130)));
    // far legs, body, near legs
    pen(p, legs.darker(112));
    p.drawRoundedRect(f.r(0.36, 0.55, 0.09, 0.45), 4, 4);
    p.drawRoundedRect(f.r(0.8, 0.55, 0.09, 0.45), 4, 4);
    pen(p, fill);
    p.drawEllipse(f.r(0.2, 0.25, 0.78, 0.5));
    if (op.contains(QStringLiteral("belly"))) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour(op, "belly", Qt::white));
        p.drawEllipse(f.r(0.35, 0.5, 0.45, 0.22));
    }
    if (op.contains(QStringLiteral("band"))) {
        // a panda's black shoulders
        p.setPen(Qt::NoPen);
        p.setBrush(colour(op, "band", Qt::black));
        p.drawEllipse(f.r(0.22, 0.26, 0.26, 0.45));
    }
    pen(p, legs);
    p.drawRoundedRect(f.r(0.26, 0.55, 0.1, 0.45), 4, 4);
    p.drawRoundedRect(f.r(0.7, 0.55, 0.1, 0.45), 4, 4);
    // the head: the face icon
    const QString face = op.value(QStringLiteral("face")).toString();
    if (face.isEmpty()) return;
    QString why;
    // has() fills `why` when the icon is not in the library, and that reason becomes the
    // SceneError message.
    if (!c.icons.has(face, &why)) throw SceneError(why);
    // The head is a square whose side is 52% of the box height, at the top-left corner. r() takes
    // fractions, so the side is divided by each dimension: a 200 × 100 box gives side 52 and r(0,
    // 0, 0.26, 0.52).
    const double side = f.b.height() * 0.52;
    c.icons.draw(p, f.r(0.0, 0.0, side / f.b.width(), side / f.b.height()), face, Qt::black, false);
}

void walrus(QPainter& p, Op op, const Frame& f) {
    const QColor fill = colour(op, "fill", QColor("#a8745a"));
    pen(p, fill);
    QPainterPath body;
    body.moveTo(f.p(0.08, 0.55));
    body.cubicTo(f.p(0.1, 0.05), f.p(0.5, 0.1), f.p(0.7, 0.45));
    body.cubicTo(f.p(0.85, 0.7), f.p(1.0, 0.75), f.p(1.0, 0.95));
    body.lineTo(f.p(0.15, 0.98));
    body.cubicTo(f.p(0.05, 0.95), f.p(0.05, 0.8), f.p(0.08, 0.55));
    p.drawPath(body);
    p.setBrush(fill.darker(115));
    // The flipper and tail fin take a darker fill under the same outline that pen() set.
    p.drawEllipse(f.r(0.3, 0.78, 0.22, 0.2));
    p.drawPolygon(QPolygonF{f.p(0.85, 0.95), f.p(1.0, 0.82), f.p(1.0, 1.0)});
    // face: eyes, whisker pads, tusks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#202020"));
    p.drawEllipse(f.p(0.16, 0.3), f.b.width() * 0.02, f.b.width() * 0.02);
    p.drawEllipse(f.p(0.28, 0.3), f.b.width() * 0.02, f.b.width() * 0.02);
    p.setBrush(QColor("#f8f4e8"));
    p.drawPolygon(QPolygonF{f.p(0.15, 0.5), f.p(0.19, 0.5), f.p(0.17, 0.85)});
    p.drawPolygon(QPolygonF{f.p(0.25, 0.5), f.p(0.29, 0.5), f.p(0.27, 0.85)});
    p.setBrush(fill.lighter(118));
    p.drawEllipse(f.r(0.09, 0.36, 0.14, 0.16));
    p.drawEllipse(f.r(0.21, 0.36, 0.14, 0.16));
}

void pelican(QPainter& p, Op op, const Frame& f) {
    const QColor fill = colour(op, "fill", QColor("#f4f4f4"));
    // The orange legs are drawn before the body so that the body covers their tops. Their width
    // follows the box width, at least 1.5.
    p.setPen(QPen(QColor("#e08a20"), std::max(1.5, f.b.width() * 0.025)));
    p.drawLine(f.p(0.55, 0.78), f.p(0.52, 1.0));
    p.drawLine(f.p(0.65, 0.78), f.p(0.66, 1.0));
    pen(p, fill);
    p.drawEllipse(f.r(0.35, 0.4, 0.6, 0.42));
    p.setBrush(QColor("#b8b8c0"));
    QPainterPath wing;
    wing.moveTo(f.p(0.5, 0.5));
    wing.cubicTo(f.p(0.7, 0.42), f.p(0.95, 0.5), f.p(1.0, 0.7));
    wing.cubicTo(f.p(0.8, 0.72), f.p(0.6, 0.68), f.p(0.5, 0.5));
    p.drawPath(wing);
    // neck and head
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    QPainterPath neck;
    neck.moveTo(f.p(0.4, 0.5));
    neck.cubicTo(f.p(0.32, 0.35), f.p(0.45, 0.22), f.p(0.4, 0.1));
    neck.lineTo(f.p(0.5, 0.1));
    neck.cubicTo(f.p(0.55, 0.25), f.p(0.45, 0.35), f.p(0.52, 0.48));
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawEllipse(f.r(0.36, 0.02, 0.16, 0.14));
    p.setBrush(QColor("#f0a030"));
    p.drawPolygon(QPolygonF{f.p(0.38, 0.06), f.p(0.0, 0.16), f.p(0.38, 0.12)});
    p.setBrush(QColor("#f4c060"));
    QPainterPath pouch;
    pouch.moveTo(f.p(0.36, 0.12));
    pouch.cubicTo(f.p(0.3, 0.32), f.p(0.12, 0.26), f.p(0.02, 0.17));
    pouch.closeSubpath();
    p.drawPath(pouch);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#202020"));
    // The eye radius is a fixed 1.6 and does not scale with the box.
    p.drawEllipse(f.p(0.44, 0.07), 1.6, 1.6);
}

}  // namespace

namespace draw {

void beast(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    // flip defaults to false. A missing or unknown kind falls through to fourLegs, which then
    // needs a face icon only if the face key is set.
    const Frame f{box, op.value(QStringLiteral("flip")).toBool(false)};
    const QString kind = op.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("walrus"))
        walrus(ctx.painter, op, f);
    else if (kind == QLatin1String("pelican"))
        pelican(ctx.painter, op, f);
    else
        fourLegs(ctx, op, f);
}

void registerAnimalShapes(ShapeRegistry& r) {
    // Registers the shape name, the keys it accepts and a description. Some keys, such as legs,
    // belly, band and face, are read only by the four-legged body.
    r.add(QStringLiteral("beast"), beast, {"kind", "flip", "face", "fill", "legs", "tail", "tip", "belly", "band"},
          QStringLiteral("a four-legged body with a face icon as its head, a walrus or a pelican"));
}

}  // namespace draw
