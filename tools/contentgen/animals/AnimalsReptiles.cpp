// SPDX-License-Identifier: GPL-3.0-or-later
// The small reptiles drawn whole: the snake coiled with its head raised, and the lizard.
#include "animals/AnimalKit.h"

namespace animal {

namespace {

const QColor Red("#e03020");

// A green snake coiled on the ground, its neck raised in a curve, a pale belly along its coils,
// a row of dark marks, its eye and a red forked tongue.
void snake(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#5aa040");
    const QColor dark = skin.darker(135);
    k.curve({0.34, 0.86}, {0.24, 0.92}, {0.12, 0.92}, {0.06, 0.88}, 0.05, skin);
    k.curve({0.34, 0.86}, {0.34, 0.96}, {0.9, 0.96}, {0.9, 0.82}, 0.12, skin);
    k.curve({0.9, 0.82}, {0.9, 0.66}, {0.42, 0.66}, {0.44, 0.78}, 0.12, skin.darker(108));
    k.curve({0.36, 0.9}, {0.4, 0.94}, {0.8, 0.94}, {0.84, 0.88}, 0.025, skin.lighter(130));
    k.curve({0.44, 0.78}, {0.46, 0.5}, {0.2, 0.56}, {0.24, 0.32}, 0.11, skin);
    for (const auto& [x, y] : {std::pair{0.5, 0.9}, {0.64, 0.91}, {0.78, 0.88}, {0.36, 0.56}, {0.34, 0.44}})
        k.circle(x, y, 0.022, dark);
    k.line({0.12, 0.3, 0.04, 0.32}, 0.015, Red);
    k.line({0.04, 0.32, 0.01, 0.29}, 0.012, Red);
    k.line({0.04, 0.32, 0.01, 0.35}, 0.012, Red);
    k.tilted(0.2, 0.28, 0.11, 0.075, 10, skin);
    k.eye(0.18, 0.25, 0.024);
}

// A green lizard low on the ground: a long body on four splayed legs with long toes, a pointed
// head, a row of spots along its back and a long tail tapering away.
void lizard(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#6ab848");
    const QColor far = skin.darker(118);
    k.curve({0.6, 0.76}, {0.8, 0.78}, {0.86, 0.94}, {0.99, 0.93}, 0.045, skin);
    k.curve({0.58, 0.74}, {0.66, 0.72}, {0.72, 0.78}, {0.8, 0.84}, 0.1, skin);
    k.line({0.42, 0.76, 0.5, 0.84, 0.48, 0.97}, 0.05, far);
    k.line({0.7, 0.76, 0.78, 0.84, 0.76, 0.97}, 0.05, far);
    k.tilted(0.46, 0.74, 0.24, 0.12, 0, skin);
    for (const auto& [x, dx] : {std::pair{0.34, -0.08}, {0.6, 0.08}}) {
        k.line({x, 0.78, x + dx, 0.86, x + dx * 0.6, 0.97}, 0.055, skin);
        k.line({x + dx * 0.6 - 0.05, 0.985, x + dx * 0.6 + 0.04, 0.985}, 0.025, skin);
    }
    k.tilted(0.27, 0.69, 0.1, 0.07, 20, skin);
    k.ellipse(0.18, 0.64, 0.13, 0.09, skin);
    k.poly({0.1, 0.6, 0.01, 0.66, 0.1, 0.71}, skin);
    for (double x : {0.34, 0.42, 0.5, 0.58}) k.circle(x, 0.67, 0.022, skin.lighter(135));
    k.eye(0.16, 0.61, 0.026);
}

}  // namespace

void addReptiles(Recipes& r) {
    r[QStringLiteral("snake")] = snake;
    r[QStringLiteral("lizard")] = lizard;
}

}  // namespace animal
