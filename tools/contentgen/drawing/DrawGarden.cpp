// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawGarden.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using drawop::colour;
using drawop::flag;
using drawop::Frame;
using drawop::Op;

// Sets the brush to `c` and the pen to a darker(140) outline with round caps and joins; the
// drawing calls that follow use both.
void fill(QPainter& p, const QColor& c, double line = 1.2) {
    p.setPen(QPen(c.darker(140), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
}

// A mass of leaves: the ellipse `r` with round clumps around its edge, a lighter clump or two
// where the light falls (top left) and a darker underside.
void leaves(QPainter& p, const QRectF& r, const QColor& green) {
    // Clump radius is 42% of the smaller half-axis, at least 3 px. For example, a 100×80 mass
    // gives rx 50, ry 40 and bump 16.8.
    const double rx = r.width() / 2, ry = r.height() / 2;
    const double bump = std::max(3.0, std::min(rx, ry) * 0.42);
    QPainterPath mass;
    // The core ellipse is shrunk by 0.4 bump on each side so the clumps stand out beyond it.
    mass.addEllipse(r.adjusted(bump * 0.4, bump * 0.4, -bump * 0.4, -bump * 0.4));
    // Clump count is the perimeter estimate 2π·max(rx, ry) divided by 1.5 bumps, at least 7. For
    // 100×80: 2π·50 / 25.2 ≈ 12.5, which gives 12.
    const int n = std::max(7, int(2 * M_PI * std::max(rx, ry) / (bump * 1.5)));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // Clump centres lie on an ellipse with half-axes reduced by `bump`, so each clump's outer
        // edge just reaches `r`.
        const QPointF c = r.center() + QPointF(std::cos(a) * (rx - bump), std::sin(a) * (ry - bump));
        mass.addEllipse(c, bump, bump);
    }
    // Winding fill plus simplified() merges the overlapping circles into one outline, so the pen
    // traces only the outer edge, not the arcs inside.
    mass.setFillRule(Qt::WindingFill);
    const QPainterPath outline = mass.simplified();
    p.setPen(QPen(green.darker(145), 1.2));
    p.setBrush(green);
    p.drawPath(outline);
    // The clip to the outline keeps the shadow and highlights inside the leaves; restore() at the
    // end removes it again.
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(green.darker(118));
    // The shadow is an ellipse 1.4 times as wide whose top lies 35% of ry below the centre,
    // darkening the lower part.
    p.drawEllipse(QRectF(r.left() - rx * 0.2, r.center().y() + ry * 0.35, r.width() * 1.4, r.height()));
    p.setBrush(green.lighter(122));
    p.drawEllipse(QPointF(r.center().x() - rx * 0.35, r.top() + ry * 0.55), bump * 0.9, bump * 0.7);
    p.drawEllipse(QPointF(r.center().x() + rx * 0.15, r.top() + ry * 0.95), bump * 0.6, bump * 0.5);
    p.restore();
}

// Pointed pickets standing across `r` on two rails.
void pickets(QPainter& p, const QRectF& r, const QColor& wood) {
    // Picket spacing is 30% of the height (at least 7 px), with each picket 62% of a step wide.
    // The tip height is the smaller of 0.6 picket widths and 20% of the height.
    const double step = std::max(7.0, r.height() * 0.3);
    const double w = step * 0.62, tip = std::min(w * 0.6, r.height() * 0.2);
    fill(p, wood.darker(108), 1);
    const double rail = std::max(3.0, r.height() * 0.1);
    // Both rails, at 32% and 72% of the height, are drawn first; the pickets cover them, so the
    // rails show only in the gaps.
    for (double fy : {0.32, 0.72}) p.drawRect(QRectF(r.left(), r.top() + r.height() * fy, r.width(), rail));
    fill(p, wood, 1);
    // Count: the whole steps that fit after one picket width, plus one, at least 1. The gap then
    // spreads them so the first touches the left edge and the last the right. For example, 100×30
    // gives step 9, w 5.58, n = 11 and gap 9.44.
    const int n = std::max(1, int((r.width() - w) / step) + 1);
    const double gap = n > 1 ? (r.width() - w) / (n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        const double x = r.left() + i * gap;
        p.drawPolygon(QPolygonF{QPointF(x, r.top() + tip), QPointF(x + w / 2, r.top()), QPointF(x + w, r.top() + tip),
                                QPointF(x + w, r.bottom()), QPointF(x, r.bottom())});
    }
}

}  // namespace

