// SPDX-License-Identifier: GPL-3.0-or-later
// The big animals of the plains drawn whole: the elephant, the giraffe, the zebra, the
// rhinoceros, the hippopotamus and the camel (a dromedary, with one hump).
#include "animals/AnimalKit.h"

namespace animal {

namespace {

const QColor Dark("#2a2220");
const QColor Ivory("#f4ecd8");

// Grey and huge: pillar legs, a big flapping ear, a long trunk hanging to the ground and curling
// forward at its tip, and a small ivory tusk.
void elephant(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#9aa0aa");
    const QColor far = skin.darker(118);
    k.line({0.9, 0.36, 0.97, 0.64}, 0.02, far);
    k.tilted(0.97, 0.67, 0.02, 0.04, 0, Dark);
    k.leg(0.42, 0.5, 0.97, 0.15, far, far.darker(110));
    k.leg(0.82, 0.5, 0.97, 0.15, far, far.darker(110));
    k.ellipse(0.6, 0.42, 0.38, 0.3, skin);
    k.leg(0.34, 0.55, 1.0, 0.16, skin, skin.lighter(115));
    k.leg(0.76, 0.55, 1.0, 0.16, skin, skin.lighter(115));
    k.circle(0.24, 0.32, 0.2, skin);
    k.curve({0.14, 0.36}, {0.02, 0.5}, {0.04, 0.78}, {0.05, 0.9}, 0.11, skin);
    k.curve({0.05, 0.88}, {0.06, 0.95}, {0.11, 0.96}, {0.12, 0.9}, 0.06, skin);
    k.curve({0.18, 0.48}, {0.16, 0.56}, {0.12, 0.6}, {0.09, 0.6}, 0.04, Ivory);
    k.ellipse(0.38, 0.36, 0.15, 0.22, skin.darker(110));
    k.ellipse(0.37, 0.37, 0.1, 0.16, QColor("#d8a8b0"));
    k.eye(0.2, 0.28, 0.026);
}

// A long neck and long legs, a sloping back, a coat of brown patches on gold, two small horns
// with knobs, a dark mane down its neck and a tufted tail.
void giraffe(const Kit& k, const QJsonObject& op) {
    const QColor gold = coat(op, "#f0b848");
    const QColor patch("#a8602a");
    k.line({0.82, 0.48, 0.9, 0.72}, 0.015, patch);
    k.tilted(0.9, 0.75, 0.02, 0.04, 0, Dark);
    k.leg(0.48, 0.55, 0.97, 0.06, gold.darker(115), Dark);
    k.leg(0.78, 0.55, 0.97, 0.06, gold.darker(115), Dark);
    QPainterPath coat;
    coat.addPath(k.oval(0.62, 0.5, 0.26, 0.12));
    coat.addPolygon(k.f.poly({0.38, 0.52, 0.52, 0.44, 0.3, 0.1, 0.2, 0.14}));
    coat.setFillRule(Qt::WindingFill);
    k.line({0.46, 0.42, 0.26, 0.08}, 0.03, patch.darker(120));
    k.fillPath(coat, gold);
    k.within(coat, [&k, &patch] {
        for (double y = 0.04; y < 0.7; y += 0.09)
            for (double x = 0.14 + (int(y * 100) % 2) * 0.02; x < 0.9; x += 0.09) k.circle(x, y, 0.03, patch);
    });
    k.leg(0.42, 0.56, 1.0, 0.065, gold, Dark);
    k.leg(0.84, 0.56, 1.0, 0.065, gold, Dark);
    k.line({0.22, 0.1, 0.22, 0.03}, 0.015, patch);
    k.circle(0.22, 0.03, 0.018, Dark);
    k.tilted(0.16, 0.12, 0.09, 0.05, 25, gold);
    k.tilted(0.27, 0.11, 0.04, 0.015, -20, gold.darker(110));
    k.eye(0.18, 0.1, 0.018);
}

// A horse's shape in black and white stripes, with a short upright mane and a tasselled tail.
void zebra(const Kit& k, const QJsonObject& op) {
    const QColor white = coat(op, "#f6f6f2");
    const QColor black("#24242a");
    const Equine e{0.56, 0.44, 0.38, 0.16, 0.48, 0.08, 0.34, 0.76, 0.16, 0.24, 0.19, 0.08, 0.06, Equine::Rope};
    equine(k, white, black, e, QColor("#4a4a50"));
    // The stripes lie on the coat only: the barrel, the neck and the near legs.
    QPainterPath coat = k.oval(e.bodyX, e.bodyY, e.bodyRx, e.bodyRy);
    coat.addPath(k.oval(e.bodyX + k.across(e.bodyRx) * 0.6, e.bodyY, e.bodyRy * 0.96, e.bodyRy * 0.96));
    coat.addPath(k.oval(e.bodyX - k.across(e.bodyRx) * 0.62, e.bodyY, e.bodyRy * 1.05, e.bodyRy * 1.05));
    const double chest = e.bodyX - k.across(e.bodyRx) * 0.75;
    coat.addPolygon(k.f.poly({chest - 0.06, e.bodyY + 0.02, e.headX + 0.04, e.headY, e.headX + 0.1, e.headY - 0.06,
                              chest + 0.12, e.bodyY - 0.06}));
    for (double x : {e.frontLeg, e.backLeg})
        coat.addRect(k.f.r(x - k.across(e.legWidth) / 2, e.legTop, k.across(e.legWidth), 0.88 - e.legTop));
    coat.setFillRule(Qt::WindingFill);
    k.within(coat, [&k, &black] {
        for (double x = 0.3; x < 0.95; x += 0.07) k.line({x, 0.2, x + 0.04, 0.62}, 0.035, black);
        for (double y = 0.66; y < 0.9; y += 0.06) k.line({0.2, y, 0.9, y}, 0.02, black);
        for (double x = 0.2; x < 0.34; x += 0.05) k.line({x, 0.2, x + 0.07, 0.44}, 0.025, black);
    });
}

// Grey, heavy and low: thick short legs, a long head held low with a big horn and a small one on
// its nose, small upright ears and folds of thick skin at the shoulder.
void rhinoceros(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#9a9a98");
    const QColor far = skin.darker(118), horn("#e0d8c4");
    k.line({0.92, 0.36, 0.97, 0.56}, 0.02, far);
    k.leg(0.4, 0.55, 0.97, 0.14, far, far.darker(110));
    k.leg(0.8, 0.55, 0.97, 0.14, far, far.darker(110));
    k.ellipse(0.6, 0.46, 0.42, 0.26, skin);
    k.curve({0.42, 0.24}, {0.46, 0.4}, {0.46, 0.56}, {0.42, 0.68}, 0.02, far);
    k.leg(0.34, 0.58, 1.0, 0.15, skin, skin.lighter(112));
    k.leg(0.78, 0.58, 1.0, 0.15, skin, skin.lighter(112));
    k.tilted(0.2, 0.52, 0.2, 0.13, 25, skin);
    k.poly({0.06, 0.56, 0.03, 0.26, 0.15, 0.5}, horn);
    k.poly({0.16, 0.44, 0.16, 0.32, 0.22, 0.42}, horn);
    k.poly({0.3, 0.36, 0.32, 0.22, 0.36, 0.36}, skin.darker(110));
    k.eye(0.22, 0.48, 0.022);
}

// A round barrel of a body on short legs, a huge head with a wide pale muzzle, nostrils, eyes and
// small ears on top.
void hippopotamus(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#9a8a9e");
    const QColor far = skin.darker(118), pink("#e8a0a8");
    k.leg(0.42, 0.62, 0.97, 0.14, far, far.darker(110));
    k.leg(0.8, 0.62, 0.97, 0.14, far, far.darker(110));
    k.circle(0.97, 0.5, 0.03, far);
    k.ellipse(0.6, 0.5, 0.42, 0.3, skin);
    k.leg(0.34, 0.66, 1.0, 0.15, skin, skin.lighter(112));
    k.leg(0.76, 0.66, 1.0, 0.15, skin, skin.lighter(112));
    k.circle(0.32, 0.22, 0.05, skin.darker(110));
    k.ellipse(0.26, 0.42, 0.2, 0.18, skin);
    k.ellipse(0.14, 0.56, 0.16, 0.15, skin.lighter(110));
    k.ellipse(0.2, 0.6, 0.07, 0.05, pink);
    k.circle(0.06, 0.48, 0.018, Dark);
    k.circle(0.14, 0.47, 0.018, Dark);
    k.eye(0.24, 0.33, 0.03);
}

// A sandy dromedary: one big hump on its back, long thin legs with knobbly knees, a long neck
// curving down and up to a small head, and a thin tail.
void camel(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#d8a868");
    const QColor far = fur.darker(118);
    k.line({0.88, 0.42, 0.92, 0.66}, 0.02, far);
    k.leg(0.44, 0.5, 0.97, 0.07, far, far.darker(115));
    k.leg(0.78, 0.5, 0.97, 0.07, far, far.darker(115));
    k.ellipse(0.6, 0.46, 0.3, 0.15, fur);
    k.ellipse(0.6, 0.32, 0.17, 0.17, fur);
    k.leg(0.38, 0.52, 1.0, 0.075, fur, fur.darker(125));
    k.leg(0.82, 0.52, 1.0, 0.075, fur, fur.darker(125));
    for (double x : {0.38, 0.82}) k.circle(x, 0.76, 0.045, fur);
    k.curve({0.42, 0.46}, {0.22, 0.56}, {0.18, 0.3}, {0.16, 0.16}, 0.1, fur);
    k.tilted(0.12, 0.15, 0.1, 0.06, 15, fur);
    k.tilted(0.2, 0.1, 0.03, 0.015, -30, fur.darker(115));
    k.circle(0.05, 0.18, 0.012, Dark);
    k.eye(0.13, 0.12, 0.02);
}

}  // namespace

void addSavannaAnimals(Recipes& r) {
    r[QStringLiteral("elephant")] = elephant;
    r[QStringLiteral("giraffe")] = giraffe;
    r[QStringLiteral("zebra")] = zebra;
    r[QStringLiteral("rhinoceros")] = rhinoceros;
    r[QStringLiteral("hippopotamus")] = hippopotamus;
    r[QStringLiteral("camel")] = camel;
}

}  // namespace animal
