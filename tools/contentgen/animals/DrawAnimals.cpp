// SPDX-License-Identifier: GPL-3.0-or-later
#include "animals/DrawAnimals.h"
#include "animals/AnimalKit.h"
#include "drawing/ShapeRegistry.h"

#include "scene/SceneFile.h"

namespace {

// Gathers every animal recipe into one table on first use; beast() looks a "kind" up in it, and
// beastKinds() lists its names for the unknown-kind error and for the registry's choice of kinds.
const animal::Recipes& recipes() {
    // Static local: the table is built once and then shared by every call.
    static const animal::Recipes all = [] {
        animal::Recipes r;
        animal::addWildAnimals(r);
        animal::addHomeAnimals(r);
        animal::addFarmAnimals(r);
        animal::addPoultry(r);
        animal::addGardenAnimals(r);
        animal::addSavannaAnimals(r);
        animal::addBirds(r);
        animal::addReptiles(r);
        animal::addBugs(r);
        return r;
    }();
    return all;
}

}  // namespace

namespace draw {

void beast(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    const QString kind = drawop::str(op, "kind");
    const auto it = recipes().find(kind);
    if (it == recipes().end())
        throw SceneError(
            QStringLiteral("unknown animal \"%1\" (the animals are %2)").arg(kind, beastKinds().join(", ")));
    // Saved and restored around the recipe so its pen, brush and transforms do not leak into later
    // shapes.
    ctx.painter.save();
    it->second(animal::Kit{ctx.painter, drawop::Frame{box, drawop::flag(op, "flip")}}, op);
    ctx.painter.restore();
}

QStringList beastKinds() {
    QStringList kinds;
    // Names come in the table's iteration order.
    for (const auto& [name, recipe] : recipes()) kinds << name;
    return kinds;
}

void registerAnimalShapes(ShapeRegistry& r) {
    r.add(QStringLiteral("beast"), beast,
          {{"kind", type::choice(beastKinds())}, "flip", "fill", {"mouth", type::choice({"open"})}},
          QStringLiteral("a whole animal drawn from its kind's recipe"));
}

}  // namespace draw
