// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawFood.h"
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

void plate(QPainter& p, const Frame& f, double top = 0.7) {
    brush(p, QColor("#c9ccd6"));
    p.drawEllipse(f.r(0.02, top, 0.96, 0.98 - top));
    brush(p, QColor("#ffffff"));
    p.drawEllipse(f.r(0.06, top + 0.01, 0.88, 0.98 - top - 0.05));
    brush(p, QColor("#eef0f4"));
    p.drawEllipse(f.r(0.2, top + 0.05, 0.6, 0.98 - top - 0.13));
}

// A glass tumbler holding a drink up to `level` (0..1 of the glass).
void tumbler(QPainter& p, const Frame& f, const QRectF& r, const QColor& drink, double level) {
    brush(p, QColor(220, 235, 245, 200));
    QPolygonF glass{
        r.topLeft(), r.topRight(), {r.right() - r.width() * 0.1, r.bottom()}, {r.left() + r.width() * 0.1, r.bottom()}};
    p.drawPolygon(glass);
    const double y = r.bottom() - r.height() * level;
    const double inset = r.width() * 0.1 * (r.bottom() - y) / r.height();
    brush(p, drink);
    p.drawPolygon(QPolygonF{{r.left() + r.width() * 0.1 - inset + 2, y},
                            {r.right() - r.width() * 0.1 + inset - 2, y},
                            {r.right() - r.width() * 0.1 - 1, r.bottom() - 2},
                            {r.left() + r.width() * 0.1 + 1, r.bottom() - 2}});
    brush(p, QColor(255, 255, 255, 120));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 3, r.width() * 0.1, r.height() - 8));
    (void)f;
}

// A bottle standing on the box bottom: body, shoulders, neck and an optional label.
void bottle(QPainter& p, const QRectF& r, const QColor& glass, const QColor& label, const QColor& cap) {
    QPainterPath path;
    const double neck = r.width() * 0.32, cx = r.center().x();
    path.moveTo(cx - neck / 2, r.top() + r.height() * 0.05);
    path.lineTo(cx - neck / 2, r.top() + r.height() * 0.25);
    path.quadTo(r.left(), r.top() + r.height() * 0.32, r.left(), r.top() + r.height() * 0.45);
    path.lineTo(r.left(), r.bottom() - 2);
    path.quadTo(r.left(), r.bottom(), r.left() + 3, r.bottom());
    path.lineTo(r.right() - 3, r.bottom());
    path.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - 2);
    path.lineTo(r.right(), r.top() + r.height() * 0.45);
    path.quadTo(r.right(), r.top() + r.height() * 0.32, cx + neck / 2, r.top() + r.height() * 0.25);
    path.lineTo(cx + neck / 2, r.top() + r.height() * 0.05);
    path.closeSubpath();
    brush(p, glass);
    p.drawPath(path);
    if (label.isValid()) {
        brush(p, label);
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.28));
    }
    brush(p, cap);
    p.drawRect(QRectF(cx - neck / 2 - 1, r.top(), neck + 2, r.height() * 0.08));
}

