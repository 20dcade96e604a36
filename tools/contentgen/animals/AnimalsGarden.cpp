// SPDX-License-Identifier: GPL-3.0-or-later
// The garden's slow animals drawn whole: the hedgehog and the tortoise.
#include "animals/AnimalKit.h"

#include <cmath>

namespace animal {

namespace {

// A hedgehog: a dome of brown spines over a small body, a pale pointed face with a black nose
// and short dark legs.
void hedgehog(const Kit& k, const QJsonObject& op) {
    const QColor spines = coat(op, "#7a5434");
    const QColor face("#e8c898"), dark("#3a2a20");
    for (double x : {0.36, 0.7}) k.leg(x, 0.78, 1.0, 0.07, dark, dark);
    // The spines: a dome whose edge goes in and out in little points.
    QPainterPath back(k.at(0.22, 0.86));
    const int points = 26;
    for (int i = 0; i <= points; ++i) {
        const double angle = M_PI * (1.0 - double(i) / points);
        const double out = (i % 2 == 0) ? 0.88 : 1.0;
        back.lineTo(k.at(0.58 + 0.38 * out * std::cos(angle), 0.8 - 0.66 * out * std::sin(angle)));
    }
    back.lineTo(k.at(0.96, 0.86));
    back.closeSubpath();
    k.fillPath(back, spines);
    k.within(back, [&k, &spines] {
        for (double x : {0.4, 0.52, 0.64, 0.76}) k.line({x, 0.32, x + 0.08, 0.56}, 0.02, spines.lighter(140));
    });
    k.ellipse(0.56, 0.84, 0.36, 0.12, face.darker(115));
    QPainterPath head(k.at(0.36, 0.46));
    head.cubicTo(k.at(0.3, 0.6), k.at(0.14, 0.7), k.at(0.03, 0.76));
    head.cubicTo(k.at(0.12, 0.88), k.at(0.3, 0.92), k.at(0.4, 0.86));
    head.closeSubpath();
    k.fillPath(head, face);
    k.circle(0.035, 0.76, 0.035, QColor("#1e1a18"));
    k.eye(0.2, 0.7, 0.03);
}

// A tortoise: a high domed shell in plates, a scaly head on a neck reaching forward, stumpy legs
// and a short pointed tail.
void tortoise(const Kit& k, const QJsonObject& op) {
    const QColor shell = coat(op, "#6a7a3a");
    const QColor skin("#a8a070"), plate = shell.lighter(125);
    k.poly({0.86, 0.78, 0.98, 0.86, 0.86, 0.88}, skin.darker(110));
    for (double x : {0.3, 0.72}) k.leg(x + 0.06, 0.72, 0.98, 0.13, skin.darker(115), skin.darker(135));
    QPainterPath dome(k.at(0.16, 0.8));
    dome.cubicTo(k.at(0.2, 0.1), k.at(0.9, 0.1), k.at(0.94, 0.8));
    dome.closeSubpath();
    k.fillPath(dome, shell);
    k.within(dome, [&k, &plate] {
        k.ellipse(0.55, 0.42, 0.16, 0.13, plate);
        k.ellipse(0.3, 0.58, 0.11, 0.12, plate);
        k.ellipse(0.8, 0.58, 0.11, 0.12, plate);
        k.ellipse(0.55, 0.7, 0.16, 0.07, plate);
    });
    k.ellipse(0.55, 0.8, 0.4, 0.05, shell.darker(125));
    for (double x : {0.28, 0.8}) k.leg(x, 0.74, 1.0, 0.14, skin, skin.darker(125));
    k.line({0.2, 0.66, 0.08, 0.5}, 0.12, skin);
    k.ellipse(0.08, 0.46, 0.09, 0.08, skin);
    k.circle(0.03, 0.48, 0.012, QColor("#1e1a18"));
    k.eye(0.08, 0.42, 0.022);
}

}  // namespace

void addGardenAnimals(Recipes& r) {
    r[QStringLiteral("hedgehog")] = hedgehog;
    r[QStringLiteral("tortoise")] = tortoise;
}

}  // namespace animal
