// SPDX-License-Identifier: GPL-3.0-or-later
// The zoo's animals drawn whole: the bears (brown, polar, panda), the big cats (lion, tiger, leopard),
// the wolf and the fox, the kangaroo, the crocodile, the ostrich, the walrus, the seal, the
// penguin, the monkey, the dolphin and the pelican.
#include "animals/AnimalKit.h"

#include <cmath>

namespace animal {

namespace {

const QColor Dark("#2a2220");

// A bear's heavy body: thick legs, a shoulder hump and a stub of a tail.
void bearBody(const Kit& k, const QColor& fur, const QColor& farLegs) {
    k.circle(0.87, 0.42, 0.06, fur);
    k.leg(0.37, 0.5, 0.95, 0.17, farLegs, farLegs.darker(115));
    k.leg(0.78, 0.5, 0.95, 0.17, farLegs, farLegs.darker(115));
    k.ellipse(0.57, 0.5, 0.4, 0.27, fur);
    k.ellipse(0.43, 0.38, 0.2, 0.17, fur);
}

void bearLegs(const Kit& k, const QColor& legs) {
    k.leg(0.29, 0.55, 1.0, 0.18, legs, legs.darker(118));
    k.leg(0.7, 0.55, 1.0, 0.18, legs, legs.darker(118));
}

// A bear's round head centred at (cx, cy), its ears, muzzle and nose.
void bearHead(const Kit& k, double cx, double cy, double ear, const QColor& fur, const QColor& ears,
              const QColor& muzzle) {
    k.circle(cx + k.across(0.09), cy - 0.14, ear, ears.darker(110));
    k.circle(cx - k.across(0.06), cy - 0.15, ear, ears);
    k.circle(cx, cy, 0.17, fur);
    k.ellipse(cx - k.across(0.12), cy + 0.06, 0.1, 0.075, muzzle);
    k.circle(cx - k.across(0.2), cy + 0.03, 0.035, Dark);
}

void bear(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#8a5430");
    bearBody(k, fur, fur.darker(120));
    bearLegs(k, fur);
    bearHead(k, 0.19, 0.38, 0.065, fur, fur, fur.lighter(135));
    k.eye(0.15, 0.34, 0.028);
}

// Cream white, with a long neck carrying a low head and small ears.
void polarBear(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#f2efe4");
    bearBody(k, fur, QColor("#d8d3c4"));
    k.tilted(0.3, 0.44, 0.17, 0.12, 25, fur);
    bearLegs(k, fur);
    bearHead(k, 0.19, 0.5, 0.045, fur, fur, QColor("#faf8f2"));
    k.eye(0.15, 0.46, 0.025);
}

// White with black legs, a black band over the shoulders, black ears and black patches round
// the eyes.
void panda(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#f6f6f4");
    const QColor black("#26262c");
    bearBody(k, fur, black.lighter(130));
    k.ellipse(0.38, 0.52, 0.13, 0.23, black);
    bearLegs(k, black);
    bearHead(k, 0.19, 0.38, 0.07, fur, black, fur);
    k.tilted(0.15, 0.35, 0.055, 0.04, -35, black);
    k.tilted(0.24, 0.35, 0.05, 0.037, 35, black);
    k.circle(0.15, 0.35, 0.02, Qt::white);
    k.circle(0.15, 0.35, 0.012, Dark);
}

// Tawny with a long thin tail ending in a dark tuft; the male's mane round his face. "mouth"
// open: roaring, teeth showing.
void lion(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#e0aa50");
    const QColor mane("#a85a1e");
    k.curve({0.9, 0.4}, {0.98, 0.5}, {0.91, 0.85}, {0.96, 0.78}, 0.035, fur.darker(105));
    k.tilted(0.96, 0.8, 0.04, 0.075, 0, mane);
    k.leg(0.4, 0.45, 0.96, 0.13, fur.darker(118), fur.darker(135));
    k.leg(0.78, 0.45, 0.96, 0.13, fur.darker(118), fur.darker(135));
    k.ellipse(0.58, 0.45, 0.4, 0.21, fur);
    k.leg(0.33, 0.5, 1.0, 0.14, fur, fur.darker(106));
    k.leg(0.7, 0.5, 1.0, 0.14, fur, fur.darker(106));
    const double mx = 0.27, my = 0.34;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        k.circle(mx + k.across(0.25 * std::cos(a)), my + 0.25 * std::sin(a), 0.075, mane);
    }
    k.circle(mx, my, 0.27, mane);
    k.circle(mx - k.across(0.09), my - 0.15, 0.045, fur);
    k.circle(mx + k.across(0.08), my - 0.15, 0.045, fur);
    k.circle(mx - k.across(0.02), my + 0.01, 0.16, QColor("#f0c070"));
    k.ellipse(mx - k.across(0.1), my + 0.08, 0.085, 0.065, QColor("#fbe6b8"));
    k.poly({mx - k.across(0.17), my + 0.03, mx - k.across(0.1), my + 0.03, mx - k.across(0.14), my + 0.08},
           QColor("#5a3020"));
    k.eye(mx - k.across(0.07), my - 0.04, 0.026);
    if (drawop::str(op, "mouth") == QLatin1String("open")) {
        k.ellipse(mx - k.across(0.1), my + 0.15, 0.06, 0.06, QColor("#8a2020"));
        k.poly({mx - k.across(0.15), my + 0.1, mx - k.across(0.12), my + 0.1, mx - k.across(0.135), my + 0.14},
               Qt::white);
        k.poly({mx - k.across(0.07), my + 0.1, mx - k.across(0.04), my + 0.1, mx - k.across(0.055), my + 0.14},
               Qt::white);
    } else {
        k.line({mx - k.across(0.16), my + 0.12, mx - k.across(0.1), my + 0.14, mx - k.across(0.05), my + 0.12}, 0.012,
               QColor("#5a3020"));
    }
}

// Orange with black stripes across its back, flanks and tail, a white muzzle, cheeks and belly,
// and round ears; as big and heavy as the lion.
void tiger(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#ee8a2a");
    const QColor stripe("#2a2024"), white("#fbf4ea");
    k.curve({0.9, 0.38}, {0.99, 0.46}, {0.93, 0.8}, {0.97, 0.86}, 0.045, fur);
    for (double y : {0.52, 0.64, 0.76}) k.line({0.935, y, 0.985, y - 0.02}, 0.03, stripe);
    k.circle(0.97, 0.87, 0.03, stripe);
    k.leg(0.4, 0.45, 0.96, 0.13, fur.darker(118), white.darker(110));
    k.leg(0.78, 0.45, 0.96, 0.13, fur.darker(118), white.darker(110));
    k.ellipse(0.58, 0.45, 0.4, 0.21, fur);
    k.ellipse(0.56, 0.58, 0.3, 0.07, white);
    for (double x : {0.44, 0.53, 0.62, 0.71, 0.8})
        k.curve({x, 0.25}, {x + 0.03, 0.32}, {x - 0.02, 0.4}, {x + 0.01, 0.47}, 0.035, stripe);
    k.leg(0.33, 0.5, 1.0, 0.14, fur, white);
    k.leg(0.7, 0.5, 1.0, 0.14, fur, white);
    for (double x : {0.33, 0.7}) k.line({x - 0.04, 0.74, x + 0.04, 0.72}, 0.025, stripe);
    const double hx = 0.24, hy = 0.36;
    for (double dx : {-0.09, 0.08}) {
        k.circle(hx + k.across(dx), hy - 0.16, 0.06, fur);
        k.circle(hx + k.across(dx), hy - 0.16, 0.03, white);
    }
    k.circle(hx, hy, 0.2, fur);
    k.ellipse(hx - k.across(0.1), hy + 0.09, 0.1, 0.08, white);
    k.ellipse(hx + k.across(0.05), hy + 0.1, 0.08, 0.06, white);
    for (double dx : {-0.04, 0.02, 0.08})
        k.line({hx + k.across(dx), hy - 0.19, hx + k.across(dx), hy - 0.11}, 0.025, stripe);
    k.line({hx + k.across(0.12), hy - 0.02, hx + k.across(0.19), hy}, 0.025, stripe);
    k.line({hx + k.across(0.12), hy + 0.05, hx + k.across(0.19), hy + 0.06}, 0.025, stripe);
    k.poly({hx - k.across(0.18), hy + 0.04, hx - k.across(0.11), hy + 0.04, hx - k.across(0.145), hy + 0.09},
           QColor("#d8707a"));
    k.line({hx - k.across(0.17), hy + 0.13, hx - k.across(0.12), hy + 0.15, hx - k.across(0.07), hy + 0.13}, 0.012,
           stripe);
    k.eye(hx - k.across(0.08), hy - 0.04, 0.026);
}

// Grey with a pale belly, long legs, upright pointed ears, a long muzzle and a bushy tail hanging
// down.
void wolf(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#8a8e98");
    const QColor pale("#dcdfe4");
    QPainterPath tail(k.at(0.86, 0.3));
    tail.cubicTo(k.at(1.0, 0.35), k.at(1.02, 0.7), k.at(0.96, 0.84));
    tail.cubicTo(k.at(0.9, 0.7), k.at(0.88, 0.5), k.at(0.82, 0.42));
    tail.closeSubpath();
    k.fillPath(tail, fur.darker(108));
    k.circle(0.96, 0.8, 0.05, fur.darker(150));
    k.leg(0.38, 0.45, 0.96, 0.1, fur.darker(120), fur.darker(140));
    k.leg(0.75, 0.45, 0.96, 0.1, fur.darker(120), fur.darker(140));
    k.ellipse(0.56, 0.42, 0.36, 0.19, fur);
    k.ellipse(0.54, 0.52, 0.24, 0.08, pale);
    k.leg(0.32, 0.48, 1.0, 0.11, fur, pale);
    k.leg(0.69, 0.48, 1.0, 0.11, fur, pale);
    k.tilted(0.29, 0.33, 0.15, 0.11, 30, fur);
    k.poly({0.15, 0.2, 0.17, 0.02, 0.22, 0.17}, fur.darker(125));
    k.poly({0.2, 0.19, 0.25, 0.03, 0.28, 0.2}, fur);
    k.circle(0.21, 0.27, 0.12, fur);
    k.poly({0.17, 0.22, 0.02, 0.31, 0.03, 0.36, 0.2, 0.36}, fur);
    k.poly({0.05, 0.355, 0.2, 0.355, 0.17, 0.4}, pale);
    k.ellipse(0.23, 0.34, 0.07, 0.05, pale);
    k.circle(0.035, 0.325, 0.03, Dark);
    k.eye(0.17, 0.24, 0.022);
}

// Orange and small, with a white chest, black feet, big pointed ears, a thin muzzle and a long
// bushy tail with a white tip.
void fox(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#e8782a");
    const QColor black("#2a1a14");
    QPainterPath tail(k.at(0.8, 0.45));
    tail.cubicTo(k.at(0.95, 0.33), k.at(1.03, 0.55), k.at(1.0, 0.72));
    tail.cubicTo(k.at(0.95, 0.76), k.at(0.86, 0.62), k.at(0.78, 0.56));
    tail.closeSubpath();
    k.fillPath(tail, fur);
    k.p.save();
    k.p.setClipPath(tail);
    k.circle(1.0, 0.72, 0.1, Qt::white);
    k.p.restore();
    k.leg(0.35, 0.5, 0.96, 0.08, fur.darker(120), black);
    k.leg(0.71, 0.5, 0.96, 0.08, fur.darker(120), black);
    k.ellipse(0.53, 0.5, 0.31, 0.17, fur);
    k.ellipse(0.31, 0.56, 0.1, 0.1, Qt::white);
    k.leg(0.3, 0.52, 1.0, 0.085, fur, black);
    k.leg(0.66, 0.52, 1.0, 0.085, fur, black);
    k.poly({0.15, 0.28, 0.17, 0.08, 0.24, 0.26}, fur.darker(115));
    k.poly({0.22, 0.27, 0.28, 0.08, 0.31, 0.29}, fur);
    k.poly({0.255, 0.2, 0.28, 0.08, 0.29, 0.2}, black);
    k.circle(0.22, 0.36, 0.12, fur);
    k.poly({0.18, 0.33, 0.02, 0.44, 0.2, 0.47}, fur);
    k.poly({0.035, 0.445, 0.22, 0.44, 0.27, 0.4, 0.2, 0.52}, Qt::white);
    k.circle(0.025, 0.44, 0.025, black);
    k.eye(0.18, 0.33, 0.02);
}

// A point of a cubic curve, for marks along a tail.
QPointF bezier(QPointF a, QPointF b, QPointF c, QPointF d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// Golden with dark rosettes, slim and long-legged, standing at the top of its box; its very long
// spotted tail hangs from its rump down to the box's bottom (from a branch, in a tree).
void leopard(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#e8b040");
    const QColor spot("#4a2e14");
    const QRectF b = k.f.b;
    const double bodyH = std::min(b.height(), b.width() / 1.5);
    const Kit body{k.p, drawop::Frame{QRectF(b.left(), b.top(), b.width(), bodyH), k.f.flip}};
    const double s = bodyH / b.height();  // the body's heights in the box's heights
    const QPointF a(0.86, 0.38 * s), c1(1.0, 0.38 * s + 0.3), c2(0.84, 0.75), d(0.93, 0.96);
    k.curve(a, c1, c2, d, 0.1 * s, fur);
    for (double t = 0.2; t < 0.95; t += 0.12) {
        const QPointF m = bezier(a, c1, c2, d, t);
        k.ellipse(m.x(), m.y(), 0.05 * s, 0.02 * s, spot);
    }
    k.circle(d.x(), d.y(), 0.055 * s, spot);
    body.leg(0.38, 0.42, 0.96, 0.09, fur.darker(118), fur.darker(130));
    body.leg(0.76, 0.42, 0.96, 0.09, fur.darker(118), fur.darker(130));
    body.ellipse(0.56, 0.4, 0.42, 0.18, fur);
    body.tilted(0.27, 0.34, 0.14, 0.1, 35, fur);
    body.leg(0.32, 0.45, 1.0, 0.1, fur, fur);
    body.leg(0.7, 0.45, 1.0, 0.1, fur, fur);
    const std::initializer_list<std::pair<double, double>> rosettes = {
        {0.42, 0.32}, {0.52, 0.27}, {0.62, 0.3},  {0.72, 0.27}, {0.8, 0.35}, {0.47, 0.42},
        {0.58, 0.4},  {0.68, 0.44}, {0.37, 0.38}, {0.76, 0.45}, {0.33, 0.6}, {0.71, 0.62}};
    for (const auto& [x, y] : rosettes) {
        body.circle(x, y, 0.034, spot);
        body.circle(x, y, 0.016, fur.darker(112));
    }
    body.circle(0.14, 0.15, 0.045, fur.darker(110));
    body.circle(0.24, 0.14, 0.045, fur);
    body.circle(0.18, 0.28, 0.15, fur);
    body.ellipse(0.11, 0.34, 0.065, 0.048, QColor("#fbe8c0"));
    body.circle(0.07, 0.31, 0.022, QColor("#6a3a2a"));
    for (const auto& [x, y] : {std::pair{0.2, 0.2}, {0.25, 0.27}, {0.22, 0.36}}) body.circle(x, y, 0.014, spot);
    body.eye(0.14, 0.26, 0.022);
}

// Long and low on short sprawling legs: a long toothy snout, a bump for the eye, a ridged back
// and a long tapering tail; best in a box about three times as wide as it is high.
void crocodile(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#4a8a3a");
    const QColor back = skin.darker(130);
    k.leg(0.33, 0.6, 0.95, 0.12, back, back.darker(110));
    k.leg(0.66, 0.6, 0.95, 0.12, back, back.darker(110));
    QPainterPath tail(k.at(0.6, 0.38));
    tail.cubicTo(k.at(0.8, 0.42), k.at(0.92, 0.6), k.at(1.0, 0.78));
    tail.cubicTo(k.at(0.88, 0.78), k.at(0.78, 0.8), k.at(0.6, 0.82));
    tail.closeSubpath();
    k.fillPath(tail, skin);
    for (double x = 0.3; x < 0.92; x += 0.06) {
        const double top = x < 0.6 ? 0.36 : 0.38 + (x - 0.6) * 0.7;
        k.poly({x - 0.02, top + 0.04, x, top - 0.06, x + 0.02, top + 0.04}, back);
    }
    k.ellipse(0.45, 0.6, k.along(0.27), 0.24, skin);
    k.ellipse(0.45, 0.74, k.along(0.21), 0.09, QColor("#c8d890"));
    k.poly({0.24, 0.42, 0.0, 0.56, 0.0, 0.64, 0.24, 0.64}, skin);
    k.poly({0.02, 0.66, 0.22, 0.66, 0.24, 0.78, 0.04, 0.72}, skin.lighter(110));
    for (double x = 0.04; x < 0.2; x += 0.035) k.poly({x, 0.64, x + 0.012, 0.7, x + 0.024, 0.64}, Qt::white);
    k.circle(0.2, 0.42, 0.09, skin);
    k.eye(0.2, 0.4, 0.05);
    k.circle(0.02, 0.55, 0.025, back.darker(120));
    k.leg(0.27, 0.65, 1.0, 0.13, skin, back);
    k.leg(0.6, 0.65, 1.0, 0.13, skin, back);
}

// A tall bird: a round black body with white wing and tail plumes on long bare legs, a long thin
// neck and a small head with a flat beak; best in a box twice as high as it is wide.
void ostrich(const Kit& k, const QJsonObject& op) {
    const QColor feathers = coat(op, "#2c2a2a");
    const QColor skin("#d8a8a0");
    k.line({0.62, 0.55, 0.72, 0.76, 0.66, 0.98}, 0.045, skin.darker(112));
    k.line({0.52, 0.55, 0.46, 0.76, 0.5, 0.98}, 0.045, skin);
    k.line({0.4, 0.985, 0.56, 0.985}, 0.03, skin);
    k.line({0.58, 0.985, 0.74, 0.985}, 0.03, skin.darker(112));
    k.ellipse(0.86, 0.44, k.along(0.11), 0.07, Qt::white);
    k.ellipse(0.6, 0.48, k.along(0.34), 0.13, feathers);
    k.tilted(0.68, 0.47, k.along(0.18), 0.05, -10, QColor("#f4f0e8"));
    k.curve({0.4, 0.45}, {0.3, 0.35}, {0.34, 0.18}, {0.26, 0.08}, 0.05, skin);
    k.circle(0.25, 0.07, 0.045, skin);
    k.poly({0.22, 0.055, 0.06, 0.08, 0.22, 0.1}, QColor("#e8b890"));
    k.eye(0.24, 0.06, 0.015);
}

// Upright on its long hind feet, leaning on its thick tail, short forearms held in front and a
// young one's head peeping out of the pouch; best in a box higher than it is wide.
void kangaroo(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#c88a52");
    const QColor pale("#f0d8b0");
    QPainterPath tail(k.at(0.5, 0.62));
    tail.cubicTo(k.at(0.62, 0.9), k.at(0.8, 0.96), k.at(1.0, 0.985));
    tail.cubicTo(k.at(0.8, 1.0), k.at(0.52, 0.97), k.at(0.4, 0.82));
    tail.closeSubpath();
    k.fillPath(tail, fur.darker(108));
    k.poly({0.18, 0.95, 0.56, 0.92, 0.6, 1.0, 0.16, 1.0}, fur.darker(125));
    k.tilted(0.45, 0.52, 0.2, 0.3, -12, fur);
    k.ellipse(0.52, 0.74, 0.17, 0.21, fur.darker(106));
    k.ellipse(0.37, 0.6, 0.1, 0.16, pale);
    k.circle(0.34, 0.59, 0.055, fur);
    k.tilted(0.37, 0.53, 0.018, 0.035, 0, fur);
    k.eye(0.31, 0.58, 0.012);
    k.ellipse(0.37, 0.7, 0.12, 0.08, pale.darker(106));
    k.line({0.33, 0.38, 0.2, 0.44, 0.16, 0.5}, 0.04, fur.darker(115));
    k.tilted(0.34, 0.08, 0.025, 0.075, -10, fur.darker(112));
    k.tilted(0.4, 0.09, 0.025, 0.075, 10, fur);
    k.tilted(0.37, 0.26, 0.08, 0.13, -20, fur);
    k.tilted(0.28, 0.19, 0.11, 0.07, 20, fur);
    k.circle(0.15, 0.225, 0.022, QColor("#2a2220"));
    k.eye(0.29, 0.16, 0.02);
}

void walrus(const Kit& k, const QJsonObject& op) {
    const QColor fill = coat(op, "#a8745a");
    QPainterPath shape(k.at(0.08, 0.55));
    shape.cubicTo(k.at(0.1, 0.05), k.at(0.5, 0.1), k.at(0.7, 0.45));
    shape.cubicTo(k.at(0.85, 0.7), k.at(1.0, 0.75), k.at(1.0, 0.95));
    shape.lineTo(k.at(0.15, 0.98));
    shape.cubicTo(k.at(0.05, 0.95), k.at(0.05, 0.8), k.at(0.08, 0.55));
    k.fillPath(shape, fill);
    k.tilted(0.41, 0.88, 0.16, 0.09, 0, fill.darker(115));
    k.poly({0.85, 0.95, 1.0, 0.82, 1.0, 1.0}, fill.darker(115));
    k.poly({0.15, 0.5, 0.19, 0.5, 0.17, 0.85}, QColor("#f8f4e8"));
    k.poly({0.25, 0.5, 0.29, 0.5, 0.27, 0.85}, QColor("#f8f4e8"));
    k.ellipse(0.16, 0.44, 0.1, 0.08, fill.lighter(118));
    k.ellipse(0.28, 0.44, 0.1, 0.08, fill.lighter(118));
    k.eye(0.16, 0.3, 0.03);
    k.eye(0.28, 0.3, 0.03);
}

// A grey seal lying on its belly with its head raised: a smooth spotted body tapering to the
// hind flippers, a front flipper, a round head with big eyes, a dog-like muzzle and whiskers.
void seal(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#8c98a4");
    const QColor pale = fur.lighter(130);
    k.poly({0.86, 0.86, 1.0, 0.66, 0.97, 0.86, 1.0, 1.0}, fur.darker(125));
    QPainterPath body(k.at(0.1, 0.45));
    body.cubicTo(k.at(0.2, 0.2), k.at(0.45, 0.4), k.at(0.68, 0.62));
    body.cubicTo(k.at(0.8, 0.72), k.at(0.9, 0.78), k.at(0.94, 0.84));
    body.lineTo(k.at(0.86, 0.97));
    body.cubicTo(k.at(0.6, 1.0), k.at(0.3, 1.0), k.at(0.15, 0.96));
    body.cubicTo(k.at(0.07, 0.86), k.at(0.05, 0.6), k.at(0.1, 0.45));
    k.fillPath(body, fur);
    k.within(body, [&k, &fur, &pale] {
        k.ellipse(0.4, 0.98, 0.36, 0.14, pale);
        for (const auto& [x, y] : {std::pair{0.36, 0.58}, {0.5, 0.66}, {0.62, 0.76}, {0.3, 0.74}, {0.76, 0.82}})
            k.circle(x, y, 0.025, fur.darker(125));
    });
    k.tilted(0.3, 0.9, 0.13, 0.05, 30, fur.darker(115));
    k.circle(0.18, 0.27, 0.15, fur);
    k.ellipse(0.08, 0.33, 0.08, 0.06, pale);
    k.circle(0.03, 0.3, 0.025, Dark);
    k.eye(0.16, 0.22, 0.035);
    k.line({0.07, 0.35, 0.01, 0.33}, 0.008, Dark);
    k.line({0.07, 0.37, 0.01, 0.4}, 0.008, Dark);
}

// A penguin standing upright, turned to the left: a black back and head, a white front and a
// white patch round the eye, a flipper held out behind, an orange beak and orange feet.
void penguin(const Kit& k, const QJsonObject& op) {
    const QColor back = coat(op, "#262a38");
    const QColor orange("#f0901c");
    const auto x = [&k](double dx) { return 0.5 + k.across(dx); };
    k.ellipse(x(-0.08), 0.97, 0.09, 0.03, orange);
    k.ellipse(x(0.08), 0.97, 0.09, 0.03, orange.darker(115));
    k.tilted(x(0.2), 0.56, 0.06, 0.2, -20, back.lighter(120));
    k.ellipse(0.5, 0.58, 0.24, 0.38, back);
    k.ellipse(x(-0.05), 0.62, 0.17, 0.31, Qt::white);
    k.circle(0.5, 0.2, 0.15, back);
    k.ellipse(x(-0.06), 0.21, 0.07, 0.06, Qt::white);
    k.poly({x(-0.12), 0.23, x(-0.26), 0.27, x(-0.11), 0.3}, orange);
    k.eye(x(-0.07), 0.2, 0.025);
}

// A brown monkey hanging by one long arm from a branch at the top of its box, the other hand
// held out in front of it (for a banana), a pale face with round ears, its legs dangling and its
// long tail curling.
void monkey(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#8a5a3a");
    const QColor face("#f0c8a0");
    k.curve({0.6, 0.66}, {0.95, 0.8}, {0.98, 0.5}, {0.84, 0.52}, 0.035, fur.darker(110));
    k.line({0.56, 0.62, 0.62, 0.96}, 0.075, fur.darker(115));
    k.line({0.5, 0.3, 0.46, 0.04}, 0.075, fur);
    k.circle(0.46, 0.03, 0.035, face.darker(110));
    k.ellipse(0.52, 0.5, 0.15, 0.2, fur);
    k.ellipse(0.48, 0.54, 0.08, 0.12, face);
    k.line({0.46, 0.62, 0.4, 0.96}, 0.075, fur);
    k.line({0.44, 0.4, 0.3, 0.5}, 0.07, fur);
    k.circle(0.3, 0.5, 0.035, face.darker(110));
    for (double x : {0.4, 0.62}) k.ellipse(x, 0.975, 0.05, 0.025, face.darker(110));
    k.circle(0.28, 0.22, 0.05, face.darker(105));
    k.circle(0.48, 0.22, 0.05, face.darker(105));
    k.circle(0.38, 0.25, 0.12, fur);
    k.ellipse(0.37, 0.28, 0.09, 0.08, face);
    k.eye(0.34, 0.25, 0.018);
    k.eye(0.41, 0.25, 0.018);
    k.line({0.34, 0.32, 0.4, 0.32}, 0.01, fur.darker(120));
}

// A blue dolphin leaping out of the water, its tail still in it at the box's bottom: an arched
// body with a pale belly, a beak-like snout, a fin on its back and a flipper.
void dolphin(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#5aa0d8");
    k.poly({0.5, 0.86, 0.4, 1.0, 0.58, 0.92, 0.74, 1.0}, skin.darker(115));
    k.poly({0.56, 0.18, 0.62, 0.06, 0.7, 0.06, 0.66, 0.12, 0.7, 0.24}, skin.darker(110));
    // The body from the tail up over the back to a round forehead and a short snout.
    QPainterPath body(k.at(0.58, 0.9));
    body.cubicTo(k.at(0.96, 0.56), k.at(0.8, 0.14), k.at(0.4, 0.13));
    body.cubicTo(k.at(0.26, 0.12), k.at(0.2, 0.16), k.at(0.17, 0.22));
    body.lineTo(k.at(0.05, 0.24));
    body.cubicTo(k.at(0.03, 0.27), k.at(0.06, 0.3), k.at(0.12, 0.3));
    body.cubicTo(k.at(0.22, 0.32), k.at(0.3, 0.34), k.at(0.36, 0.34));
    body.cubicTo(k.at(0.62, 0.36), k.at(0.7, 0.6), k.at(0.5, 0.88));
    body.closeSubpath();
    k.fillPath(body, skin);
    k.within(body, [&k] { k.curve({0.1, 0.32}, {0.4, 0.4}, {0.66, 0.5}, {0.56, 0.9}, 0.08, QColor("#dceef8")); });
    k.tilted(0.5, 0.42, 0.1, 0.035, 40, skin.darker(115));
    k.curve({0.07, 0.27}, {0.1, 0.28}, {0.14, 0.28}, {0.18, 0.26}, 0.01, skin.darker(140));
    k.eye(0.22, 0.22, 0.022);
}

void pelican(const Kit& k, const QJsonObject& op) {
    const QColor fill = coat(op, "#f4f4f4");
    k.line({0.55, 0.78, 0.52, 0.985}, 0.03, QColor("#e08a20"));
    k.line({0.65, 0.78, 0.66, 0.985}, 0.03, QColor("#e08a20"));
    k.ellipse(0.65, 0.61, 0.3, 0.21, fill);
    QPainterPath wing(k.at(0.5, 0.5));
    wing.cubicTo(k.at(0.7, 0.42), k.at(0.95, 0.5), k.at(1.0, 0.7));
    wing.cubicTo(k.at(0.8, 0.72), k.at(0.6, 0.68), k.at(0.5, 0.5));
    k.fillPath(wing, QColor("#b8b8c0"));
    QPainterPath neck(k.at(0.4, 0.5));
    neck.cubicTo(k.at(0.32, 0.35), k.at(0.45, 0.22), k.at(0.4, 0.1));
    neck.lineTo(k.at(0.5, 0.1));
    neck.cubicTo(k.at(0.55, 0.25), k.at(0.45, 0.35), k.at(0.52, 0.48));
    neck.closeSubpath();
    k.fillPath(neck, fill.darker(104));
    k.ellipse(0.44, 0.09, 0.08, 0.07, fill);
    k.poly({0.38, 0.06, 0.0, 0.16, 0.38, 0.12}, QColor("#f0a030"));
    QPainterPath pouch(k.at(0.36, 0.12));
    pouch.cubicTo(k.at(0.3, 0.32), k.at(0.12, 0.26), k.at(0.02, 0.17));
    pouch.closeSubpath();
    k.fillPath(pouch, QColor("#f4c060"));
    k.eye(0.45, 0.07, 0.02);
}

}  // namespace

void addWildAnimals(Recipes& r) {
    r[QStringLiteral("bear")] = bear;
    r[QStringLiteral("polarBear")] = polarBear;
    r[QStringLiteral("panda")] = panda;
    r[QStringLiteral("lion")] = lion;
    r[QStringLiteral("tiger")] = tiger;
    r[QStringLiteral("wolf")] = wolf;
    r[QStringLiteral("fox")] = fox;
    r[QStringLiteral("leopard")] = leopard;
    r[QStringLiteral("crocodile")] = crocodile;
    r[QStringLiteral("ostrich")] = ostrich;
    r[QStringLiteral("kangaroo")] = kangaroo;
    r[QStringLiteral("walrus")] = walrus;
    r[QStringLiteral("pelican")] = pelican;
    r[QStringLiteral("seal")] = seal;
    r[QStringLiteral("penguin")] = penguin;
    r[QStringLiteral("monkey")] = monkey;
    r[QStringLiteral("dolphin")] = dolphin;
}

}  // namespace animal
