// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ShapeRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace draw {

// Forwards to the vector overload, so both forms go through the same checks.
void ShapeRegistry::add(const QString& name, DrawFunction draw, std::initializer_list<Key> keys,
                        const QString& summary) {
    add(name, std::move(draw), std::vector<Key>(keys), summary);
}

void ShapeRegistry::add(const QString& name, DrawFunction draw, const std::vector<Key>& keys, const QString& summary) {
    // Checked first, so a second registration aborts before touching the entry already stored.
    if (shapes_.count(name)) {
        std::fprintf(stderr, "contentgen: the drawing \"%s\" is registered twice\n", qPrintable(name));
        std::abort();
    }
    // The schema starts with every common key except "shape", each with its common type, relying
    // on commonType() knowing each of them.
    ShapeInfo info{std::move(draw), {}, {}, summary};
    for (const QString& common : commonKeys())
        if (common != QLatin1String("shape")) info.schema[common] = *scene::commonType(common);
    // A drawing's own type wins over the common one. A key listed twice keeps the last type but
    // appears once in keys. A common key such as "box" may be listed here to give it another type.
    for (const Key& key : keys) {
        const scene::ValueType* common = scene::commonType(key.name);
        if (!key.type && !common) {
            std::fprintf(stderr, "contentgen: the drawing \"%s\" gives no type for its key \"%s\"\n", qPrintable(name),
                         qPrintable(key.name));
            std::abort();
        }
        info.schema[key.name] = key.type ? *key.type : *common;
        if (!info.keys.contains(key.name)) info.keys << key.name;
    }
    // Sorted so that --list-shapes shows the keys in a stable order, whatever order the drawing
    // file listed them in.
    info.keys.sort();
    shapes_.emplace(name, std::move(info));
}

const ShapeInfo* ShapeRegistry::find(const QString& name) const {
    const auto it = shapes_.find(name);
    return it == shapes_.end() ? nullptr : &it->second;
}

const QStringList& ShapeRegistry::commonKeys() {
    static const QStringList keys = {QStringLiteral("shape"), QStringLiteral("box"), QStringLiteral("at"),
                                     QStringLiteral("opacity")};
    return keys;
}

bool ShapeRegistry::takes(const QString& name, const QString& key) const {
    // Common keys, "shape" included, count for any name, even one never registered; otherwise an
    // unknown drawing takes nothing.
    if (commonKeys().contains(key)) return true;
    const ShapeInfo* info = find(name);
    return info && info->keys.contains(key);
}

// The one place that knows every drawing file: explicit calls rather than static registrar
// objects, so that no registration depends on the order of static initialisation.
const ShapeRegistry& registry() {
    // Built once, on the first call, by a function-local static whose initialisation C++ makes
    // thread-safe. A name duplicated across drawing files therefore aborts on first use.
    static const ShapeRegistry r = [] {
        ShapeRegistry all;
        registerBasicShapes(all);
        registerPeopleShapes(all);
        registerPoseShapes(all);
        registerFurnitureShapes(all);
        registerStreetShapes(all);
        registerGardenShapes(all);
        registerPetShapes(all);
        registerAnimalShapes(all);
        registerFoodShapes(all);
        registerProduceShapes(all);
        registerAnatomyShapes(all);
        registerPortraitShapes(all);
        registerGlobeShapes(all);
        registerGarmentShapes(all);
        registerInstrumentShapes(all);
        registerBicycleShapes(all);
        registerHandToolShapes(all);
        registerWaterShapes(all);
        return all;
    }();
    return r;
}

}  // namespace draw
