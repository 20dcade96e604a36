// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings a scene may name: each drawing file registers its own, with the function that
// draws it and the keys it takes, so that a scene's misspelt key is an error rather than a
// silently ignored option. Keys every drawing takes (where it is placed, how opaque) are listed
// once, in commonKeys().
#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "scene/SceneSchema.h"

struct DrawContext;

namespace draw {

namespace type = scene::type;

using DrawFunction = std::function<void(DrawContext&, const QJsonObject&, const QRectF&)>;

// A key a drawing takes: by name alone when it has its common type (scene::commonType), else
// with the type it has in this drawing.
struct Key {
    QString name;
    std::optional<scene::ValueType> type;
    Key(const char* n) : name(QLatin1String(n)) {}  // NOLINT: a key by name alone reads best in lists
    Key(const QString& n) : name(n) {}              // NOLINT
    Key(const char* n, scene::ValueType t) : name(QLatin1String(n)), type(std::move(t)) {}
};

struct ShapeInfo {
    DrawFunction draw;
    QStringList keys;      // the keys of its own, beside the common ones
    scene::Schema schema;  // every key it takes, common ones included, with its type
    QString summary;       // one line for --list-shapes
};

class ShapeRegistry {
public:
    // Adds a drawing; a name registered twice, or a key without a type, is a programming fault
    // and aborts.
    void add(const QString& name, DrawFunction draw, std::initializer_list<Key> keys, const QString& summary);
    void add(const QString& name, DrawFunction draw, const std::vector<Key>& keys, const QString& summary);
    const ShapeInfo* find(const QString& name) const;
    const std::map<QString, ShapeInfo>& all() const { return shapes_; }
    // "shape", "box", "at", "opacity": what every drawing takes.
    static const QStringList& commonKeys();
    // Whether the drawing `name` takes `key` (common keys included).
    bool takes(const QString& name, const QString& key) const;

private:
    std::map<QString, ShapeInfo> shapes_;
};

// Every drawing of the builder, registered by the drawing files on first use.
const ShapeRegistry& registry();

// The registrations, one per drawing file.
void registerBasicShapes(ShapeRegistry& r);       // DrawShapes.cpp
void registerPeopleShapes(ShapeRegistry& r);      // DrawPeople.cpp
void registerPoseShapes(ShapeRegistry& r);        // DrawPoses.cpp
void registerFurnitureShapes(ShapeRegistry& r);   // DrawFurniture.cpp
void registerStreetShapes(ShapeRegistry& r);      // DrawStreet.cpp
void registerGardenShapes(ShapeRegistry& r);      // DrawGarden.cpp
void registerPetShapes(ShapeRegistry& r);         // DrawPets.cpp
void registerAnimalShapes(ShapeRegistry& r);      // animals/DrawAnimals.cpp
void registerFoodShapes(ShapeRegistry& r);        // DrawFood.cpp
void registerProduceShapes(ShapeRegistry& r);     // DrawProduce.cpp
void registerAnatomyShapes(ShapeRegistry& r);     // DrawAnatomy.cpp
void registerPortraitShapes(ShapeRegistry& r);    // DrawPortrait.cpp
void registerGlobeShapes(ShapeRegistry& r);       // DrawGlobe.cpp
void registerGarmentShapes(ShapeRegistry& r);     // DrawGarments.cpp
void registerInstrumentShapes(ShapeRegistry& r);  // DrawInstruments.cpp
void registerBicycleShapes(ShapeRegistry& r);     // DrawBicycle.cpp
void registerHandToolShapes(ShapeRegistry& r);    // DrawHandTools.cpp
void registerWaterShapes(ShapeRegistry& r);       // DrawWater.cpp

}  // namespace draw
