// SPDX-License-Identifier: GPL-3.0-or-later
// The farmyard's birds drawn whole: the hen, the rooster and the chick, the turkey, the duck
// swimming (its box's bottom is the water line) and the goose.
#include "animals/AnimalKit.h"

namespace animal {

namespace {

const QColor Yellow("#f0b020");
const QColor Red("#e03020");
const QColor Orange("#f08a20");

// Two thin legs from the body down to the box's bottom, each with a foot of three toes.
void birdLegs(const Kit& k, double front, double back, double top, const QColor& c) {
    for (double x : {front, back}) {
        k.line({x, top, x - 0.02, 0.975}, 0.04, c);
        k.line({x - 0.1, 0.985, x + 0.06, 0.985}, 0.03, c);
    }
}

// A comb of red lobes along the top of a head, from (x, y) backwards.
void comb(const Kit& k, double x, double y, double size) {
    k.circle(x, y + size * 0.3, size * 0.9, Red);
    k.circle(x + k.across(size * 1.2), y, size, Red);
    k.circle(x + k.across(size * 2.3), y + size * 0.35, size * 0.85, Red);
}

// A brown hen: a round body, a raised tail, a small red comb and wattle, a yellow beak and legs.
void hen(const Kit& k, const QJsonObject& op) {
    const QColor feathers = coat(op, "#b8652e");
    birdLegs(k, 0.5, 0.64, 0.76, Yellow);
    k.poly({0.7, 0.5, 0.88, 0.1, 1.0, 0.18, 0.98, 0.55, 0.84, 0.72}, feathers.darker(125));
    k.ellipse(0.56, 0.56, 0.36, 0.26, feathers);
    k.tilted(0.62, 0.55, 0.2, 0.11, -10, feathers.darker(115));
    comb(k, 0.22, 0.15, 0.05);
    k.circle(0.28, 0.32, 0.14, feathers);
    k.ellipse(0.17, 0.45, 0.035, 0.06, Red);
    k.poly({0.16, 0.29, 0.04, 0.35, 0.16, 0.39}, Yellow);
    k.eye(0.22, 0.29, 0.026);
}

// A rooster: taller than the hen, a big red comb and long wattles, a golden mane of neck
// feathers over a red-brown body and a high arched tail of dark green and black sickle feathers.
void rooster(const Kit& k, const QJsonObject& op) {
    const QColor body = coat(op, "#a8401c");
    const QColor gold("#eca040"), green("#1e6a48"), black("#23262e");
    birdLegs(k, 0.46, 0.6, 0.74, Yellow);
    k.curve({0.66, 0.52}, {0.7, 0.0}, {0.98, 0.02}, {0.96, 0.46}, 0.1, black);
    k.curve({0.68, 0.56}, {0.76, 0.16}, {0.92, 0.16}, {0.9, 0.56}, 0.08, green);
    k.curve({0.64, 0.58}, {0.72, 0.3}, {0.84, 0.3}, {0.84, 0.64}, 0.06, black.lighter(150));
    k.ellipse(0.52, 0.58, 0.3, 0.24, body);
    k.tilted(0.58, 0.58, 0.18, 0.1, -10, body.darker(130));
    k.poly({0.18, 0.3, 0.36, 0.16, 0.46, 0.46, 0.34, 0.66, 0.24, 0.5}, gold);
    comb(k, 0.17, 0.08, 0.065);
    k.circle(0.26, 0.27, 0.13, gold.darker(105));
    k.ellipse(0.16, 0.44, 0.04, 0.09, Red);
    k.poly({0.14, 0.24, 0.02, 0.3, 0.14, 0.34}, Yellow);
    k.eye(0.2, 0.24, 0.028);
}

// A chick: a round ball of yellow down, a round head, a stub of a wing, a small orange beak and
// short orange legs.
void chick(const Kit& k, const QJsonObject& op) {
    const QColor down = coat(op, "#f8d030");
    birdLegs(k, 0.44, 0.58, 0.8, Orange);
    k.ellipse(0.56, 0.6, 0.34, 0.3, down);
    k.tilted(0.64, 0.6, 0.16, 0.1, -20, down.darker(115));
    k.circle(0.32, 0.32, 0.2, down);
    k.poly({0.16, 0.3, 0.02, 0.36, 0.16, 0.41}, Orange);
    k.eye(0.26, 0.28, 0.04);
}

// A turkey: a dark brown body before a fan of tail feathers spread in bands, a small bare blue
// head on a long neck, a red wattle hanging from its beak and pinkish legs.
void turkey(const Kit& k, const QJsonObject& op) {
    const QColor body = coat(op, "#5a3a28");
    const QColor fan("#8a5a34"), band("#d8b078"), head("#8ea6c8"), legs("#c8968a");
    birdLegs(k, 0.46, 0.6, 0.76, legs);
    k.circle(0.68, 0.46, 0.34, fan);
    k.circle(0.68, 0.46, 0.27, band);
    k.circle(0.68, 0.46, 0.22, fan.darker(115));
    k.ellipse(0.52, 0.6, 0.28, 0.22, body);
    k.tilted(0.6, 0.6, 0.16, 0.09, -10, body.lighter(130));
    for (double x : {0.54, 0.6, 0.66}) k.line({x, 0.56, x - 0.02, 0.66}, 0.015, band);
    k.line({0.36, 0.52, 0.24, 0.3}, 0.07, head.darker(110));
    k.circle(0.22, 0.24, 0.085, head);
    k.poly({0.16, 0.22, 0.06, 0.27, 0.16, 0.3}, QColor("#e8d090"));
    k.curve({0.15, 0.3}, {0.16, 0.38}, {0.22, 0.4}, {0.24, 0.46}, 0.045, Red);
    k.eye(0.2, 0.21, 0.022);
}

// A mallard drake swimming, its box's bottom the water line: a grey boat of a body, a brown
// chest, a green head with a white collar, a flat yellow bill and a curl at its tail.
void duck(const Kit& k, const QJsonObject& op) {
    const QColor grey = coat(op, "#c8c4bc");
    const QColor brown("#8a4a2a"), green("#2a7a3a");
    k.curve({0.86, 0.5}, {0.96, 0.4}, {0.9, 0.32}, {0.86, 0.38}, 0.04, QColor("#23262e"));
    k.poly({0.8, 0.56, 1.0, 0.5, 0.9, 0.72}, Qt::white);
    k.ellipse(0.56, 0.72, 0.4, 0.25, grey);
    k.ellipse(0.3, 0.68, 0.17, 0.2, brown);
    k.tilted(0.62, 0.64, 0.24, 0.1, -5, grey.darker(118));
    k.tilted(0.68, 0.66, 0.08, 0.04, -5, QColor("#3a5ac8"));
    k.ellipse(0.28, 0.5, 0.1, 0.09, green);
    k.ellipse(0.28, 0.55, 0.1, 0.025, Qt::white);
    k.circle(0.24, 0.3, 0.15, green);
    k.tilted(0.08, 0.36, 0.09, 0.04, 10, QColor("#f0c020"));
    k.eye(0.21, 0.26, 0.03);
}

// A white goose standing: a heavy body with a grey-white wing, a long thick neck, an orange beak
// with a knob and orange legs and feet.
void goose(const Kit& k, const QJsonObject& op) {
    const QColor white = coat(op, "#f6f4ee");
    birdLegs(k, 0.5, 0.64, 0.74, Orange);
    k.poly({0.8, 0.52, 1.0, 0.4, 0.92, 0.64}, white.darker(108));
    k.tilted(0.6, 0.58, 0.34, 0.2, -12, white);
    k.tilted(0.66, 0.56, 0.22, 0.1, -12, white.darker(112));
    k.curve({0.42, 0.58}, {0.3, 0.46}, {0.34, 0.26}, {0.28, 0.17}, 0.13, white);
    k.circle(0.25, 0.15, 0.1, white);
    k.circle(0.17, 0.1, 0.03, Orange.darker(115));
    k.poly({0.18, 0.11, 0.02, 0.18, 0.18, 0.22}, Orange);
    k.eye(0.23, 0.12, 0.024);
}

}  // namespace

void addPoultry(Recipes& r) {
    r[QStringLiteral("hen")] = hen;
    r[QStringLiteral("rooster")] = rooster;
    r[QStringLiteral("chick")] = chick;
    r[QStringLiteral("turkey")] = turkey;
    r[QStringLiteral("duck")] = duck;
    r[QStringLiteral("goose")] = goose;
}

}  // namespace animal
