// SPDX-License-Identifier: GPL-3.0-or-later
// The small creeping animals drawn whole: the ladybird with its spotted wing cases and the spider
// on its eight legs, seen from above so that every leg shows.
#include "animals/AnimalKit.h"

#include <tuple>

namespace animal {

namespace {

const QColor Black("#1e1e24");

// A ladybird: a round red dome of wing cases parted down the middle, seven black spots, a black
// head with white cheeks, short black legs and feelers.
void ladybird(const Kit& k, const QJsonObject& op) {
    const QColor red = coat(op, "#e02a24");
    for (double x : {0.36, 0.56, 0.76}) k.line({x, 0.72, x - 0.06, 0.98}, 0.035, Black);
    k.line({0.16, 0.42, 0.04, 0.3}, 0.02, Black);
    k.line({0.18, 0.4, 0.12, 0.26}, 0.02, Black);
    k.circle(0.2, 0.52, 0.15, Black);
    k.circle(0.14, 0.46, 0.035, Qt::white);
    const QPainterPath dome = k.oval(0.58, 0.56, 0.42, 0.36);
    k.fillPath(dome, red);
    k.within(dome, [&k] {
        k.line({0.3, 0.56, 1.0, 0.56}, 0.02, Black);
        for (const auto& [x, y] :
             {std::pair{0.44, 0.4}, {0.64, 0.36}, {0.84, 0.42}, {0.44, 0.72}, {0.64, 0.76}, {0.84, 0.7}, {0.3, 0.56}})
            k.circle(x, y, 0.07, Black);
    });
}

// A spider: a round body and a smaller head turned to the front, jointed legs bent out on either
// side down to the box's bottom, and small white eyes.
void spider(const Kit& k, const QJsonObject& op) {
    const QColor body = coat(op, "#3a2a4a");
    for (const auto& [hip, kneeX, kneeY, foot] : {std::tuple{0.46, 0.22, 0.2, 0.14},
                                                  {0.5, 0.08, 0.36, 0.04},
                                                  {0.64, 0.8, 0.22, 0.86},
                                                  {0.68, 0.94, 0.38, 0.97}})
        k.line({hip, 0.56, kneeX, kneeY, foot, 0.98}, 0.035, body.lighter(120));
    k.circle(0.58, 0.6, 0.2, body);
    k.circle(0.38, 0.44, 0.12, body.lighter(115));
    k.circle(0.31, 0.43, 0.025, Qt::white);
    k.circle(0.36, 0.38, 0.025, Qt::white);
}

}  // namespace

void addBugs(Recipes& r) {
    r[QStringLiteral("ladybird")] = ladybird;
    r[QStringLiteral("spider")] = spider;
}

}  // namespace animal