void steam(QPainter& p, const Frame& f, double x, double y) {
    p.setPen(QPen(QColor(180, 180, 190, 170), std::max(1.5, f.b.width() * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double dx : {-0.08, 0.06}) {
        QPainterPath s;
        s.moveTo(f.p(x + dx, y));
        s.cubicTo(f.p(x + dx - 0.05, y - 0.06), f.p(x + dx + 0.05, y - 0.1), f.p(x + dx, y - 0.16));
        p.drawPath(s);
    }
}

void cupOnSaucer(QPainter& p, const Frame& f, double x0, double w, const QColor& drink, const QColor& china) {
    brush(p, china.darker(112));
    p.drawEllipse(f.r(x0 - w * 0.15, 0.86, w * 1.3, 0.12));
    brush(p, china);
    QPainterPath cup;
    cup.moveTo(f.p(x0, 0.6));
    cup.lineTo(f.p(x0 + w, 0.6));
    cup.quadTo(f.p(x0 + w, 0.9), f.p(x0 + w / 2, 0.9));
    cup.quadTo(f.p(x0, 0.9), f.p(x0, 0.6));
    p.drawPath(cup);
    p.setPen(QPen(china, f.b.width() * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.r(x0 + w - 0.03, 0.64, 0.12, 0.14));
    brush(p, drink);
    p.drawEllipse(f.r(x0 + 0.02, 0.57, w - 0.04, 0.07));
}

// The dishes.

void yogurt(QPainter& p, const Frame& f) {
    // A pot of strawberry yoghurt, its foil lid peeled back, a teaspoon beside it.
    brush(p, QColor("#dfe4ee"));
    p.drawPolygon(f.poly({0.14, 0.3, 0.7, 0.3, 0.64, 0.96, 0.2, 0.96}));
    brush(p, QColor("#f6f8fc"));
    p.drawPolygon(f.poly({0.16, 0.3, 0.56, 0.3, 0.52, 0.96, 0.22, 0.96}));
    brush(p, QColor("#f07aa0"));
    p.drawPolygon(f.poly({0.16, 0.5, 0.69, 0.5, 0.67, 0.78, 0.18, 0.78}));
    brush(p, QColor("#e03048"));
    p.drawEllipse(f.r(0.34, 0.54, 0.16, 0.18));
    brush(p, QColor("#3a9a3a"));
    p.drawEllipse(f.r(0.38, 0.52, 0.08, 0.05));
    brush(p, QColor("#f8e0e8"));
    p.drawEllipse(f.r(0.12, 0.25, 0.6, 0.1));
    brush(p, QColor("#b8bcc6"));  // the lid, folded back
    p.drawPolygon(f.poly({0.14, 0.28, 0.42, 0.26, 0.36, 0.06, 0.1, 0.1}));
    brush(p, QColor("#a8acb4"));
    p.drawPolygon(f.poly({0.82, 0.36, 0.86, 0.36, 0.88, 0.96, 0.84, 0.96}));
    p.drawEllipse(f.r(0.77, 0.22, 0.14, 0.18));
}

void wine(QPainter& p, const Frame& f) {
    bottle(p, f.r(0.1, 0.05, 0.32, 0.93), QColor("#2f5a2a"), QColor("#f2e8c8"), QColor("#8a1030"));
    // A stemmed glass of red wine.
    brush(p, QColor(220, 235, 245, 210));
    p.drawEllipse(f.r(0.52, 0.35, 0.38, 0.34));
    brush(p, QColor("#8a1030"));
    p.drawChord(f.r(0.53, 0.36, 0.36, 0.32), 180 * 16, 180 * 16);
    brush(p, QColor("#c8d8e4"));
    p.drawRect(f.r(0.695, 0.66, 0.03, 0.26));
    p.drawEllipse(f.r(0.6, 0.9, 0.22, 0.06));
}

void champagne(QPainter& p, const Frame& f) {
    // A dark bottle standing upright with gold foil over its cork, and a tall flute of sparkling
    // wine with bubbles rising in it.
    bottle(p, f.r(0.08, 0.04, 0.34, 0.94), QColor("#1f4a2a"), QColor("#e8d080"), QColor("#d8b040"));
    brush(p, QColor("#d8b040"));
    p.drawPolygon(f.poly({0.19, 0.02, 0.31, 0.02, 0.32, 0.3, 0.18, 0.3}));
    brush(p, QColor(220, 235, 245, 210));
    p.drawPolygon(f.poly({0.58, 0.22, 0.84, 0.22, 0.75, 0.66, 0.67, 0.66}));
    brush(p, QColor("#f2d878"));
    p.drawPolygon(f.poly({0.6, 0.34, 0.82, 0.34, 0.745, 0.64, 0.675, 0.64}));
    brush(p, QColor("#fff8d8"));
    for (double y : {0.4, 0.48, 0.56}) p.drawEllipse(f.r(0.69 + (y - 0.48) * 0.1, y, 0.035, 0.03));
    brush(p, QColor("#c8d8e4"));
    p.drawRect(f.r(0.695, 0.66, 0.03, 0.26));
    p.drawEllipse(f.r(0.6, 0.9, 0.22, 0.06));
}

void water(QPainter& p, const Frame& f) {
    // A clear plastic bottle with a blue label and cap, and a glass of water.
    bottle(p, f.r(0.1, 0.02, 0.36, 0.96), QColor(200, 228, 250, 230), QColor("#2d7fd6"), QColor("#1d5fb0"));
    brush(p, QColor("#ffffff"));
    p.drawEllipse(f.r(0.2, 0.64, 0.16, 0.12));
    tumbler(p, f, f.r(0.56, 0.5, 0.34, 0.46), QColor(170, 215, 250, 220), 0.7);
}

void tea(QPainter& p, const Frame& f) {
    // A teapot beside a cup of tea with the tag of its teabag hanging out.
    brush(p, QColor("#3f8f7a"));
    p.drawEllipse(f.r(0.02, 0.38, 0.48, 0.52));
    p.drawPolygon(f.poly({0.04, 0.55, -0.04, 0.38, 0.0, 0.36, 0.1, 0.6}));
    p.drawRect(f.r(0.2, 0.32, 0.12, 0.08));
    p.setPen(QPen(QColor("#3f8f7a"), f.b.width() * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawArc(f.r(0.38, 0.45, 0.16, 0.28), -90 * 16, 180 * 16);
    cupOnSaucer(p, f, 0.58, 0.3, QColor("#b0642a"), QColor("#ffffff"));
    p.setPen(QPen(QColor("#c0c0c0"), 1));
    p.drawLine(f.p(0.66, 0.6), f.p(0.6, 0.7));
    brush(p, QColor("#f0e050"));
    p.drawRect(f.r(0.55, 0.68, 0.08, 0.1));
    steam(p, f, 0.73, 0.54);
}

void soup(QPainter& p, const Frame& f) {
    brush(p, QColor("#e0e4ec"));
    p.drawEllipse(f.r(0.1, 0.88, 0.8, 0.1));
    brush(p, QColor("#3a78c0"));
    p.drawChord(f.r(0.04, 0.28, 0.92, 0.66), 180 * 16, 180 * 16);
    brush(p, QColor("#f0f0f0"));
    p.drawEllipse(f.r(0.04, 0.5, 0.92, 0.16));
    brush(p, QColor("#e07a2a"));
    p.drawEllipse(f.r(0.08, 0.52, 0.84, 0.12));
    brush(p, QColor("#3a9a3a"));
    p.drawEllipse(f.r(0.4, 0.55, 0.06, 0.04));
    p.drawEllipse(f.r(0.55, 0.56, 0.05, 0.03));
    brush(p, QColor("#a8acb4"));
    p.drawPolygon(f.poly({0.7, 0.58, 0.74, 0.57, 0.92, 0.3, 0.89, 0.28}));
    steam(p, f, 0.35, 0.45);
}

void sausages(QPainter& p, const Frame& f) {
    // Three plump, curved, browned sausages side by side on a plate.
    plate(p, f, 0.5);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        const double y = 0.6 + i * 0.09;
        s.moveTo(f.p(0.18, y - 0.04));
        s.quadTo(f.p(0.5, y + 0.1), f.p(0.82, y - 0.04));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor("#8a3a1c"), f.b.height() * 0.13, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        p.setPen(QPen(QColor("#b85a2a"), f.b.height() * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        p.setPen(QPen(QColor(255, 220, 180, 140), f.b.height() * 0.02, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(f.p(0.3, y - 0.005), f.p(0.45, y + 0.02));
    }
}

void roll(QPainter& p, const Frame& f) {
    plate(p, f, 0.6);
    for (double x : {0.14, 0.46}) {
        brush(p, QColor("#c98a3a"));
        p.drawEllipse(f.r(x, 0.42, 0.42, 0.42));
        brush(p, QColor("#e0a85a"));
        p.drawEllipse(f.r(x + 0.04, 0.44, 0.34, 0.26));
        p.setPen(QPen(QColor("#f4dca8"), f.b.width() * 0.03, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(f.p(x + 0.1, 0.56), f.p(x + 0.32, 0.5));
    }
}

void fries(QPainter& p, const Frame& f) {
    // A heap of golden chips on a plate.
    plate(p, f, 0.55);
    const double sticks[][3] = {{0.3, 0.66, -30},  {0.5, 0.6, 10},    {0.66, 0.66, 40}, {0.36, 0.72, 15},
                                {0.58, 0.72, -25}, {0.46, 0.66, -60}, {0.28, 0.78, 5},  {0.5, 0.78, -10},
                                {0.7, 0.76, 20},   {0.42, 0.58, 70},  {0.6, 0.58, -70}, {0.4, 0.8, 30}};
    int i = 0;
    for (const auto& s : sticks) {
        p.save();
        p.translate(f.p(s[0], s[1]));
        p.rotate(s[2]);
        const double w = f.b.width() * 0.34, h = f.b.height() * 0.07;
        brush(p, (i++ % 3) ? QColor("#f4c838") : QColor("#e0a828"));
        p.drawRect(QRectF(-w / 2, -h / 2, w, h));
        p.restore();
    }
}

void porkChop(QPainter& p, const Frame& f) {
    // A grilled chop with its rim of fat and the end of its bone, on a plate.
    plate(p, f, 0.45);
    QPainterPath chop;
    chop.moveTo(f.p(0.1, 0.68));
    chop.cubicTo(f.p(0.08, 0.46), f.p(0.58, 0.42), f.p(0.64, 0.58));
    chop.lineTo(f.p(0.88, 0.58));
    chop.lineTo(f.p(0.88, 0.7));
    chop.lineTo(f.p(0.64, 0.72));
    chop.cubicTo(f.p(0.58, 0.92), f.p(0.12, 0.9), f.p(0.1, 0.68));
    brush(p, QColor("#f4e8d8"));
    p.drawPath(chop);
    brush(p, QColor("#c8785a"));
    p.drawEllipse(f.r(0.15, 0.5, 0.46, 0.34));
    brush(p, QColor("#f8f4ec"));
    p.drawRoundedRect(f.r(0.62, 0.6, 0.28, 0.08), 3, 3);
    p.drawEllipse(f.r(0.86, 0.56, 0.1, 0.15));
    brush(p, QColor("#8a4a2a"));
    for (double x : {0.26, 0.38, 0.5}) p.drawRect(f.r(x, 0.54, 0.025, 0.26));
}

void fruitTart(QPainter& p, const Frame& f) {
    brush(p, QColor("#e8e8f0"));
    p.drawEllipse(f.r(0.02, 0.62, 0.96, 0.34));
    brush(p, QColor("#c98a3a"));  // pastry case
    p.drawEllipse(f.r(0.08, 0.5, 0.84, 0.38));
    brush(p, QColor("#f6e0a0"));  // custard
    p.drawEllipse(f.r(0.14, 0.52, 0.72, 0.28));
    // Fruit laid on the custard: strawberries, kiwi slices, blueberries.
    const QColor fruit[] = {QColor("#e03040"), QColor("#7ab03a"), QColor("#3a3a9a"), QColor("#f09020")};
    int k = 0;
    for (double y : {0.56, 0.66})
        for (double x = 0.2; x < 0.76; x += 0.11) {
            brush(p, fruit[k++ % 4]);
            p.drawEllipse(f.r(x, y, 0.1, 0.09));
        }
}

void cola(QPainter& p, const Frame& f) {
    // A glass bottle of cola with its red label, and a glass with ice and a straw.
    bottle(p, f.r(0.08, 0.06, 0.32, 0.92), QColor("#4a2414"), QColor("#d8202a"), QColor("#d8202a"));
    brush(p, QColor("#ffffff"));
    p.drawRect(f.r(0.12, 0.66, 0.24, 0.03));
    p.setPen(QPen(QColor("#e83a3a"), f.b.width() * 0.035));
    p.drawLine(f.p(0.74, 0.6), f.p(0.84, 0.3));
    tumbler(p, f, f.r(0.52, 0.46, 0.38, 0.5), QColor("#4a2414"), 0.8);
    brush(p, QColor(230, 240, 255, 210));
    p.drawRect(f.r(0.6, 0.56, 0.09, 0.08));
    p.drawRect(f.r(0.72, 0.6, 0.09, 0.08));
}

void jam(QPainter& p, const Frame& f) {
    brush(p, QColor(230, 240, 250, 220));
    p.drawRoundedRect(f.r(0.2, 0.3, 0.6, 0.66), 6, 6);
    brush(p, QColor("#b0182a"));
    p.drawRoundedRect(f.r(0.23, 0.36, 0.54, 0.58), 5, 5);
    brush(p, QColor("#ffffff"));  // a checked cloth over the lid
    p.drawPolygon(f.poly({0.14, 0.32, 0.86, 0.32, 0.78, 0.14, 0.22, 0.14}));
    brush(p, QColor("#e03a3a"));
    for (double x = 0.22; x < 0.78; x += 0.14) p.drawRect(f.r(x, 0.17, 0.07, 0.06));
    for (double x = 0.29; x < 0.8; x += 0.14) p.drawRect(f.r(x, 0.24, 0.07, 0.06));
    brush(p, QColor("#f8f0d8"));
    p.drawRoundedRect(f.r(0.3, 0.54, 0.4, 0.22), 3, 3);
    brush(p, QColor("#e03040"));
    p.drawEllipse(f.r(0.44, 0.58, 0.12, 0.13));
}

void lemonade(QPainter& p, const Frame& f) {
    // A clear fizzy drink in a swing-top bottle and a glass with a slice of lemon.
    bottle(p, f.r(0.08, 0.04, 0.32, 0.94), QColor(215, 245, 215, 230), QColor("#f4d83a"), QColor("#d0d0d0"));
    tumbler(p, f, f.r(0.52, 0.48, 0.38, 0.48), QColor(240, 250, 220, 230), 0.75);
    brush(p, QColor("#ffffff"));
    for (double y : {0.7, 0.8, 0.62}) p.drawEllipse(f.r(0.64 + (y - 0.6), y, 0.04, 0.04));
    for (double y : {0.45, 0.55, 0.8}) p.drawEllipse(f.r(0.2 + (y - 0.45) * 0.3, y, 0.04, 0.04));
    brush(p, QColor("#f4d83a"));
    p.drawPie(f.r(0.76, 0.36, 0.22, 0.22), 180 * 16, 180 * 16);
    brush(p, QColor("#faf0a0"));
    p.drawPie(f.r(0.79, 0.39, 0.16, 0.16), 180 * 16, 180 * 16);
}

// One crisp: a thin, irregular golden slice, curled (two wavy ridges across it), centred on
// (fx, fy) of the frame with radius `r` (a fraction of the frame's width), turned by `angle`.
void crisp(QPainter& p, const Frame& f, double fx, double fy, double r, double angle) {
    const double rx = r * f.b.width(), ry = rx * 0.8;
    p.save();
    p.translate(f.p(fx, fy));
    p.rotate(angle);
    QPolygonF edge;
    const double bumps[] = {1.0, 0.86, 0.97, 0.9, 1.0, 0.84, 0.95, 0.88, 1.0, 0.9};
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        edge << QPointF(std::cos(a) * rx * bumps[i], std::sin(a) * ry * bumps[i]);
    }
    // A smooth edge through the middles of the polygon's sides, bent at its corners.
    QPainterPath outline;
    outline.moveTo((edge[9] + edge[0]) / 2);
    for (int i = 0; i < 10; ++i) outline.quadTo(edge[i], (edge[i] + edge[(i + 1) % 10]) / 2);
    p.setPen(QPen(QColor("#b88218"), std::max(0.8, rx * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#f6cc58"));
    p.drawPath(outline);
    p.setPen(QPen(QColor("#d8a030"), std::max(0.7, rx * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const double y : {-0.3, 0.25}) {
        QPainterPath ridge;
        ridge.moveTo(-rx * 0.7, y * ry);
        ridge.quadTo(-rx * 0.35, (y - 0.28) * ry, 0, y * ry);
        ridge.quadTo(rx * 0.35, (y + 0.28) * ry, rx * 0.7, y * ry);
        p.drawPath(ridge);
    }
    p.restore();
}

void crisps(QPainter& p, const Frame& f) {
    // An open packet of crisps: a shiny red pillow bag crimped along its bottom, its torn top
    // showing the crisps inside, a big crisp pictured on its front and a few spilt on the table.
    const QColor bag("#d8302a"), fold("#a82020");
    QPainterPath body;
    body.moveTo(f.p(0.1, 0.2));
    body.quadTo(f.p(0.04, 0.52), f.p(0.1, 0.84));
    body.lineTo(f.p(0.62, 0.84));
    body.quadTo(f.p(0.68, 0.52), f.p(0.62, 0.2));
    body.closeSubpath();
    brush(p, fold);  // the back of the open top, seen inside
    p.drawEllipse(f.r(0.1, 0.14, 0.52, 0.13));
    crisp(p, f, 0.26, 0.16, 0.11, -20);  // crisps standing up out of the packet
    crisp(p, f, 0.44, 0.13, 0.12, 25);
    p.setPen(QPen(fold, std::max(0.8, f.b.width() * 0.012)));
    p.setBrush(bag);
    p.drawPath(body);
    // The crimped seal along the bottom.
    brush(p, QColor("#c02824"));
    QPolygonF seal;
    seal << f.p(0.1, 0.82) << f.p(0.62, 0.82);
    for (int i = 10; i >= 0; --i) seal << f.p(0.1 + 0.052 * i, i % 2 ? 0.93 : 0.9);
    p.drawPolygon(seal);
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(0.8, f.b.width() * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.p(0.15, 0.3), f.p(0.13, 0.7));  // the foil's shine
    // The yellow window on the front with a crisp pictured in it.
    brush(p, QColor("#ffe27a"));
    p.drawEllipse(f.r(0.18, 0.38, 0.36, 0.32));
    crisp(p, f, 0.36, 0.54, 0.13, 10);
    // Crisps spilt on the table beside the packet.
    crisp(p, f, 0.78, 0.86, 0.13, -15);
    crisp(p, f, 0.86, 0.72, 0.11, 30);
    crisp(p, f, 0.68, 0.72, 0.1, 60);
}

void boiledEgg(QPainter& p, const Frame& f) {
    // An egg in its egg cup, its top sliced off to show the yolk; a spoon beside it.
    brush(p, QColor("#f2e2c8"));
    p.drawEllipse(f.r(0.3, 0.2, 0.4, 0.5));
    brush(p, QColor("#ffffff"));
    p.drawEllipse(f.r(0.32, 0.2, 0.36, 0.1));
    brush(p, QColor("#f0a818"));
    p.drawEllipse(f.r(0.4, 0.22, 0.2, 0.07));
    brush(p, QColor("#e04848"));  // the cup
    QPainterPath cup;
    cup.moveTo(f.p(0.24, 0.46));
    cup.lineTo(f.p(0.76, 0.46));
    cup.quadTo(f.p(0.74, 0.74), f.p(0.56, 0.76));
    cup.lineTo(f.p(0.56, 0.84));
    cup.lineTo(f.p(0.7, 0.95));
    cup.lineTo(f.p(0.3, 0.95));
    cup.lineTo(f.p(0.44, 0.84));
    cup.lineTo(f.p(0.44, 0.76));
    cup.quadTo(f.p(0.26, 0.74), f.p(0.24, 0.46));
    p.drawPath(cup);
    brush(p, QColor("#b0b4bc"));
    p.drawPolygon(f.poly({0.8, 0.5, 0.84, 0.5, 0.86, 0.96, 0.82, 0.96}));
    p.drawEllipse(f.r(0.76, 0.38, 0.12, 0.15));
}

void orangeJuice(QPainter& p, const Frame& f) {
    // A tall glass of orange juice with a slice on its rim, a halved orange beside it.
    tumbler(p, f, f.r(0.12, 0.22, 0.44, 0.74), QColor("#f8a020"), 0.82);
    brush(p, QColor("#f08a10"));
    p.drawPie(f.r(0.38, 0.1, 0.28, 0.28), 180 * 16, 180 * 16);
    brush(p, QColor("#ffc850"));
    p.drawPie(f.r(0.41, 0.13, 0.22, 0.22), 180 * 16, 180 * 16);
    brush(p, QColor("#f08a10"));
    p.drawEllipse(f.r(0.6, 0.62, 0.36, 0.34));
    brush(p, QColor("#ffc850"));
    p.drawEllipse(f.r(0.64, 0.64, 0.28, 0.14));
    p.setPen(QPen(QColor("#f4a020"), 1.2));
    for (int a = 0; a < 6; ++a) {
        const double t = a * M_PI / 3;
        p.drawLine(f.p(0.78, 0.71), f.p(0.78 + 0.12 * std::cos(t), 0.71 + 0.06 * std::sin(t)));
    }
}

void eggBox(QPainter& p, const Frame& f) {
    // An open carton with six brown eggs, its lid standing up behind.
    brush(p, QColor("#b8a88a"));
    p.drawPolygon(f.poly({0.06, 0.55, 0.94, 0.55, 0.86, 0.22, 0.14, 0.22}));
    brush(p, QColor("#f2e2c8"));
    for (int i = 0; i < 3; ++i) {
        brush(p, QColor("#d8a070"));
        p.drawEllipse(f.r(0.12 + i * 0.27, 0.42, 0.22, 0.26));
        p.drawEllipse(f.r(0.16 + i * 0.25, 0.5, 0.22, 0.26));
    }
    brush(p, QColor("#d0c0a0"));
    p.drawRect(f.r(0.04, 0.66, 0.92, 0.3));
    brush(p, QColor("#bcaa88"));
    for (int i = 0; i < 3; ++i) p.drawChord(f.r(0.08 + i * 0.3, 0.82, 0.24, 0.22), 0, 180 * 16);
}

void biscuits(QPainter& p, const Frame& f) {
    // A roll of round biscuits, its paper torn open at one end to show them stacked on edge.
    brush(p, QColor("#2a6ab0"));
    p.drawRoundedRect(f.r(0.04, 0.4, 0.64, 0.5), 8, 8);
    brush(p, QColor("#f2d040"));
    p.drawRect(f.r(0.04, 0.56, 0.64, 0.14));
    brush(p, QColor("#c88a3a"));
    p.drawEllipse(f.r(0.14, 0.54, 0.16, 0.18));
    for (int i = 0; i < 4; ++i) {
        brush(p, i % 2 ? QColor("#b87a2a") : QColor("#d89a4a"));
        p.drawEllipse(f.r(0.6 + i * 0.08, 0.38, 0.14, 0.54));
    }
    brush(p, QColor("#e8b060"));
    p.drawEllipse(f.r(0.84, 0.38, 0.14, 0.54));
    brush(p, QColor("#c88a3a"));
    for (double y : {0.5, 0.62, 0.74}) p.drawEllipse(f.r(0.895, y, 0.03, 0.04));
}

void toast(QPainter& p, const Frame& f) {
    // Two slices of toast, browned, leaning on each other on a plate.
    plate(p, f, 0.72);
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(f.p(0.38 + i * 0.24, 0.56));
        p.rotate(i ? 10 : -10);
        const double w = f.b.width() * 0.36, h = f.b.height() * 0.46;
        QPainterPath slice;
        slice.moveTo(-w / 2, h / 2);
        slice.lineTo(-w / 2, -h * 0.2);
        slice.cubicTo(-w * 0.6, -h * 0.6, w * 0.6, -h * 0.6, w / 2, -h * 0.2);
        slice.lineTo(w / 2, h / 2);
        slice.closeSubpath();
        brush(p, QColor("#8a4a1a"));
        p.drawPath(slice);
        brush(p, QColor("#d89848"));
        p.scale(0.8, 0.82);
        p.drawPath(slice);
        p.restore();
    }
}

void ham(QPainter& p, const Frame& f) {
    // Pink slices of ham, each with its white rim of fat, folded on a plate.
    plate(p, f, 0.5);
    for (int i = 0; i < 3; ++i) {
        const QRectF r = f.r(0.14 + i * 0.18, 0.5 + (i % 2) * 0.08, 0.44, 0.32);
        brush(p, QColor("#fbe8e4"));
        p.drawEllipse(r);
        brush(p, i == 1 ? QColor("#f08a9a") : QColor("#f49aa8"));
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.1, -r.width() * 0.06, -r.height() * 0.06));
        brush(p, QColor(255, 255, 255, 90));
        p.drawEllipse(r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.35, -r.height() * 0.4));
    }
}

void fishPlate(QPainter& p, const Frame& f) {
    // A whole grilled fish lying on its plate, a lemon quarter and parsley beside it.
    plate(p, f, 0.5);
    QPainterPath fish;
    fish.moveTo(f.p(0.14, 0.72));
    fish.cubicTo(f.p(0.26, 0.56), f.p(0.56, 0.56), f.p(0.68, 0.7));
    fish.lineTo(f.p(0.86, 0.6));
    fish.lineTo(f.p(0.82, 0.72));
    fish.lineTo(f.p(0.86, 0.84));
    fish.lineTo(f.p(0.68, 0.74));
    fish.cubicTo(f.p(0.56, 0.86), f.p(0.26, 0.86), f.p(0.14, 0.72));
    brush(p, QColor("#c8a070"));
    p.drawPath(fish);
    p.setPen(QPen(QColor("#7a4a20"), f.b.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
    for (double x : {0.34, 0.44, 0.54}) p.drawLine(f.p(x, 0.65), f.p(x - 0.04, 0.79));  // grill marks
    brush(p, QColor("#3a2a1a"));
    p.drawEllipse(f.r(0.2, 0.68, 0.04, 0.04));
    brush(p, QColor("#f4dc3a"));
    p.drawPie(f.r(0.56, 0.78, 0.2, 0.16), 0, 180 * 16);
    brush(p, QColor("#3a9a3a"));
    p.drawEllipse(f.r(0.3, 0.84, 0.08, 0.06));
    p.drawEllipse(f.r(0.36, 0.83, 0.07, 0.06));
}

void friedEgg(QPainter& p, const Frame& f) {
    plate(p, f, 0.5);
    brush(p, QColor("#fffdf6"));
    QPainterPath white;
    white.moveTo(f.p(0.2, 0.72));
    white.cubicTo(f.p(0.18, 0.56), f.p(0.5, 0.54), f.p(0.62, 0.58));
    white.cubicTo(f.p(0.86, 0.6), f.p(0.84, 0.86), f.p(0.6, 0.86));
    white.cubicTo(f.p(0.4, 0.9), f.p(0.22, 0.84), f.p(0.2, 0.72));
    p.drawPath(white);
    brush(p, QColor("#f8a818"));
    p.drawEllipse(f.r(0.4, 0.64, 0.2, 0.14));
    brush(p, QColor(255, 255, 255, 150));
    p.drawEllipse(f.r(0.44, 0.66, 0.06, 0.04));
}

void honey(QPainter& p, const Frame& f) {
    // A jar of golden honey, its lid off and a drip running down from the rim.
    brush(p, QColor(235, 240, 245, 220));
    p.drawRoundedRect(f.r(0.16, 0.3, 0.68, 0.66), 8, 8);
    brush(p, QColor("#f0a818"));
    p.drawRoundedRect(f.r(0.19, 0.36, 0.62, 0.57), 6, 6);
    brush(p, QColor("#f8c848"));
    p.drawRect(f.r(0.24, 0.4, 0.08, 0.48));
    brush(p, QColor("#e89810"));
    p.drawEllipse(f.r(0.16, 0.26, 0.68, 0.12));
    p.drawRoundedRect(f.r(0.68, 0.3, 0.08, 0.24), 4, 4);
    brush(p, QColor("#c8ccd4"));  // the lid, lying beside the jar
    p.drawRoundedRect(f.r(0.7, 0.86, 0.3, 0.1), 3, 3);
    brush(p, QColor("#fff4d0"));  // the label, with a bee
    p.drawEllipse(f.r(0.36, 0.52, 0.3, 0.28));
    brush(p, QColor("#e8a010"));
    p.drawEllipse(f.r(0.43, 0.6, 0.16, 0.12));
    brush(p, QColor("#3a2a1a"));
    p.drawRect(f.r(0.48, 0.6, 0.025, 0.12));
    p.drawRect(f.r(0.53, 0.6, 0.025, 0.12));
}

void emptyPlate(QPainter& p, const Frame& f) { plate(p, f, 0.55); }

void cookingPot(QPainter& p, const Frame& f) {
    // A pan of soup on the boil, a ladle standing in it.
    brush(p, QColor("#8a9098"));
    p.drawRoundedRect(f.r(0.1, 0.4, 0.8, 0.5), 6, 6);
    p.drawRect(f.r(0.0, 0.44, 0.12, 0.06));
    p.drawRect(f.r(0.88, 0.44, 0.12, 0.06));
    brush(p, QColor("#e07a2a"));
    p.drawEllipse(f.r(0.12, 0.34, 0.76, 0.12));
    brush(p, QColor("#5a6068"));
    p.drawPolygon(f.poly({0.56, 0.4, 0.6, 0.4, 0.74, 0.0, 0.7, 0.0}));
    steam(p, f, 0.35, 0.3);
}

const drawkinds::Table& dishes() {
    static const drawkinds::Table t = {
        {QStringLiteral("yogurt"), yogurt},
        {QStringLiteral("wine"), wine},
        {QStringLiteral("champagne"), champagne},
        {QStringLiteral("water"), water},
        {QStringLiteral("tea"), tea},
        {QStringLiteral("soup"), soup},
        {QStringLiteral("sausages"), sausages},
        {QStringLiteral("roll"), roll},
        {QStringLiteral("fries"), fries},
        {QStringLiteral("porkChop"), porkChop},
        {QStringLiteral("fruitTart"), fruitTart},
        {QStringLiteral("cola"), cola},
        {QStringLiteral("jam"), jam},
        {QStringLiteral("lemonade"), lemonade},
        {QStringLiteral("crisps"), crisps},
        {QStringLiteral("boiledEgg"), boiledEgg},
        {QStringLiteral("orangeJuice"), orangeJuice},
        {QStringLiteral("eggBox"), eggBox},
        {QStringLiteral("biscuits"), biscuits},
        {QStringLiteral("toast"), toast},
        {QStringLiteral("ham"), ham},
        {QStringLiteral("fish"), fishPlate},
        {QStringLiteral("friedEgg"), friedEgg},
        {QStringLiteral("honey"), honey},
        {QStringLiteral("plate"), emptyPlate},
        {QStringLiteral("pot"), cookingPot},
    };
    return t;
}

}  // namespace

namespace draw {

void dish(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    drawkinds::paint(dishes(), "dish", ctx.painter, op, box);
}

void registerFoodShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("dish"), dish, {{"kind", type::choice(drawkinds::kindNames(dishes()))}, "flip"},
          QStringLiteral("a served dish or drink by kind, standing on its box's bottom"));
}

}  // namespace draw
