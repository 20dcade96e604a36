// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneKeys.h"

#include <QJsonArray>
#include <QStringList>

#include "SceneFile.h"
#include "ShapeRegistry.h"

namespace scene {

namespace {

const QStringList topKeys = {"version",   "background", "draw",     "objects", "sentencePictures",
                             "sentences", "pictures",   "overlays", "map",     "controls"};
const QStringList objectKeys = {"item", "box",  "area",    "icon",  "color",   "flip",  "rotate",
                                "draw", "over", "hotspot", "parts", "country", "lonlat"};
// A member of a grid group may also be scaled in its cell and stand on the cell's bottom.
const QStringList memberKeys = objectKeys + QStringList{"scale", "align"};
const QStringList groupKeys = {"grid", "objects"};
const QStringList gridKeys = {"box", "cols", "rows", "pad"};
const QStringList mapKeys = {"kind", "view", "lonlat"};
const QStringList sentenceKeys = {"box"};
const QStringList sentencePictureKeys = {"background", "icons", "draw", "over", "width", "height"};
const QStringList pictureKeys = {"name",  "shows", "crop", "size",  "background",
                                 "icons", "draw",  "over", "width", "height"};
const QStringList overlayKeys = {"box", "picture"};
const QStringList controlKeys = {"name", "box", "picture"};

struct Checker {
    QString file;

    // Throws rather than returns, so code after a call can rely on the check having passed; the
    // message reads "file: where: what", for example "park.json: objects[2]: unknown key ...".
    [[noreturn]] void fail(const QString& where, const QString& what) const {
        throw SceneError(QStringLiteral("%1: %2: %3").arg(file, where, what));
    }

    // Only the keys directly in o are checked, never their values or nested objects; those need
    // their own calls. The message lists every allowed key, joined with ", ".
    void keys(const QJsonObject& o, const QStringList& allowed, const QString& where, const QString& what) const {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(where, QStringLiteral("unknown key \"%1\" in %2 (it takes %3)")
                                .arg(it.key(), what, allowed.join(QStringLiteral(", "))));
    }

    void drawing(const QJsonValue& v, const QString& where) const {
        // A missing or empty "shape" gives an empty name, which fails below unless the registry
        // holds a shape with that name.
        if (!v.isObject()) fail(where, QStringLiteral("a drawing is an object with a \"shape\""));
        const QJsonObject op = v.toObject();
        const QString name = op.value(QStringLiteral("shape")).toString();
        const draw::ShapeInfo* info = draw::registry().find(name);
        if (!info) fail(where, QStringLiteral("unknown drawing \"%1\"").arg(name));
        // info is never null here, since fail throws. A drawing may take the keys every shape
        // shares plus those its shape registered (for "pose", its own list plus the body options).
        keys(op, draw::ShapeRegistry::commonKeys() + info->keys, where, QStringLiteral("a \"%1\" drawing").arg(name));
    }

    // "draw" or "over": one drawing or a list of them.
    void drawings(const QJsonObject& holder, const QString& key, const QString& where) const {
        // An absent "draw" or "over" is allowed.
        if (!holder.contains(key)) return;
        const QJsonValue v = holder.value(key);
        // Anything that is not an array is checked as one drawing at "where.key"; a list is
        // checked item by item, at "where.key[i]".
        if (!v.isArray()) {
            drawing(v, where + QLatin1Char('.') + key);
            return;
        }
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i) drawing(a[i], QStringLiteral("%1.%2[%3]").arg(where, key).arg(i));
    }

    void object(const QJsonObject& o, const QString& where, bool member) const {
        // Grid members also get "scale" and "align"; a plain object gets neither.
        keys(o, member ? memberKeys : objectKeys, where, QStringLiteral("an object"));
        drawings(o, QStringLiteral("draw"), where);
        drawings(o, QStringLiteral("over"), where);
    }

    void objects(const QJsonArray& list) const {
        for (int i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("objects[%1]").arg(i);
            // A list item that is not an object becomes an empty object and passes with no error.
            const QJsonObject o = list[i].toObject();
            // The "grid" key alone decides that an item is a group rather than an object.
            if (!o.contains(QStringLiteral("grid"))) {
                object(o, where, false);
                continue;
            }
            keys(o, groupKeys, where, QStringLiteral("a grid group"));
            // A "grid" that is not an object reads as empty and passes; the group's members are
            // then checked as members, not as plain objects.
            keys(o.value(QStringLiteral("grid")).toObject(), gridKeys, where + QStringLiteral(".grid"),
                 QStringLiteral("a grid"));
            const QJsonArray members = o.value(QStringLiteral("objects")).toArray();
            for (int k = 0; k < members.size(); ++k)
                object(members[k].toObject(), QStringLiteral("%1.objects[%2]").arg(where).arg(k), true);
        }
    }

    // A map of named entries ("sentencePictures", "overlays", "sentences") or a list ("pictures",
    // "controls"), each checked against `allowed`, drawings included.
    void entries(const QJsonValue& v, const QString& name, const QStringList& allowed, const QString& what) const {
        const auto one = [&](const QJsonValue& e, const QString& where) {
            // Non-object entries are skipped, since a sentence may list its items instead.
            if (!e.isObject()) return;  // a sentence may list its items instead
            keys(e.toObject(), allowed, where, what);
            drawings(e.toObject(), QStringLiteral("draw"), where);
            drawings(e.toObject(), QStringLiteral("over"), where);
        };
        // A list is labelled by index, a map by entry name; an absent section reads as an empty
        // object and checks nothing.
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            for (int i = 0; i < a.size(); ++i) one(a[i], QStringLiteral("%1[%2]").arg(name).arg(i));
        } else {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) one(it.value(), name + QLatin1Char('.') + it.key());
        }
    }
};

}  // namespace

// Stops at the first problem by throwing SceneError; a normal return means every key is known. It
// checks names only, apart from a drawing needing to be an object with a registered shape. The
// root's own keys are checked first, then its nested parts.
void checkKeys(const QJsonObject& root, const QString& file) {
    const Checker c{file};
    c.keys(root, topKeys, QStringLiteral("top level"), QStringLiteral("a scene"));
    c.drawings(root, QStringLiteral("draw"), QStringLiteral("top level"));
    c.objects(root.value(QStringLiteral("objects")).toArray());
    // "map" is only checked when present; the sections passed to entries below may also be absent.
    if (root.contains(QStringLiteral("map")))
        c.keys(root.value(QStringLiteral("map")).toObject(), mapKeys, QStringLiteral("map"), QStringLiteral("the map"));
    c.entries(root.value(QStringLiteral("sentences")), QStringLiteral("sentences"), sentenceKeys,
              QStringLiteral("a sentence"));
    c.entries(root.value(QStringLiteral("sentencePictures")), QStringLiteral("sentencePictures"), sentencePictureKeys,
              QStringLiteral("a sentence picture"));
    c.entries(root.value(QStringLiteral("pictures")), QStringLiteral("pictures"), pictureKeys,
              QStringLiteral("a picture"));
    c.entries(root.value(QStringLiteral("overlays")), QStringLiteral("overlays"), overlayKeys,
              QStringLiteral("an overlay"));
    c.entries(root.value(QStringLiteral("controls")), QStringLiteral("controls"), controlKeys,
              QStringLiteral("a control"));
}

}  // namespace scene
