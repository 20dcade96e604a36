// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <set>

#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "drawing/IconLibrary.h"
#include "scene/SceneKeys.h"
#include "scene/SceneVersion.h"

namespace scene {

namespace {

// Messages read "file: objects[3]: what"; being [[noreturn]], a call ends the branch, so callers
// go on as if the check passed.
[[noreturn]] void fail(const Scene& s, const QString& where, const QString& what) {
    throw SceneError(QStringLiteral("%1: %2: %3").arg(s.file, where, what));
}

// Falls back to the bare number when the topic has no word for the item or the word is empty.
QString itemName(int topicId, int item) {
    const std::optional<QString> w = content::word(topicId, item);
    return w && !w->isEmpty() ? QStringLiteral("item %1 (\"%2\")").arg(item).arg(*w)
                              : QStringLiteral("item %1").arg(item);
}

// Accepts one number, or an array of numbers and inclusive "a-b" ranges, so [2, "5-7"] gives 2, 5,
// 6, 7; any other value type leaves the list empty and ends in the "no item" fault.
std::vector<int> readItems(const Scene& s, const QJsonValue& v, const QString& where) {
    std::vector<int> items;
    if (v.isDouble()) {
        items.push_back(v.toInt());
    } else if (v.isArray()) {
        for (const QJsonValue& e : v.toArray()) {
            if (e.isDouble()) {
                items.push_back(e.toInt());
            } else if (e.isString() && e.toString().contains(QLatin1Char('-'))) {
                const QStringList ends = e.toString().split(QLatin1Char('-'));
                // A range whose second end is lower than its first, such as "7-5", adds no items.
                for (int n = ends.value(0).toInt(); n <= ends.value(1).toInt(); ++n) items.push_back(n);
            } else {
                fail(s, where, QStringLiteral("\"item\" lists something that is not a number"));
            }
        }
    }
    if (items.empty()) fail(s, where, QStringLiteral("no \"item\""));
    return items;
}

// The icon's drawn rectangle inside the box (aspect kept, centred).
QRectF fitted(const QRectF& box, double aspect) {
    // Shrinks the side that is too long for the aspect: a 100 x 50 box with aspect 1 has ratio 2 >
    // 1, so its width becomes 50 and the centred result is 50 x 50 at x + 25.
    QRectF r = box;
    if (box.width() / box.height() > aspect)
        r.setWidth(box.height() * aspect);
    else
        r.setHeight(box.width() / aspect);
    r.moveCenter(box.center());
    return r;
}

// Splits the box into n strips along its longer side.
QRectF strip(const QRectF& box, int index, int count) {
    // A square box is cut into rows; a 30 x 90 box in 3 strips gives 30 x 30 strips with tops at
    // 0, 30 and 60.
    if (box.height() >= box.width()) {
        const double h = box.height() / count;
        return {box.left(), box.top() + h * index, box.width(), h};
    }
    const double w = box.width() / count;
    return {box.left() + w * index, box.top(), w, box.height()};
}

// One object after grid expansion; `member` stays -1 for a top-level entry.
struct Entry {
    QJsonObject json;
    QString where;
    int entry = -1, member = -1;
};

// Places the members of a grid group in its cells, left to right, then top to bottom.
std::vector<Entry> expandGroups(const Scene& s) {
    // Entries without "grid" pass through unchanged; a grid entry is replaced by its members, each
    // given a box unless it has one.
    std::vector<Entry> out;
    const QJsonArray entries = s.root.value(QStringLiteral("objects")).toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject e = entries[i].toObject();
        const QString where = QStringLiteral("objects[%1]").arg(i);
        if (!e.contains(QStringLiteral("grid"))) {
            out.push_back({e, where, i, -1});
            continue;
        }
        const QJsonObject grid = e.value(QStringLiteral("grid")).toObject();
        const QRectF box = readBox(grid.value(QStringLiteral("box")), s.file + QStringLiteral(": ") + where);
        const QJsonArray members = e.value(QStringLiteral("objects")).toArray();
        // Columns default to 4 and rows to as many as the members fill (10 members in 4 columns
        // give 3 rows); the max with 1 keeps the cell size division from dividing by zero or a
        // negative count.
        const int cols = std::max(1, grid.value(QStringLiteral("cols")).toInt(4));
        const int rows = std::max(1, grid.value(QStringLiteral("rows")).toInt(int((members.size() + cols - 1) / cols)));
        const double pad = grid.value(QStringLiteral("pad")).toDouble(6);
        const double cw = box.width() / cols, ch = box.height() / rows;
        for (int k = 0; k < members.size(); ++k) {
            QJsonObject m = members[k].toObject();
            const int col = k % cols, row = k / cols;
            if (!m.contains(QStringLiteral("box"))) {
                const double scale = m.value(QStringLiteral("scale")).toDouble(1.0);
                // With box [0, 0, 400, 300], 4 columns, 3 rows and pad 6, member 5 lands in column
                // 1, row 1: cell (106, 106, 88, 88); scale 0.5 gives 44 x 44 centred at (150,
                // 150), and "align": "bottom" moves its bottom to 194.
                QRectF cell(box.left() + col * cw + pad, box.top() + row * ch + pad, cw - 2 * pad, ch - 2 * pad);
                QRectF scaled(0, 0, cell.width() * scale, cell.height() * scale);
                scaled.moveCenter(cell.center());
                if (m.value(QStringLiteral("align")).toString() == QLatin1String("bottom"))
                    scaled.moveBottom(cell.bottom());
                m.insert(QStringLiteral("box"),
                         QJsonArray{scaled.left(), scaled.top(), scaled.width(), scaled.height()});
            }
            // The path names the member inside its group, such as "objects[2].objects[5]", so
            // messages point at the right place in the file.
            out.push_back({m, QStringLiteral("%1.objects[%2]").arg(where).arg(k), i, k});
        }
    }
    return out;
}

}  // namespace

