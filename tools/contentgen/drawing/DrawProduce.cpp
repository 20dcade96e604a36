// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawProduce.h"
#include "drawing/DrawKinds.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

#include "drawing/DrawShapes.h"
#include "scene/SceneFile.h"

namespace {

using drawkinds::brush;
using drawop::Frame;
using drawop::Op;

// Fills a pointed leaf from base to tip with two quadratic curves, one on each side. n is the
// direction turned a quarter turn and has length len, so n / len * width / 2 is half the width
// across it. A curve only gets halfway to its control point, so the drawn leaf is about width / 2
// across: base (0,0), tip (10,0) and width 4 put the controls at (5,2) and (5,-2) and the edges at
// y = ±1. A zero-length leaf draws nothing, which also keeps the division by len from reaching
// zero.
void leaf(QPainter& p, const QPointF& base, const QPointF& tip, double width, const QColor& c) {
    const QPointF d = tip - base, n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF side = n / len * width / 2;
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(base + d * 0.5 + side, tip);
    path.quadTo(base + d * 0.5 - side, base);
    brush(p, c);
    p.drawPath(path);
}

// A cluster of small drupelets shaped like a rounded cone.
void raspberries(QPainter& p, const Frame& f) {
    // Two berries side by side, each in a sub-frame half the box wide, the second shifted 0.46
    // right; the numbers given to r and p are fractions of their frame.
    for (const double ox : {0.0, 0.46}) {
        const Frame g{f.r(ox + 0.02, 0.08, 0.5, 0.84)};
        for (int row = 0; row < 5; ++row) {
            // Integer division gives rows of 4, 4, 4, 3 and 3 drupelets, so the berry narrows
            // towards its tip.
            const int n = 4 - std::abs(row - 1) / 2;
            for (int i = 0; i < n; ++i) {
                // Each row is centred on 0.5 with 0.2 between drupelets: a row of 4 sits at 0.2,
                // 0.4, 0.6 and 0.8, and a row of 3 at 0.3, 0.5 and 0.7. Rows go down from 0.22 in
                // steps of 0.14.
                const double x = 0.5 + (i - (n - 1) / 2.0) * 0.2, y = 0.22 + row * 0.14;
                brush(p, QColor("#b8203e"));
                p.drawEllipse(g.r(x - 0.13, y - 0.09, 0.26, 0.18));
                // A smaller, lighter spot above and left of each drupelet's centre gives it a
                // shine.
                brush(p, QColor("#e44a68"));
                p.drawEllipse(g.r(x - 0.08, y - 0.07, 0.12, 0.09));
            }
        }
        // The leaves are drawn after the drupelets so they lie over the top of the berry.
        leaf(p, g.p(0.5, 0.16), g.p(0.2, 0.04), g.b.width() * 0.18, QColor("#4a9a3a"));
        leaf(p, g.p(0.5, 0.16), g.p(0.8, 0.04), g.b.width() * 0.18, QColor("#4a9a3a"));
    }
}

void plum(QPainter& p, const Frame& f) {
    // The dark body, then a smaller, lighter ellipse to its left for the lit side.
    brush(p, QColor("#5a2a6a"));
    p.drawEllipse(f.r(0.12, 0.2, 0.76, 0.76));
    brush(p, QColor("#7a3a8a"));
    p.drawEllipse(f.r(0.16, 0.22, 0.5, 0.66));
    brush(p, QColor(255, 255, 255, 70));  // the bloom on the skin
    p.drawEllipse(f.r(0.26, 0.32, 0.16, 0.2));
    p.setPen(QPen(QColor("#4a1a5a"), f.b.width() * 0.025));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the crease runs from 70° for 120°, round the upper
    // left of a narrow ellipse just right of centre.
    p.drawArc(f.r(0.44, 0.22, 0.2, 0.72), 70 * 16, 120 * 16);
    p.setPen(QPen(QColor("#6a4a2a"), f.b.width() * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.p(0.5, 0.24), f.p(0.56, 0.08));
    leaf(p, f.p(0.55, 0.12), f.p(0.85, 0.06), f.b.width() * 0.16, QColor("#4a9a3a"));
}

// A big yellow citrus, a half cut open beside it showing its pink flesh.
void grapefruit(QPainter& p, const Frame& f) {
    // The whole fruit comes first, so the cut half drawn next overlaps its lower right.
    brush(p, QColor("#f0c43a"));
    p.drawEllipse(f.r(0.02, 0.08, 0.62, 0.62));
    brush(p, QColor(255, 255, 255, 60));
    p.drawEllipse(f.r(0.12, 0.16, 0.18, 0.14));
    brush(p, QColor("#f0c43a"));
    p.drawEllipse(f.r(0.36, 0.42, 0.62, 0.56));
    // Rind, pale pith, then pink flesh, each ellipse inset inside the one before.
    brush(p, QColor("#fff4d8"));
    p.drawEllipse(f.r(0.39, 0.45, 0.56, 0.5));
    brush(p, QColor("#f06a6a"));
    p.drawEllipse(f.r(0.42, 0.48, 0.5, 0.44));
    p.setPen(QPen(QColor("#fff0e0"), f.b.width() * 0.015));
    // This is the centre of the flesh ellipse: 0.42 + 0.5 / 2 = 0.67 across and 0.48 + 0.44 / 2 =
    // 0.7 down.
    const QPointF c = f.p(0.67, 0.7);
    for (int a = 0; a < 10; ++a) {
        const double t = a * M_PI / 5;
        p.drawLine(c, f.p(0.67 + 0.25 * std::cos(t), 0.7 + 0.22 * std::sin(t)));
    }
}

// The white curd of florets in a ring of green leaves.
void cauliflower(QPainter& p, const Frame& f) {
    const QColor green("#4a9a4a"), pale("#7ab85a");
    // All four leaves root at (0.5, 0.92) and fan out to the sides; they come first so the curd
    // covers their bases.
    for (const auto& [bx, tx, ty] :
         {std::tuple{0.5, 0.04, 0.2}, {0.5, 0.96, 0.2}, {0.5, 0.12, 0.68}, {0.5, 0.88, 0.68}})
        leaf(p, f.p(bx, 0.92), f.p(tx, ty), f.b.width() * 0.38, green);
    brush(p, pale);
    p.drawEllipse(f.r(0.16, 0.5, 0.68, 0.44));
    const double pos[][2] = {{0.3, 0.3},   {0.5, 0.24}, {0.7, 0.3},   {0.22, 0.46}, {0.42, 0.42},
                             {0.62, 0.42}, {0.8, 0.48}, {0.34, 0.58}, {0.56, 0.58}, {0.72, 0.6}};
    // Each floret is a beige shadow with a lighter ellipse set above and left of it.
    for (const auto& xy : pos) {
        brush(p, QColor("#e8e0c4"));
        p.drawEllipse(f.r(xy[0] - 0.14, xy[1] - 0.12, 0.28, 0.26));
        brush(p, QColor("#fbf7e8"));
        p.drawEllipse(f.r(xy[0] - 0.1, xy[1] - 0.11, 0.18, 0.17));
    }
}

// A round head of tightly wrapped green leaves.
void cabbage(QPainter& p, const Frame& f) {
    brush(p, QColor("#3f8a3a"));
    // Three nested ellipses run from dark outer leaves to a pale heart.
    p.drawEllipse(f.r(0.02, 0.16, 0.96, 0.82));
    brush(p, QColor("#7ab850"));
    p.drawEllipse(f.r(0.12, 0.2, 0.76, 0.74));
    brush(p, QColor("#a8d478"));
    p.drawEllipse(f.r(0.24, 0.26, 0.52, 0.56));
    p.setPen(QPen(QColor("#e2f2c8"), f.b.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A midrib, then three pairs of veins branching from it, each rising 0.12 over 0.2 across.
    p.drawLine(f.p(0.5, 0.9), f.p(0.5, 0.34));
    for (double y : {0.48, 0.62, 0.76}) {
        p.drawLine(f.p(0.5, y), f.p(0.3, y - 0.12));
        p.drawLine(f.p(0.5, y), f.p(0.7, y - 0.12));
    }
}

// A dark red root with its thin tail and its stalks and leaves.
void beetroot(QPainter& p, const Frame& f) {
    // Leaves and stalks come first, so the root drawn over them hides where they join it.
    leaf(p, f.p(0.5, 0.44), f.p(0.22, 0.02), f.b.width() * 0.24, QColor("#3a8a3a"));
    leaf(p, f.p(0.5, 0.44), f.p(0.78, 0.02), f.b.width() * 0.24, QColor("#3a8a3a"));
    p.setPen(QPen(QColor("#b02050"), f.b.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.p(0.5, 0.44), f.p(0.3, 0.12));
    p.drawLine(f.p(0.5, 0.44), f.p(0.7, 0.12));
    p.drawLine(f.p(0.5, 0.44), f.p(0.5, 0.06));
    QPainterPath root;
    root.moveTo(f.p(0.5, 0.4));
    // Two mirrored cubics leave the crown at (0.5, 0.4) and meet in a point at (0.5, 0.99), which
    // makes the thin tail.
    root.cubicTo(f.p(0.1, 0.4), f.p(0.14, 0.86), f.p(0.5, 0.99));
    root.cubicTo(f.p(0.86, 0.86), f.p(0.9, 0.4), f.p(0.5, 0.4));
    brush(p, QColor("#7a1038"));
    p.drawPath(root);
    brush(p, QColor(255, 255, 255, 50));
    p.drawEllipse(f.r(0.28, 0.5, 0.14, 0.18));
}

// A bunch of pale, ribbed stalks with a tuft of leaves on top.
void celery(QPainter& p, const Frame& f) {
    for (double x : {0.22, 0.38, 0.54, 0.7}) {
        // Each stalk gets two leaves tilted left and right; they come before the stalks so these
        // cover the leaf bases.
        leaf(p, f.p(x + 0.04, 0.28), f.p(x - 0.04, 0.02), f.b.width() * 0.16, QColor("#5aa83a"));
        leaf(p, f.p(x + 0.04, 0.28), f.p(x + 0.14, 0.04), f.b.width() * 0.14, QColor("#4a9a32"));
    }
    for (int i = 0; i < 4; ++i) {
        // Stalks are 0.16 wide but only 0.15 apart, so neighbours overlap slightly. The rounding
        // radius of 4 is in painter units, not a fraction of the box.
        const double x = 0.2 + i * 0.15;
        brush(p, QColor("#a8d080"));
        p.drawRoundedRect(f.r(x, 0.22, 0.16, 0.76), 4, 4);
        brush(p, QColor("#c8e4a0"));
        p.drawRect(f.r(x + 0.03, 0.24, 0.03, 0.72));
        p.drawRect(f.r(x + 0.09, 0.24, 0.02, 0.72));
    }
}

// Long white shanks that turn green, ending in a fan of dark flat leaves.
void leek(QPainter& p, const Frame& f) {
    for (int i = 0; i < 2; ++i) {
        // save and restore keep each shank's move and turn from carrying over to the next shank or
        // to the caller.
        p.save();
        p.translate(f.p(0.36 + i * 0.28, 0.55));
        // Turning the left shank by -8° and the right by 8° leans their tops apart.
        p.rotate(i ? 8 : -8);
        const double w = f.b.width() * 0.18, h = f.b.height();
        brush(p, QColor("#2f6e3a"));
        // In local units the origin is 0.55 down the frame and negative y points up to the leaves.
        // Two dark leaves fan out, then a green band, the white shank and a beige base band run
        // down from -0.12 h to 0.44 h.
        p.drawPolygon(QPolygonF{{-w / 2, -h * 0.05}, {-w * 1.3, -h * 0.5}, {-w * 0.6, -h * 0.52}, {0, -h * 0.1}});
        p.drawPolygon(QPolygonF{{w / 2, -h * 0.05}, {w * 1.2, -h * 0.52}, {w * 0.5, -h * 0.5}, {0, -h * 0.1}});
        brush(p, QColor("#8cc060"));
        p.drawRect(QRectF(-w / 2, -h * 0.12, w, h * 0.22));
        brush(p, QColor("#f4f4e4"));
        p.drawRoundedRect(QRectF(-w / 2, h * 0.08, w, h * 0.32), 4, 4);
        brush(p, QColor("#e0d8b0"));
        p.drawRect(QRectF(-w * 0.3, h * 0.4, w * 0.6, h * 0.04));
        p.restore();
    }
}

// A handful of long, thin, slightly curved pods, no peas showing.
void greenBeans(QPainter& p, const Frame& f) {
    // The pods are only stroked, so nothing is filled.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const double x = 0.12 + i * 0.12;
        QPainterPath pod;
        // i % 3 staggers the tops by 0.03 so the ends don't line up.
        pod.moveTo(f.p(x - 0.04, 0.1 + (i % 3) * 0.03));
        pod.cubicTo(f.p(x + 0.08, 0.35), f.p(x - 0.06, 0.65), f.p(x + 0.04, 0.95));
        // Two alternating greens tell neighbouring pods apart, and the thick round-capped pen
        // gives each pod its width.
        p.setPen(QPen(i % 2 ? QColor("#4a9a2a") : QColor("#5cae34"), f.b.width() * 0.065, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pod);
        p.setPen(QPen(QColor("#3a7a22"), f.b.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
        // A short thin stem goes up and left from the pod's top end.
        p.drawLine(f.p(x - 0.04, 0.1 + (i % 3) * 0.03), f.p(x - 0.06, 0.05 + (i % 3) * 0.03));
    }
}

// A loose, open head: broad pale leaves fanning out from a yellow-green heart.
void lettuce(QPainter& p, const Frame& f) {
    // Every leaf grows from one base at the bottom centre, so the leaves fan out.
    const QPointF base = f.p(0.5, 0.96);
    const double outer[][2] = {{0.0, 0.5}, {1.0, 0.5}, {0.1, 0.2}, {0.9, 0.2}, {0.34, 0.04}, {0.66, 0.04}};
    for (const auto& t : outer) leaf(p, base, f.p(t[0], t[1]), f.b.width() * 0.5, QColor("#6ab83a"));
    const double inner[][2] = {{0.2, 0.36}, {0.8, 0.36}, {0.5, 0.14}};
    // Lighter inner leaves go over the outer ones, then the yellow-green heart.
    for (const auto& t : inner) leaf(p, base, f.p(t[0], t[1]), f.b.width() * 0.4, QColor("#9cd45a"));
    brush(p, QColor("#d4ec8a"));
    p.drawEllipse(f.r(0.3, 0.5, 0.4, 0.42));
    p.setPen(QPen(QColor("#e8f6c0"), f.b.width() * 0.02, Qt::SolidLine, Qt::RoundCap));
    // A vein runs from the base 70% of the way to each outer tip: the tip (0.0, 0.5) gives (0.5 -
    // 0.5 * 0.7, 0.96 - 0.46 * 0.7) = (0.15, 0.638).
    for (const auto& t : outer) p.drawLine(base, f.p(0.5 + (t[0] - 0.5) * 0.7, 0.96 - (0.96 - t[1]) * 0.7));
}

// A round, downy peach, rosy on one side, with its crease and a leaf.
void peach(QPainter& p, const Frame& f) {
    brush(p, QColor("#f8b860"));
    // Body, then a rose ellipse on the left, then a middle tone that blends the two.
    p.drawEllipse(f.r(0.08, 0.18, 0.84, 0.8));
    brush(p, QColor("#f0706a"));
    p.drawEllipse(f.r(0.12, 0.24, 0.5, 0.62));
    brush(p, QColor("#f49070"));
    p.drawEllipse(f.r(0.3, 0.3, 0.4, 0.5));
    p.setPen(QPen(QColor("#d85a50"), f.b.width() * 0.025));
    p.setBrush(Qt::NoBrush);
    // The crease runs from 100° for 150°, round the left of a narrow ellipse right of centre.
    p.drawArc(f.r(0.44, 0.2, 0.3, 0.76), 100 * 16, 150 * 16);
    leaf(p, f.p(0.52, 0.2), f.p(0.86, 0.06), f.b.width() * 0.2, QColor("#4a9a3a"));
}

// Button mushrooms: cream caps on short white stalks, some turned to show their gills.
void mushrooms(QPainter& p, const Frame& f) {
    // Each entry gives the left, top and size of one mushroom's sub-frame. The lowest comes last,
    // so it stands in front.
    const double pos[][3] = {{0.0, 0.2, 0.56}, {0.44, 0.14, 0.56}, {0.2, 0.4, 0.56}};
    for (const auto& m : pos) {
        const Frame g{f.r(m[0], m[1], m[2], m[2] * 1.0)};
        brush(p, QColor("#f4ece0"));
        // The stalk comes first so the cap covers its top.
        p.drawRoundedRect(g.r(0.36, 0.4, 0.28, 0.5), 4, 4);
        brush(p, QColor("#c8a078"));
        // A chord from 0° spanning 180° is the upper half of the ellipse: a dome whose flat edge
        // lies at 0.45.
        p.drawChord(g.r(0.04, 0.0, 0.92, 0.9), 0, 180 * 16);
        brush(p, QColor("#e0c4a0"));
        p.drawChord(g.r(0.14, 0.06, 0.6, 0.6), 30 * 16, 120 * 16);
        brush(p, QColor("#a88058"));
        // A dark band from 0.43 to 0.48 straddles the cap's flat edge as its underside.
        p.drawRect(g.r(0.04, 0.43, 0.92, 0.05));
    }
}

// Kind names mapped to their drawing functions, built once on the first call and shared by every
// later call.
const drawkinds::Table& kinds() {
    static const drawkinds::Table t = {
        {QStringLiteral("raspberries"), raspberries}, {QStringLiteral("plum"), plum},
        {QStringLiteral("grapefruit"), grapefruit},   {QStringLiteral("cauliflower"), cauliflower},
        {QStringLiteral("cabbage"), cabbage},         {QStringLiteral("beetroot"), beetroot},
        {QStringLiteral("celery"), celery},           {QStringLiteral("leek"), leek},
        {QStringLiteral("greenBeans"), greenBeans},   {QStringLiteral("lettuce"), lettuce},
        {QStringLiteral("mushrooms"), mushrooms},     {QStringLiteral("peach"), peach},
    };
    return t;
}

}  // namespace

namespace draw {

void produce(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    drawkinds::paint(kinds(), "fruit or vegetable", ctx.painter, op, box);
}

void crate(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QString part = drawop::str(op, "part");
    const QColor wood = drawop::colour(op, "fill", QColor("#c89a5a"));
    // "front" skips the dark back panel and "back" stops right after it; any other value, an
    // absent one included, draws both. The back is inset 3 units at each side, and darker(190)
    // divides the wood's brightness by 1.9.
    if (part != QLatin1String("front")) {
        brush(p, wood.darker(190));
        p.drawRect(QRectF(b.left() + 3, b.top(), b.width() - 6, b.height()));
    }
    if (part == QLatin1String("back")) return;
    // The front: two slats across the lower half, corner posts, and the seller's price card.
    const double slat = b.height() * 0.2;
    brush(p, wood);
    // With slat at 20% of the height, the upper slat starts 2.2 slats up, which leaves a gap of
    // 0.2 slat. For a height of 100 it covers 56 to 76 and the lower slat 80 to 100.
    p.drawRect(QRectF(b.left(), b.bottom() - slat * 2.2, b.width(), slat));
    p.drawRect(QRectF(b.left(), b.bottom() - slat, b.width(), slat));
    brush(p, wood.darker(125));
    // Corner posts 7% of the width run from 35% of the height down to the bottom.
    p.drawRect(QRectF(b.left(), b.top() + b.height() * 0.35, b.width() * 0.07, b.height() * 0.65));
    p.drawRect(QRectF(b.right() - b.width() * 0.07, b.top() + b.height() * 0.35, b.width() * 0.07, b.height() * 0.65));
    brush(p, wood.lighter(115));
    p.drawRect(QRectF(b.left(), b.bottom() - slat * 2.2, b.width(), slat * 0.18));
}

void awning(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QColor a = drawop::colour(op, "fill", QColor("#d83a3a")),
                 c = drawop::colour(op, "stripes", QColor("#fff6e8"));
    // A count below 2 becomes 2, and a fractional count is truncated, so 12.7 gives 12.
    const int n = std::max(2, int(drawop::num(op, "count", 12)));
    // Stripes share the width equally, so 240 wide with 12 stripes gives 20 each. The flap is the
    // bottom 22% of the height.
    const double w = b.width() / n, flap = b.height() * 0.22;
    for (int i = 0; i < n; ++i) {
        // Stripes alternate, starting with the fill colour at the left.
        brush(p, i % 2 ? c : a);
        const double x = b.left() + i * w;
        // A trapezoid, inset 10% at each top corner, widens to the full stripe at the flap line.
        p.drawPolygon(QPolygonF{
            {x + w * 0.1, b.top()}, {x + w * 0.9, b.top()}, {x + w, b.bottom() - flap}, {x, b.bottom() - flap}});
        // The lower half of an ellipse 2 flaps tall, hung from the flap line, reaches the bottom
        // as one scallop.
        p.drawChord(QRectF(x, b.bottom() - flap * 2, w, flap * 2), 180 * 16, 180 * 16);
        // A 2-unit band over the flap line covers the seam between trapezoid and scallop.
        p.drawRect(QRectF(x, b.bottom() - flap - 1, w, 2));
    }
}

void registerProduceShapes(ShapeRegistry& r) {
    // The produce kind is a choice among the table's own names, so an entry added to kinds() is
    // offered here as well.
    r.add(QStringLiteral("produce"), produce, {{"kind", type::choice(drawkinds::kindNames(kinds()))}, "flip"},
          QStringLiteral("one fruit or vegetable by kind"));
    r.add(QStringLiteral("crate"), crate, {"part", "fill"},
          QStringLiteral("a market crate, its back or front part to heap produce between"));
    r.add(QStringLiteral("awning"), awning, {"fill", "stripes", "count"}, QStringLiteral("a striped stall awning"));
}

}  // namespace draw