namespace draw {

void tree(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor bark = colour(op, "trunk", QColor("#8a5a32"));
    // The trunk is 16% of the width (at least 4 px) and fills the lower half. The crown, over the
    // top 80%, is drawn after it and hides the trunk's top.
    const double tw = std::max(4.0, b.width() * 0.16);
    fill(p, bark);
    p.drawRect(QRectF(b.center().x() - tw / 2, b.top() + b.height() * 0.5, tw, b.height() * 0.5));
    leaves(p, QRectF(b.left(), b.top(), b.width(), b.height() * 0.8), colour(op, "fill", QColor("#4f9a34")));
}

void bush(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    p.save();
    // The clip is widened 2 px at the sides and top for the outline pen but not at the bottom.
    // That cuts the 1.35-times-tall ellipse off at the box floor.
    p.setClipRect(b.adjusted(-2, -2, 2, 0));
    // A dome sunk into the ground: the ellipse's lower part lies under the box's bottom.
    leaves(p, QRectF(b.left(), b.top(), b.width(), b.height() * 1.35), colour(op, "fill", QColor("#5aa83c")));
    p.restore();
}

void hedge(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor green = colour(op, "fill", QColor("#3f7f2c"));
    // The bump radius is 20% of the height. The band starts at the bump centres so its top edge is
    // hidden under the bumps.
    const double r = b.height() * 0.2;
    QPainterPath band;
    band.addRoundedRect(QRectF(b.left(), b.top() + r, b.width(), b.height() - r), r * 0.6, r * 0.6);
    // The bump count is at least 2, which keeps n - 1 nonzero. Bumps run from left + r to right -
    // r so the end bumps touch the sides. For example, 200×50 gives r 10 and n 12.
    const int n = std::max(2, int(b.width() / (r * 1.6)));
    for (int i = 0; i < n; ++i)
        band.addEllipse(QPointF(b.left() + r + (b.width() - 2 * r) * i / (n - 1), b.top() + r), r, r);
    band.setFillRule(Qt::WindingFill);
    const QPainterPath outline = band.simplified();
    p.setPen(QPen(green.darker(140), 1.2));
    p.setBrush(green);
    p.drawPath(outline);
    // Leaves: a regular scatter of darker and lighter flecks.
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // The fleck grid has a step of 0.9 r (at least 5 px). Rows are 0.8 steps apart and alternate
    // rows shift half a step. Shade follows the parity of int(x+y)/int(step), so the same box
    // always gets the same pattern.
    const double step = std::max(5.0, r * 0.9);
    int k = 0;
    for (double y = b.top() + step * 0.6; y < b.bottom(); y += step * 0.8)
        for (double x = b.left() + (k++ % 2) * step * 0.5; x < b.right(); x += step) {
            p.setBrush((int(x + y) / int(step)) % 2 ? green.lighter(118) : green.darker(118));
            p.drawEllipse(QPointF(x, y), step * 0.22, step * 0.16);
        }
    p.restore();
}

void shed(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    // All shed coordinates below are fractions of the box, given through Frame together with the
    // "flip" flag.
    const Frame f{b, flag(op, "flip")};
    const QColor wood = colour(op, "fill", QColor("#b07a45"));
    const QColor roof = colour(op, "roof", QColor("#5a5f66"));
    const double eave = 0.36;  // the walls start here; the gable rises above them to the top
    // Front wall with its gable.
    const QPolygonF front = f.poly({0.06, eave, 0.5, 0.06, 0.94, eave, 0.94, 1, 0.06, 1});
    fill(p, wood);
    p.drawPolygon(front);
    // Planks: upright boards across the front.
    p.save();
    QPainterPath clip;
    clip.addPolygon(front);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(wood.darker(125), 1));
    // Boards are drawn the full box height every 8% of the width (at least 4 px); the clip trims
    // them to the wall and gable.
    const double plank = std::max(4.0, b.width() * 0.08);
    for (double x = b.left() + plank; x < b.right(); x += plank)
        p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    p.restore();
    // Roof: two thick boards along the gable, overhanging the walls.
    p.setPen(QPen(roof.darker(130), 1));
    p.setBrush(roof);
    const double t = 0.09;
    // The roof is a chevron band 0.09 thick from the peak to both box edges, ending 0.04 below the
    // eave so it overhangs the walls.
    p.drawPolygon(
        f.poly({0.5, 0.0, 1.0, eave + 0.04, 1.0, eave + 0.04 + t, 0.5, t, 0.0, eave + 0.04 + t, 0.0, eave + 0.04}));
    // Door of planks with a Z brace and a handle.
    const QRectF door = f.r(0.16, 0.5, 0.32, 0.5);
    fill(p, wood.darker(115));
    p.drawRect(door);
    p.setPen(QPen(wood.darker(150), 1));
    // Two lines split the door into three planks.
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(door.left() + door.width() * i / 3, door.top()),
                   QPointF(door.left() + door.width() * i / 3, door.bottom()));
    p.setPen(QPen(wood.darker(160), std::max(1.5, b.width() * 0.025)));
    p.drawLine(QPointF(door.left() + 1, door.top() + door.height() * 0.2),
               QPointF(door.right() - 1, door.top() + door.height() * 0.2));
    p.drawLine(QPointF(door.left() + 1, door.bottom() - door.height() * 0.2),
               QPointF(door.right() - 1, door.bottom() - door.height() * 0.2));
    // The Z brace's diagonal joins the lower ledge's left end to the upper ledge's right end
    // within the door rectangle.
    p.drawLine(QPointF(door.left() + 1, door.bottom() - door.height() * 0.2),
               QPointF(door.right() - 1, door.top() + door.height() * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#303030"));
    const double knob = std::max(1.5, b.width() * 0.025);
    p.drawEllipse(QPointF(f.x(0.43), f.y(0.76)), knob, knob);
    // A small four-paned window.
    const QRectF win = f.r(0.6, 0.5, 0.24, 0.22);
    // The cream pen draws both the window frame and the cross of glazing bars.
    p.setPen(QPen(QColor("#f4f0e6"), std::max(1.5, b.width() * 0.025)));
    p.setBrush(QColor("#9fd6f2"));
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
}

void fence(DrawContext& c, Op op, const QRectF& b) { pickets(c.painter, b, colour(op, "fill", QColor("#d9b27a"))); }

void gate(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const Frame f{b, flag(op, "flip")};
    const QColor wood = colour(op, "fill", QColor("#f2efe6"));
    // The frame bar is 10% of the height, at least 3 px. The pickets are inset a bar width at each
    // side so the stiles frame them.
    const double bar = std::max(3.0, b.height() * 0.1);
    const QRectF inner = b.adjusted(bar, 0, -bar, 0);
    pickets(p, inner, wood);
    // The gate's own frame: two stiles, top and bottom rails, and the brace rising from the
    // hinge side's foot.
    fill(p, wood.darker(118), 1);
    // The frame starts 30% down, so the pointed picket tops rise above the top rail.
    const double railTop = b.top() + b.height() * 0.3;
    p.drawRect(QRectF(b.left(), railTop, bar, b.bottom() - railTop));
    p.drawRect(QRectF(b.right() - bar, railTop, bar, b.bottom() - railTop));
    p.drawRect(QRectF(b.left(), railTop, b.width(), bar));
    p.drawRect(QRectF(b.left(), b.bottom() - bar, b.width(), bar));
    p.setPen(QPen(wood.darker(140), bar * 0.8, Qt::SolidLine, Qt::FlatCap));
    // The brace rises from the bottom rail on the x(0) side to the top rail on the x(1) side. The
    // ±bar offsets swap sign with flip so both ends stay inside the stiles.
    p.drawLine(QPointF(f.x(0) + (f.flip ? -bar : bar), b.bottom() - bar),
               QPointF(f.x(1) + (f.flip ? bar : -bar), railTop + bar));
    // Black hinges on the hinge side, a latch on the other.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2c2c30"));
    // Hinges are 22% wide straps at 36% and 86% of the height on the x(0) side, each 0.6 bar thick
    // around its line. The latch sits at 60% height, half a bar in from the other side.
    for (double fy : {0.36, 0.86}) p.drawRect(f.r(0, fy, 0.22, 0).adjusted(0, -bar * 0.3, 0, bar * 0.3));
    p.drawEllipse(QPointF(f.x(1) + (f.flip ? bar : -bar) / 2, f.y(0.6)), bar * 0.55, bar * 0.55);
}

void railing(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor metal = colour(op, "fill", QColor("#4a525c"));
    // The floor slab is 20% of the height (at least 5 px); the handrail is 10% (at least 3 px).
    const double slabH = std::max(5.0, b.height() * 0.2);
    const double railH = std::max(3.0, b.height() * 0.1);
    const QRectF slab(b.left(), b.bottom() - slabH, b.width(), slabH);
    p.setPen(QPen(metal, std::max(1.5, b.width() * 0.015)));
    const double step = std::max(6.0, b.height() * 0.28);
    // Bars are spaced 28% of the height apart (at least 6 px) from under the handrail to the slab.
    // The rail and slab drawn afterwards cover the bar ends.
    for (double x = b.left() + step / 2; x < b.right(); x += step)
        p.drawLine(QPointF(x, b.top() + railH), QPointF(x, slab.top()));
    fill(p, metal, 1);
    p.drawRoundedRect(QRectF(b.left(), b.top(), b.width(), railH), railH / 2, railH / 2);
    fill(p, colour(op, "slab", QColor("#c8c4bc")), 1);
    p.drawRect(slab);
}

void parasol(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor cloth = colour(op, "fill", QColor("#e04a3a"));
    const double knob = b.width() * 0.03, pole = std::max(2.0, b.width() * 0.035);
    // The apex sits one knob radius plus 1 px below the top so the knob drawn last fits inside the
    // box.
    const QPointF apex(b.center().x(), b.top() + knob + 1);
    const double edgeY = b.top() + b.height() * 0.3;
    p.setPen(QPen(QColor("#6a6a6a"), pole, Qt::SolidLine, Qt::FlatCap));
    // The pole is drawn first from the apex to the bottom; the canopy panels cover its upper part.
    p.drawLine(apex, QPointF(apex.x(), b.bottom()));
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const double x0 = b.left() + b.width() * i / n, x1 = b.left() + b.width() * (i + 1) / n;
        QPainterPath panel;
        panel.moveTo(apex);
        panel.lineTo(x0, edgeY);
        // Each of the six panels runs from the apex to its share of the edge line at 30% of the
        // height. Its hem sags 7% of the height at the middle, and panels alternate between the
        // cloth colour and cream.
        panel.quadTo(QPointF((x0 + x1) / 2, edgeY + b.height() * 0.07), QPointF(x1, edgeY));
        panel.closeSubpath();
        fill(p, i % 2 ? QColor("#fbf6ec") : cloth, 1);
        p.drawPath(panel);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#6a6a6a"));
    p.drawEllipse(apex, knob, knob);
}

void aerial(DrawContext& c, Op op, const QRectF& b) {
    QPainter& p = c.painter;
    const QColor metal = colour(op, "fill", QColor("#505560"));
    const double w = std::max(1.5, b.width() * 0.05);
    p.setPen(QPen(metal, w, Qt::SolidLine, Qt::RoundCap));
    const double x = b.center().x();
    p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    p.setPen(QPen(metal, w * 0.7, Qt::SolidLine, Qt::RoundCap));
    // There are three crossbars at 12%, 29% and 46% of the height, spanning 100%, 80% and 60% of
    // the width.
    const double widths[] = {1.0, 0.8, 0.6};
    for (int i = 0; i < 3; ++i) {
        const double y = b.top() + b.height() * (0.12 + 0.17 * i), half = b.width() * widths[i] / 2;
        p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
        for (int k = 0; k < 5; ++k) {
            // Five elements are spread evenly end to end, at -half, -half/2, 0, +half/2 and +half
            // from the mast, each 10% of the height tall.
            const double rx = x - half + 2 * half * k / 4;
            p.drawLine(QPointF(rx, y - b.height() * 0.05), QPointF(rx, y + b.height() * 0.05));
        }
    }
}

void registerGardenShapes(ShapeRegistry& r) {
    // Each shape is entered with its name, drawing function, accepted keys and a one-line
    // description.
    r.add(QStringLiteral("tree"), tree, {"fill", "trunk"},
          QStringLiteral("a tree, trunk and leafy crown; a tall narrow box makes a tall thin tree"));
    r.add(QStringLiteral("bush"), bush, {"fill"}, QStringLiteral("a low rounded bush, no trunk"));
    r.add(QStringLiteral("hedge"), hedge, {"fill"}, QStringLiteral("a clipped hedge"));
    r.add(QStringLiteral("shed"), shed, {"fill", "roof", "flip"},
          QStringLiteral("a wooden garden shed: planks, pitched roof, door, small window"));
    r.add(QStringLiteral("fence"), fence, {"fill"}, QStringLiteral("a picket fence"));
    r.add(QStringLiteral("gate"), gate, {"fill", "flip"},
          QStringLiteral("a garden gate of pickets with a brace, hinges on the left (\"flip\": right)"));
    r.add(QStringLiteral("railing"), railing, {"fill", "slab"},
          QStringLiteral("a balcony: floor slab and a railing of bars"));
    r.add(QStringLiteral("parasol"), parasol, {"fill"}, QStringLiteral("a striped garden parasol on its pole"));
    r.add(QStringLiteral("aerial"), aerial, {"fill"}, QStringLiteral("a television aerial"));
}

}  // namespace draw
