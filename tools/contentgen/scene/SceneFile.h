// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene description: one JSON file per topic in tools/contentgen/scenes/, naming what the
// topic's page picture shows and which item each drawn object is. Coordinates are pixels of the
// 934 x 667 page picture (15 twips each). The format is described in scenes/README.md.
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include "content/PageFacts.h"
#include "drawing/MapAtlas.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

class IconLibrary;

// A fault in a scene description, naming the file and the item or entry.
struct SceneError : std::runtime_error {
    explicit SceneError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace scene {

// The page picture, in pixels, and the parts of it where hotspots may lie.
constexpr int PageWidth = 934;
constexpr int PageHeight = 667;
constexpr int TwipsPerPixel = 15;
// Hotspots stay inside the page's picture box and above the button bar, whose marker starts at
// 9240 twips.
constexpr int HotspotRight = content::PictureWidth / TwipsPerPixel;  // 929
constexpr int HotspotBottom = 9240 / TwipsPerPixel;                  // 616
// Europe's buttons stand in a column from 11760 twips (marker) to the right edge.
constexpr int EuropeHotspotRight = 11760 / TwipsPerPixel;  // 784
// The smallest hotspot a pupil can be asked to point at, in pixels (240 twips). The mouse
// pointer's arrow is itself 16 to 32 pixels tall, and a 16-pixel square at the page's usual
// 96 dpi is about 4 mm: smaller than that, young pupils miss it more often than they hit it.
constexpr double MinHotspot = 16;

struct Object {
    std::vector<int> items;          // the first is the object's item; the others its parts
    QRectF box;                      // where it is drawn (pixels)
    QPointF origin;                  // the top-left of its box as given, where its drawings start
    int entry = -1, member = -1;     // objects[entry], or objects[entry].objects[member] of a grid
    std::map<int, QRectF> hotspots;  // hotspot of each item (parts split the box unless given)
    QJsonObject json;                // what to draw: "icon" or "draw"
    QString where;                   // "objects[3]" for messages
    QRectF marker;                   // a ring drawn round a country too small to see, or empty
};

struct Scene {
    QString file;  // the scene file's path, for messages
    int topicId = -1;
    QJsonObject root;
    std::vector<Object> objects;
    // item -> object index
    std::map<int, int> objectOfItem;
    QRectF hotspotOf(int item) const;
    QRectF objectBoxOf(int item) const;
};

QRectF readBox(const QJsonValue& value, const QString& where);
// The projection of a map scene (its "map" member), or none.
std::optional<MapProjection> mapProjection(const QJsonObject& root);
// Reads and checks a scene file: every key is one the builder reads, every object names items
// of the topic that have hotspots, every icon exists, every hotspot item of the topic is placed,
// and every hotspot lies inside the picture and clear of the button bar. The drawings of each
// object come out in page pixels. Throws SceneError, also for a file of another format version
// (see SceneVersion.h).
Scene load(const QString& path, int topicId, IconLibrary& icons, const MapAtlas& atlas);
// The same from the text of a scene file; `fileName` names it in messages.
Scene parse(const QByteArray& text, const QString& fileName, int topicId, IconLibrary& icons, const MapAtlas& atlas);
// The topic whose scene file is `path` (by its form name), or -1.
int topicOfSceneFile(const QString& path);

}  // namespace scene
