// SPDX-License-Identifier: GPL-3.0-or-later
// The animals kept at home drawn whole: the cat and the kitten, the dog and the puppy, the
// rabbit, the pony, the hamster, the gerbil, the mouse, the guinea pig, the budgie, the goldfish
// and the frog.
#include "animals/AnimalKit.h"

namespace animal {

namespace {

const QColor Dark("#2a2220");
const QColor Pink("#f0a0a8");

// A small horse: short legs, a stocky body, a shaggy mane, forelock and tail, a white blaze.
void pony(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#8a5a34");
    const QColor hair("#3a2418");
    QPainterPath tail(k.at(0.86, 0.35));
    tail.cubicTo(k.at(1.0, 0.4), k.at(1.0, 0.7), k.at(0.96, 0.9));
    tail.cubicTo(k.at(0.9, 0.72), k.at(0.9, 0.52), k.at(0.84, 0.44));
    tail.closeSubpath();
    k.fillPath(tail, hair);
    k.leg(0.42, 0.5, 0.96, 0.1, fur.darker(120), hair);
    k.leg(0.8, 0.5, 0.96, 0.1, fur.darker(120), hair);
    k.ellipse(0.62, 0.47, 0.36, 0.2, fur);
    k.poly({0.2, 0.14, 0.32, 0.16, 0.44, 0.34, 0.42, 0.55, 0.3, 0.55, 0.24, 0.34}, fur);
    k.leg(0.35, 0.55, 1.0, 0.11, fur, hair);
    k.leg(0.74, 0.55, 1.0, 0.11, fur, hair);
    k.poly({0.18, 0.14, 0.2, 0.02, 0.25, 0.13}, fur.darker(110));
    k.tilted(0.15, 0.27, 0.16, 0.085, 45, fur);
    k.tilted(0.13, 0.29, 0.11, 0.022, 45, Qt::white);
    k.circle(0.065, 0.38, 0.05, fur.darker(125));
    k.curve({0.22, 0.1}, {0.3, 0.1}, {0.4, 0.2}, {0.47, 0.36}, 0.09, hair);
    k.poly({0.15, 0.13, 0.24, 0.08, 0.13, 0.22}, hair);
    k.eye(0.18, 0.22, 0.024);
}

// Round and golden with a white front, full cheeks, small round ears and no tail to speak of.
void hamster(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#e0a050");
    const QColor cream("#fbf0dc");
    k.ellipse(0.7, 0.93, 0.08, 0.045, Pink);
    k.circle(0.6, 0.2, 0.09, fur.darker(110));
    k.circle(0.4, 0.2, 0.09, fur);
    k.circle(0.4, 0.2, 0.05, Pink);
    k.ellipse(0.52, 0.57, 0.46, 0.38, fur);
    k.ellipse(0.33, 0.68, 0.27, 0.25, cream);
    k.ellipse(0.2, 0.6, 0.15, 0.13, cream);
    k.eye(0.22, 0.42, 0.05);
    k.circle(0.08, 0.53, 0.035, Pink);
    k.line({0.08, 0.58, 0.0, 0.55}, 0.01, QColor("#a08060"));
    k.line({0.08, 0.6, 0.0, 0.64}, 0.01, QColor("#a08060"));
    k.ellipse(0.22, 0.88, 0.07, 0.045, Pink);
    k.ellipse(0.38, 0.94, 0.08, 0.045, Pink);
}

// Sandy with a white belly, big dark eyes, long hind feet and a long tail ending in a tuft.
void gerbil(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#d4a060");
    k.curve({0.78, 0.66}, {0.98, 0.68}, {0.84, 0.96}, {0.95, 0.95}, 0.045, fur.darker(110));
    k.ellipse(0.93, 0.95, 0.06, 0.035, fur.darker(150));
    k.ellipse(0.58, 0.95, 0.16, 0.045, fur.lighter(115));
    k.tilted(0.58, 0.64, 0.32, 0.24, -15, fur);
    k.ellipse(0.68, 0.74, 0.17, 0.19, fur.darker(108));
    k.ellipse(0.42, 0.78, 0.2, 0.09, QColor("#fbf0dc"));
    k.ellipse(0.3, 0.92, 0.06, 0.035, fur.lighter(115));
    k.ellipse(0.35, 0.28, 0.06, 0.09, fur.darker(112));
    k.circle(0.29, 0.47, 0.16, fur);
    k.ellipse(0.17, 0.53, 0.09, 0.07, fur);
    k.ellipse(0.33, 0.28, 0.04, 0.06, Pink);
    k.eye(0.22, 0.42, 0.045);
    k.circle(0.1, 0.53, 0.025, Pink);
}

// A grey mouse: a small pear-shaped body, big round pink-lined ears, a pointed pink nose with
// whiskers, tiny pink feet and a long thin tail curling along the floor.
void mouse(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#a8a4ac");
    k.curve({0.8, 0.8}, {1.0, 0.86}, {0.9, 0.98}, {0.6, 0.97}, 0.025, Pink.darker(110));
    k.ellipse(0.6, 0.66, 0.36, 0.3, fur);
    k.ellipse(0.36, 0.96, 0.07, 0.035, Pink);
    k.ellipse(0.66, 0.96, 0.08, 0.035, Pink);
    k.circle(0.42, 0.28, 0.17, fur.darker(108));
    k.circle(0.42, 0.28, 0.11, Pink);
    k.ellipse(0.27, 0.58, 0.22, 0.18, fur);
    k.poly({0.14, 0.48, 0.02, 0.64, 0.16, 0.7}, fur);
    k.circle(0.03, 0.64, 0.028, QColor("#e07080"));
    k.eye(0.2, 0.53, 0.04);
    k.line({0.09, 0.66, 0.0, 0.62}, 0.008, QColor("#606060"));
    k.line({0.09, 0.68, 0.0, 0.72}, 0.008, QColor("#606060"));
}

// A round guinea pig with no tail, in ginger and white patches, with drooping ears.
void guineaPig(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#c8844a");
    const QColor white("#fbf4e8");
    k.ellipse(0.3, 0.92, 0.09, 0.055, fur.darker(125));
    k.ellipse(0.66, 0.92, 0.09, 0.055, fur.darker(125));
    k.ellipse(0.55, 0.5, 0.5, 0.4, fur);
    k.ellipse(0.6, 0.42, 0.22, 0.28, white);
    k.ellipse(0.26, 0.55, 0.3, 0.3, fur);
    k.ellipse(0.14, 0.64, 0.11, 0.1, white);
    k.tilted(0.36, 0.34, 0.08, 0.05, -30, fur.darker(135));
    k.eye(0.2, 0.46, 0.055);
    k.circle(0.09, 0.6, 0.035, QColor("#e07080"));
}

// Sitting, green with a pale belly, its eyes bulging on the top of its head and its long hind
// legs folded under it.
void frog(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#5cb84a");
    const QColor deep = skin.darker(130);
    k.tilted(0.7, 0.72, 0.25, 0.15, -20, deep);
    k.poly({0.42, 1.0, 0.48, 0.92, 0.78, 0.9, 0.84, 1.0}, deep);
    k.tilted(0.52, 0.58, 0.42, 0.28, -20, skin);
    k.tilted(0.44, 0.72, 0.27, 0.13, -10, QColor("#d8e870"));
    k.ellipse(0.3, 0.45, 0.28, 0.2, skin);
    for (const auto& [x, y] : {std::pair{0.62, 0.42}, {0.75, 0.5}, {0.55, 0.52}}) k.circle(x, y, 0.035, deep);
    k.circle(0.42, 0.25, 0.1, skin.darker(110));
    k.circle(0.24, 0.26, 0.11, skin);
    k.circle(0.24, 0.26, 0.075, Qt::white);
    k.circle(0.42, 0.25, 0.065, QColor("#f0f0e8"));
    k.eye(0.22, 0.27, 0.045);
    k.eye(0.41, 0.26, 0.04);
    k.curve({0.04, 0.48}, {0.14, 0.58}, {0.3, 0.58}, {0.42, 0.5}, 0.018, deep);
    k.line({0.33, 0.62, 0.28, 0.95}, 0.08, skin);
    k.line({0.16, 0.98, 0.38, 0.98}, 0.04, skin);
}

// A young cat: a big round head with big eyes and pointed ears, a small striped ginger body on
// short legs, its thin tail held up.
void kitten(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#f0a050");
    const QColor stripe = fur.darker(135), white("#fbf0e0");
    k.curve({0.84, 0.56}, {0.98, 0.5}, {0.9, 0.3}, {0.96, 0.18}, 0.05, fur.darker(108));
    k.leg(0.44, 0.6, 0.96, 0.1, fur.darker(118), white.darker(108));
    k.leg(0.8, 0.6, 0.96, 0.1, fur.darker(118), white.darker(108));
    k.ellipse(0.62, 0.62, 0.3, 0.17, fur);
    for (double x : {0.58, 0.68, 0.78}) k.line({x, 0.47, x - 0.02, 0.58}, 0.03, stripe);
    k.leg(0.4, 0.66, 1.0, 0.11, fur, white);
    k.leg(0.74, 0.66, 1.0, 0.11, fur, white);
    k.poly({0.14, 0.3, 0.16, 0.04, 0.28, 0.2}, fur);
    k.poly({0.32, 0.2, 0.42, 0.04, 0.46, 0.3}, fur);
    k.poly({0.17, 0.24, 0.18, 0.1, 0.25, 0.2}, Pink);
    k.poly({0.35, 0.2, 0.41, 0.1, 0.43, 0.24}, Pink);
    k.circle(0.3, 0.38, 0.23, fur);
    for (double x : {0.26, 0.32, 0.38}) k.line({x, 0.17, x, 0.25}, 0.025, stripe);
    k.ellipse(0.25, 0.5, 0.12, 0.08, white);
    k.poly({0.22, 0.44, 0.28, 0.44, 0.25, 0.48}, QColor("#e07080"));
    k.eye(0.2, 0.36, 0.045);
    k.eye(0.34, 0.36, 0.045);
    k.line({0.16, 0.5, 0.04, 0.47}, 0.01, QColor("#806050"));
    k.line({0.16, 0.53, 0.04, 0.56}, 0.01, QColor("#806050"));
}

// A young dog: a big head with floppy ears, short legs and its tail up.
void puppy(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#d89c7c");
    const QColor ear("#8a4a30");
    k.curve({0.84, 0.5}, {0.94, 0.45}, {0.95, 0.3}, {0.98, 0.16}, 0.06, fur.darker(108));
    k.leg(0.42, 0.55, 0.96, 0.1, fur.darker(118), fur.darker(135));
    k.leg(0.78, 0.55, 0.96, 0.1, fur.darker(118), fur.darker(135));
    k.ellipse(0.6, 0.56, 0.3, 0.19, fur);
    k.leg(0.36, 0.6, 1.0, 0.11, fur, fur.lighter(112));
    k.leg(0.72, 0.6, 1.0, 0.11, fur, fur.lighter(112));
    k.circle(0.28, 0.34, 0.21, fur);
    k.ellipse(0.13, 0.45, 0.11, 0.08, QColor("#f6dcb8"));
    k.circle(0.05, 0.41, 0.04, Dark);
    k.tilted(0.38, 0.38, 0.08, 0.17, -20, ear);
    k.eye(0.2, 0.3, 0.035);
}

// A grown cat: a slim striped ginger body on long legs with white socks, a small head with big
// pointed ears, and a long tail curving up.
void cat(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#e8944a");
    const QColor stripe = fur.darker(135), white("#fbf0e0");
    k.curve({0.84, 0.46}, {1.0, 0.44}, {0.9, 0.2}, {0.97, 0.06}, 0.055, fur.darker(108));
    k.leg(0.34, 0.5, 0.96, 0.075, fur.darker(118), white.darker(108));
    k.leg(0.78, 0.5, 0.96, 0.075, fur.darker(118), white.darker(108));
    const QPainterPath body = k.oval(0.57, 0.5, 0.33, 0.15);
    k.fillPath(body, fur);
    k.within(body, [&k, &stripe] {
        for (double x : {0.5, 0.6, 0.7, 0.8}) k.line({x + 0.02, 0.34, x - 0.02, 0.5}, 0.035, stripe);
    });
    k.leg(0.28, 0.52, 1.0, 0.08, fur, white);
    k.leg(0.84, 0.52, 1.0, 0.08, fur, white);
    k.poly({0.22, 0.44, 0.12, 0.3, 0.22, 0.26, 0.34, 0.42}, fur);
    k.ellipse(0.26, 0.5, 0.07, 0.11, white);
    k.poly({0.08, 0.26, 0.07, 0.05, 0.16, 0.18}, fur);
    k.poly({0.19, 0.18, 0.27, 0.05, 0.28, 0.26}, fur);
    k.poly({0.095, 0.22, 0.09, 0.11, 0.145, 0.18}, Pink);
    k.poly({0.21, 0.18, 0.26, 0.11, 0.265, 0.22}, Pink);
    k.circle(0.17, 0.3, 0.14, fur);
    for (double x : {0.14, 0.18, 0.22}) k.line({x, 0.17, x, 0.22}, 0.02, stripe);
    k.ellipse(0.16, 0.37, 0.07, 0.045, white);
    k.poly({0.14, 0.33, 0.18, 0.33, 0.16, 0.36}, QColor("#e07080"));
    k.eye(0.12, 0.29, 0.026);
    k.eye(0.21, 0.29, 0.026);
    k.line({0.11, 0.37, 0.02, 0.35}, 0.008, QColor("#806050"));
    k.line({0.11, 0.39, 0.02, 0.42}, 0.008, QColor("#806050"));
}

// A grown dog: a long body on long legs, a white chest, a long muzzle with a black nose, a
// floppy dark ear and its tail held up.
void dog(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#c88a50");
    const QColor ear("#7a4428"), cream("#f6e4c8");
    k.curve({0.86, 0.4}, {0.95, 0.36}, {0.96, 0.22}, {0.98, 0.08}, 0.06, fur.darker(108));
    k.leg(0.36, 0.44, 0.96, 0.1, fur.darker(118), fur.darker(135));
    k.leg(0.8, 0.44, 0.96, 0.1, fur.darker(118), fur.darker(135));
    k.ellipse(0.58, 0.42, 0.34, 0.17, fur);
    k.ellipse(0.74, 0.38, 0.14, 0.1, fur.darker(112));
    k.poly({0.22, 0.5, 0.12, 0.26, 0.24, 0.2, 0.36, 0.36}, fur);
    k.ellipse(0.27, 0.44, 0.08, 0.12, cream);
    k.leg(0.3, 0.46, 1.0, 0.11, fur, cream);
    k.leg(0.84, 0.46, 1.0, 0.11, fur, cream);
    k.circle(0.17, 0.2, 0.13, fur);
    k.tilted(0.08, 0.27, 0.11, 0.065, 12, cream);
    k.circle(0.02, 0.24, 0.035, Dark);
    k.tilted(0.23, 0.26, 0.05, 0.13, -15, ear);
    k.eye(0.13, 0.16, 0.028);
}

// A rabbit crouching: a round body, a big hind leg with a long foot, long upright ears pink
// inside, a white puff of a tail, a twitching nose and whiskers.
void rabbit(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#b8a694");
    const QColor white("#fbf6ee");
    k.tilted(0.4, 0.18, 0.05, 0.17, 15, fur.darker(112));
    k.circle(0.92, 0.6, 0.09, white);
    k.ellipse(0.6, 0.64, 0.38, 0.3, fur);
    k.ellipse(0.74, 0.72, 0.2, 0.2, fur.darker(108));
    k.ellipse(0.62, 0.95, 0.2, 0.05, fur.darker(115));
    k.leg(0.37, 0.8, 0.98, 0.08, fur.darker(112), white.darker(108));
    k.ellipse(0.4, 0.74, 0.15, 0.2, fur);
    k.leg(0.3, 0.8, 1.0, 0.085, fur, white);
    k.tilted(0.32, 0.2, 0.055, 0.18, 10, fur);
    k.tilted(0.32, 0.21, 0.028, 0.14, 10, Pink);
    k.ellipse(0.24, 0.47, 0.17, 0.14, fur);
    k.ellipse(0.14, 0.53, 0.07, 0.05, white);
    k.circle(0.085, 0.5, 0.025, QColor("#e07080"));
    k.eye(0.2, 0.43, 0.035);
    k.line({0.11, 0.54, 0.01, 0.51}, 0.008, QColor("#806050"));
    k.line({0.11, 0.56, 0.01, 0.6}, 0.008, QColor("#806050"));
}

// A budgerigar perched (its feet at seven tenths of its box): green with a yellow head barred
// with black, a blue cere and a long blue tail hanging below the perch.
void budgie(const Kit& k, const QJsonObject& op) {
    const QColor green = coat(op, "#6cc040");
    k.poly({0.52, 0.62, 0.66, 0.6, 0.86, 1.0, 0.74, 1.0}, QColor("#2a6a9a"));
    k.tilted(0.5, 0.5, 0.2, 0.3, 20, green);
    k.tilted(0.58, 0.5, 0.12, 0.24, 25, green.darker(130));
    for (double y : {0.4, 0.48, 0.56}) k.line({0.54, y, 0.66, y + 0.03}, 0.02, QColor("#203018"));
    k.circle(0.4, 0.25, 0.16, QColor("#f4e040"));
    for (double y : {0.16, 0.23, 0.3}) k.line({0.48, y, 0.56, y + 0.02}, 0.02, QColor("#303030"));
    k.poly({0.26, 0.24, 0.19, 0.32, 0.28, 0.35}, QColor("#e8c080"));
    k.circle(0.28, 0.21, 0.035, QColor("#4a70d0"));
    k.eye(0.36, 0.21, 0.03);
    k.line({0.44, 0.72, 0.42, 0.76}, 0.03, QColor("#8a8a90"));
    k.line({0.54, 0.72, 0.54, 0.76}, 0.03, QColor("#8a8a90"));
}

// A goldfish swimming: an orange body, a fan tail, a fin on its back and under it.
void goldfish(const Kit& k, const QJsonObject& op) {
    const QColor scales = coat(op, "#f07818");
    const QColor fins = scales.lighter(125);
    k.poly({0.66, 0.5, 0.98, 0.02, 0.88, 0.5, 0.98, 0.98}, fins);
    k.poly({0.32, 0.26, 0.5, 0.06, 0.64, 0.32}, fins);
    k.poly({0.42, 0.7, 0.5, 0.9, 0.58, 0.7}, fins);
    k.ellipse(0.42, 0.5, 0.5, 0.28, scales);
    k.ellipse(0.42, 0.6, 0.34, 0.13, scales.lighter(115));
    k.curve({0.28, 0.32}, {0.33, 0.42}, {0.33, 0.58}, {0.28, 0.68}, 0.025, scales.darker(120));
    k.circle(0.17, 0.44, 0.08, Qt::white);
    k.eye(0.16, 0.44, 0.05);
}

}  // namespace

void addHomeAnimals(Recipes& r) {
    r[QStringLiteral("pony")] = pony;
    r[QStringLiteral("hamster")] = hamster;
    r[QStringLiteral("gerbil")] = gerbil;
    r[QStringLiteral("mouse")] = mouse;
    r[QStringLiteral("guineaPig")] = guineaPig;
    r[QStringLiteral("frog")] = frog;
    r[QStringLiteral("puppy")] = puppy;
    r[QStringLiteral("kitten")] = kitten;
    r[QStringLiteral("budgie")] = budgie;
    r[QStringLiteral("goldfish")] = goldfish;
    r[QStringLiteral("cat")] = cat;
    r[QStringLiteral("dog")] = dog;
    r[QStringLiteral("rabbit")] = rabbit;
}

}  // namespace animal
