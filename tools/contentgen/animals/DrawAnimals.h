// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole animals drawn by code in one flat picture-book style, each from a recipe of its own
// (AnimalKit.h, AnimalsWild.cpp, AnimalsSavanna.cpp, AnimalsHome.cpp, AnimalsFarm.cpp,
// AnimalsPoultry.cpp, AnimalsGarden.cpp, AnimalsBirds.cpp, AnimalsReptiles.cpp, AnimalsBugs.cpp). All face left; "flip"
// turns them to face right. Each stands on its box's bottom.
#include <QJsonObject>
#include <QRectF>
#include <QStringList>

#include "drawing/DrawShapes.h"

namespace draw {
// "beast": "kind" one of beastKinds() (the zoo's animals, the pets, the farm's grown animals and their young, the
// farmyard's birds); "fill" the coat's colour; "mouth" open (a roaring lion). The leopard
// stands at the top of its box and its long tail hangs to the box's bottom; the budgie perches with its feet at seven
// tenths of its box. An unknown kind stops the build.
void beast(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// The kinds "beast" draws.
QStringList beastKinds();
}  // namespace draw
