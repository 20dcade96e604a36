// SPDX-License-Identifier: GPL-3.0-or-later
// The bright birds of the zoo and the home drawn whole: the flamingo standing on one leg and the
// parrot on its perch.
#include "animals/AnimalKit.h"

namespace animal {

namespace {

const QColor Dark("#23262e");

// A pink flamingo standing on one long leg, the other folded up, an S-shaped neck and a bent
// beak with a black tip.
void flamingo(const Kit& k, const QJsonObject& op) {
    const QColor pink = coat(op, "#f48aa8");
    const QColor legs = pink.darker(120);
    k.line({0.56, 0.54, 0.56, 0.98}, 0.03, legs);
    k.line({0.48, 0.985, 0.64, 0.985}, 0.025, legs);
    k.line({0.6, 0.56, 0.74, 0.68, 0.6, 0.72}, 0.028, legs);
    k.poly({0.7, 0.42, 0.96, 0.46, 0.76, 0.54}, pink.darker(125));
    k.tilted(0.58, 0.44, 0.25, 0.13, -8, pink);
    k.tilted(0.64, 0.43, 0.16, 0.08, -8, pink.darker(112));
    k.curve({0.42, 0.44}, {0.16, 0.38}, {0.54, 0.16}, {0.32, 0.08}, 0.055, pink);
    k.circle(0.3, 0.08, 0.055, pink);
    k.poly({0.26, 0.05, 0.12, 0.1, 0.13, 0.18, 0.22, 0.12}, QColor("#f4ece8"));
    k.poly({0.16, 0.085, 0.12, 0.1, 0.13, 0.18, 0.17, 0.14}, Dark);
    k.eye(0.3, 0.07, 0.014);
}

// A macaw perched with its feet at seven tenths of its box: red, with yellow and blue wings, a
// long red and blue tail hanging below the perch, a white face and a big hooked beak.
void parrot(const Kit& k, const QJsonObject& op) {
    const QColor red = coat(op, "#e0302c");
    const QColor blue("#2a64c8"), yellow("#f4c828");
    k.poly({0.46, 0.58, 0.62, 0.56, 0.8, 1.0, 0.62, 1.0}, red.darker(110));
    k.poly({0.58, 0.62, 0.64, 0.62, 0.76, 0.98, 0.7, 1.0}, blue);
    k.tilted(0.48, 0.44, 0.17, 0.26, 15, red);
    const QPainterPath wing = k.oval(0.58, 0.46, 0.12, 0.22);
    k.fillPath(wing, blue);
    k.within(wing, [&k, &yellow] { k.ellipse(0.56, 0.32, 0.14, 0.1, yellow); });
    for (double x : {0.42, 0.52}) k.line({x, 0.64, x - 0.01, 0.71}, 0.03, QColor("#6a6a70"));
    k.circle(0.4, 0.18, 0.13, red);
    k.circle(0.34, 0.19, 0.07, QColor("#f8f4f0"));
    k.ellipse(0.29, 0.25, 0.035, 0.03, Dark);
    QPainterPath beak(k.at(0.31, 0.12));
    beak.cubicTo(k.at(0.22, 0.11), k.at(0.19, 0.2), k.at(0.23, 0.29));
    beak.cubicTo(k.at(0.25, 0.24), k.at(0.28, 0.22), k.at(0.31, 0.23));
    beak.closeSubpath();
    k.fillPath(beak, QColor("#e8e0d0"));
    k.eye(0.35, 0.17, 0.025);
}

}  // namespace

void addBirds(Recipes& r) {
    r[QStringLiteral("flamingo")] = flamingo;
    r[QStringLiteral("parrot")] = parrot;
}

}  // namespace animal