// Anything but a four-element array (including a missing value) throws; elements that are not
// numbers read as 0.
QRectF readBox(const QJsonValue& value, const QString& where) {
    const QJsonArray a = value.toArray();
    if (a.size() != 4) throw SceneError(where + QStringLiteral(": a box is [left, top, width, height]"));
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// A scene without "map" is not a map scene; a missing "lonlat" element reads as 0, and any "kind"
// other than "world" gives Europe.
std::optional<MapProjection> mapProjection(const QJsonObject& root) {
    const QJsonObject map = root.value(QStringLiteral("map")).toObject();
    if (map.isEmpty()) return std::nullopt;
    const QRectF view = readBox(map.value(QStringLiteral("view")), QStringLiteral("map.view"));
    const QJsonArray ll = map.value(QStringLiteral("lonlat")).toArray();
    const auto kind = map.value(QStringLiteral("kind")).toString() == QLatin1String("world") ? MapProjection::World
                                                                                             : MapProjection::Europe;
    return MapProjection(kind, view, ll.at(0).toDouble(), ll.at(1).toDouble(), ll.at(2).toDouble(),
                         ll.at(3).toDouble());
}

// Returns an empty rectangle for an item no object places; every item of an object has an entry in
// its `hotspots` after `parse`, so the lookup finds it.
QRectF Scene::hotspotOf(int item) const {
    const auto it = objectOfItem.find(item);
    if (it == objectOfItem.end()) return {};
    return objects[size_t(it->second)].hotspots.at(item);
}

// The object's own item gets its drawn box, while a part gets only its hotspot, the region that
// part occupies.
QRectF Scene::objectBoxOf(int item) const {
    const auto it = objectOfItem.find(item);
    if (it == objectOfItem.end()) return {};
    const Object& o = objects[size_t(it->second)];
    return o.items.front() == item ? o.box : o.hotspots.at(item);
}

// "Europe.json" gives "Europe"; the first topic whose form name matches wins.
int topicOfSceneFile(const QString& path) {
    const QString name = QFileInfo(path).completeBaseName();
    for (const content::TopicRecord& record : content::topics())
        if (record.formName == name) return record.id;
    return -1;
}

// Only the opening uses the full path; later messages name the file without its directory.
Scene load(const QString& path, int topicId, IconLibrary& icons, const MapAtlas& atlas) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SceneError(QStringLiteral("%1: cannot be read").arg(path));
    return parse(file.readAll(), QFileInfo(path).fileName(), topicId, icons, atlas);
}

Scene parse(const QByteArray& text, const QString& fileName, int topicId, IconLibrary& icons, const MapAtlas& atlas) {
    Scene s;
    s.file = fileName;
    s.topicId = topicId;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw SceneError(
            QStringLiteral("%1: not JSON at offset %2: %3").arg(s.file).arg(error.offset).arg(error.errorString()));
    if (!doc.isObject()) throw SceneError(QStringLiteral("%1: a scene is a JSON object").arg(s.file));
    s.root = doc.object();
    checkKeys(s.root, s.file);
    const int version = versionOf(s.root);
    // Only files of exactly the current version are read: a newer file and an older one are both
    // refused, each with its own message.
    if (version > CurrentVersion)
        throw SceneError(QStringLiteral("%1: format version %2 is newer than this builder's (%3)")
                             .arg(s.file)
                             .arg(version)
                             .arg(CurrentVersion));
    if (version < CurrentVersion)
        throw SceneError(QStringLiteral("%1: written in format version %2, which this builder no longer reads: "
                                        "give it version %3, its objects' drawings placed from their box")
                             .arg(s.file)
                             .arg(version)
                             .arg(CurrentVersion));
    const content::TopicRecord& record = content::topic(topicId);
    const std::optional<MapProjection> projection = mapProjection(s.root);
    // The Europe page keeps its buttons in a right-hand column, so its hotspots must end at x 784
    // instead of 929; both stop at y 616 above the button bar.
    const bool europe = record.formName == QLatin1String("Europe");
    const QRectF limit(0, 0, europe ? EuropeHotspotRight : HotspotRight, HotspotBottom);

    for (const auto& [json, where, entry, member] : expandGroups(s)) {
        Object o;
        o.json = json;
        o.where = where;
        o.entry = entry;
        o.member = member;
        o.items = readItems(s, json.value(QStringLiteral("item")), where);
        // Messages about the object as a whole name its first item.
        const QString label = itemName(topicId, o.items.front());
        for (int item : o.items) {
            if (!content::hasHotspot(topicId, item))
                fail(s, where,
                     QStringLiteral("item %1 is not an item of %2 (it has no hotspot)").arg(item).arg(record.formName));
            // Checks against items of objects already placed, since `objectOfItem` is filled only
            // once an object is complete.
            if (s.objectOfItem.count(item))
                fail(s, where, itemName(topicId, item) + QStringLiteral(" is placed twice"));
        }
        // A country takes the bounding box of its projected outline and a hotspot (with a possible
        // marker ring) from its shape; "lonlat" centres a box of the given width and height, 20 x
        // 20 by default, on the projected point; otherwise "box" is required.
        if (json.contains(QStringLiteral("country"))) {
            if (!projection) fail(s, where, label + QStringLiteral(": a country needs the scene's \"map\""));
            const MapCountry* country = atlas.find(json.value(QStringLiteral("country")).toString());
            if (!country)
                fail(s, where,
                     label + QStringLiteral(": no country \"%1\" in the map data")
                                 .arg(json.value(QStringLiteral("country")).toString()));
            const QPainterPath shape = projection->path(*country);
            o.box = shape.boundingRect();
            const CountryHotspot place = countryHotspot(*projection, *country, limit, MinHotspot);
            o.hotspots[o.items.front()] = place.hotspot;
            o.marker = place.marker;
        } else if (json.contains(QStringLiteral("lonlat"))) {
            if (!projection) fail(s, where, label + QStringLiteral(": \"lonlat\" needs the scene's \"map\""));
            const QJsonArray ll = json.value(QStringLiteral("lonlat")).toArray();
            const QPointF c = projection->project(ll.at(0).toDouble(), ll.at(1).toDouble());
            o.box = QRectF(0, 0, ll.at(2).toDouble(20), ll.at(3).toDouble(20));
            o.box.moveCenter(c);
        } else {
            o.box = readBox(json.value(QStringLiteral("box")), s.file + QStringLiteral(": ") + where);
        }
        // The origin is taken before the icon fit below narrows the box, so drawings start from
        // the corner as written in the file.
        o.origin = o.box.topLeft();
        if (version >= 2)
            for (const QString& key : {QStringLiteral("draw"), QStringLiteral("over")})
                if (o.json.contains(key)) o.json.insert(key, toPage(o.json.value(key), o.origin));
        if (json.contains(QStringLiteral("icon"))) {
            const QString icon = json.value(QStringLiteral("icon")).toString();
            QString why;
            if (!icons.has(icon, &why)) fail(s, where, label + QStringLiteral(": ") + why);
            // Fitting here also narrows the default hotspot set below, which copies the box.
            o.box = fitted(o.box, icons.aspect(icon));
        }
        // Hotspots: the object's own, its parts given by hand, or strips of the box.
        const QJsonObject parts = json.value(QStringLiteral("parts")).toObject();
        // A country's hotspot is already set and is kept; any other object takes its "hotspot" or,
        // failing that, its (fitted) box.
        if (!o.hotspots.count(o.items.front()))
            o.hotspots[o.items.front()] =
                json.contains(QStringLiteral("hotspot"))
                    ? readBox(json.value(QStringLiteral("hotspot")), s.file + QStringLiteral(": ") + where)
                    : o.box;
        // With items [7, 8, 9] and no "parts", all three items, including 7, get a third of the
        // box, replacing 7's hotspot set just above; with "parts", item 7 keeps its own and each
        // other item needs a box keyed by its number as a string.
        if (o.items.size() > 1) {
            if (parts.isEmpty()) {
                for (size_t k = 0; k < o.items.size(); ++k)
                    o.hotspots[o.items[k]] = strip(o.box, int(k), int(o.items.size()));
            } else {
                for (size_t k = 1; k < o.items.size(); ++k) {
                    const QString key = QString::number(o.items[k]);
                    if (!parts.contains(key))
                        fail(s, where, itemName(topicId, o.items[k]) + QStringLiteral(" has no box in \"parts\""));
                    o.hotspots[o.items[k]] = readBox(parts.value(key), s.file + QStringLiteral(": ") + where);
                }
            }
        }
        for (auto& [item, box] : o.hotspots) {
            // Each hotspot is clipped to the allowed area first, so one that reaches past the edge
            // shrinks and fails only if less than 4 px remains on a side; the MinHotspot test is
            // left to scenechecks::smallHotspots.
            box = box.intersected(limit);
            if (box.width() < 4 || box.height() < 4)
                fail(s, where,
                     itemName(topicId, item) +
                         QStringLiteral(": its hotspot lies outside the picture or under the button bar"));
        }
        // The index is taken before the push, so it is the position the object will have.
        const int index = int(s.objects.size());
        for (int item : o.items) s.objectOfItem[item] = index;
        s.objects.push_back(std::move(o));
    }

    // Every hotspot item of the topic must belong to some object; all that do not are named in one
    // error.
    QStringList missing;
    for (int item : record.hotspotItems)
        if (!s.objectOfItem.count(item)) missing << itemName(topicId, item);
    if (!missing.isEmpty())
        throw SceneError(QStringLiteral("%1: no object for %2").arg(s.file, missing.join(QStringLiteral(", "))));
    return s;
}

}  // namespace scene
