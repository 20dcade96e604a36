// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneKeys.h"

#include <QJsonArray>
#include <QStringList>

#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"
#include "scene/SceneSchema.h"
#include "scene/SceneVersion.h"

namespace scene {

namespace {

using namespace type;

// Values of kind "entries" pass any value at this level. checkKeys checks their contents
// afterwards against their own schemas.
const Schema topSchema = {{"version", whole(1, CurrentVersion)},
                          {"background", colour()},
                          {"draw", drawings()},
                          {"objects", entries()},
                          {"sentencePictures", entries()},
                          {"sentences", entries()},
                          {"pictures", entries()},
                          {"overlays", entries()},
                          {"map", entries()},
                          {"controls", entries()}};
// "lonlat" takes either two numbers (the centre) or four numbers, whose last two may reach 1000
// because they are a size.
const Schema objectSchema = {{"item", items()},
                             {"box", box()},
                             {"area", flag()},
                             {"icon", text()},
                             {"color", colour()},
                             {"flip", flag()},
                             {"rotate", number(-360, 360)},
                             {"draw", drawings()},
                             {"over", drawings()},
                             {"hotspot", box()},
                             {"parts", boxMap()},
                             {"country", text()},
                             // the object's centre and, when given, its size in pixels
                             {"lonlat", either({numbers(-180, 180, 2), numbers(-180, 1000, 4)})}};
// A member of a grid group may also be scaled in its cell and stand on the cell's bottom.
const Schema memberSchema = [] {
    // A member accepts every key of a plain object plus these two, because it starts from a copy
    // of objectSchema.
    Schema s = objectSchema;
    s["scale"] = number(0.05, 4);
    s["align"] = choice({"bottom"});
    return s;
}();
// Both keys pass the type check with any value. objects() then checks the grid and each member
// itself.
const Schema groupSchema = {{"grid", entries()}, {"objects", entries()}};
const Schema gridSchema = {{"box", box()}, {"cols", whole(1, 100)}, {"rows", whole(1, 100)}, {"pad", number(0, 200)}};
const Schema mapSchema = {{"kind", choice({"europe", "world"})}, {"view", box()}, {"lonlat", numbers(-180, 180, 4)}};
const Schema sentenceSchema = {{"box", box()}};
const Schema sentencePictureSchema = {{"background", colour()}, {"icons", iconList()},     {"draw", drawings()},
                                      {"over", drawings()},     {"width", whole(1, 4000)}, {"height", whole(1, 4000)}};
const Schema pictureSchema = {
    {"name", text()},          {"shows", text()},         {"crop", box()},      {"size", numbers(1, 4000, 2)},
    {"background", colour()},  {"icons", iconList()},     {"draw", drawings()}, {"over", drawings()},
    {"width", whole(1, 4000)}, {"height", whole(1, 4000)}};
const Schema overlaySchema = {{"box", box()}, {"picture", text()}};
const Schema controlSchema = {{"name", text()}, {"box", box()}, {"picture", text()}};
// A thing in a hand, beside the keys of its drawing when it is one.
const Schema heldSchema = {{"icon", text()},
                           {"shape", entries()},
                           {"size", number(0.01, 3)},
                           {"aspect", number(0.05, 20)},
                           {"grip", numbers(-1, 2, 2)},
                           {"angle", number(-360, 360)},
                           {"flip", flag()},
                           {"mirror", flag()},
                           {"color", colour()},
                           {"grasp", flag()}};
// Used for each element of a value of kind Marks, such as a globe's "marks".
const Schema markSchema = {{"lonlat", numbers(-180, 180, 2)}, {"text", text()}};

QStringList keysOf(const Schema& schema) {
    // Gives the accepted keys for an "unknown key" message, in the schema's own iteration order.
    QStringList keys;
    for (const auto& [key, type] : schema) keys << key;
    return keys;
}

// Holds only the file name, for messages. Every failure throws, so checking stops at the first
// problem found.
struct Checker {
    QString file;

    [[noreturn]] void fail(const QString& where, const QString& what) const {
        // Messages read "FILE: where: what", where "where" is a path such as objects[3].draw[2].
        throw SceneError(QStringLiteral("%1: %2: %3").arg(file, where, what));
    }

    // Every key of `o` is in the schema and holds a value of its type; drawings, held things and
    // places on a map are checked in turn.
    void check(const QJsonObject& o, const Schema& schema, const QString& where, const QString& what) const {
        for (auto it = o.begin(); it != o.end(); ++it) {
            const auto found = schema.find(it.key());
            if (found == schema.end())
                fail(where, QStringLiteral("unknown key \"%1\" in %2 (it takes %3)")
                                .arg(it.key(), what, keysOf(schema).join(QStringLiteral(", "))));
            // The key is known, so its value is checked against the schema's type for that key.
            value(it.value(), found->second, where, it.key(), what);
        }
    }

    void value(const QJsonValue& v, const ValueType& t, const QString& where, const QString& key,
               const QString& what) const {
        // mismatch checks only the value's own form. For example, it makes sure a Drawings value
        // is an object or a list. The cases below then go into the contents it leaves unchecked.
        if (const QString why = mismatch(v, t); !why.isEmpty())
            fail(where, QStringLiteral("\"%1\" of %2: %3").arg(key, what, why));
        switch (t.kind) {
            case ValueType::Kind::Drawings:
                drawings(v, where + QLatin1Char('.') + key);
                break;
            case ValueType::Kind::Held:
                held(v, where + QLatin1Char('.') + key);
                break;
            case ValueType::Kind::Marks: {
                const QJsonArray a = v.toArray();
                for (int i = 0; i < a.size(); ++i) {
                    // The path grows one level per element, for example
                    // objects[2].draw[0].marks[1].
                    const QString at = QStringLiteral("%1.%2[%3]").arg(where, key).arg(i);
                    if (!a[i].isObject())
                        fail(at, QStringLiteral("a place is {\"lonlat\": [lon, lat], \"text\": ...}"));
                    check(a[i].toObject(), markSchema, at, QStringLiteral("a place on the map"));
                }
                break;
            }
            default:
                break;
        }
    }

    // The returned reference points into the registry's own entry. A missing or non-string "shape"
    // fails before the lookup.
    const draw::ShapeInfo& shapeOf(const QJsonObject& op, const QString& where) const {
        const QJsonValue shape = op.value(QStringLiteral("shape"));
        if (!shape.isString()) fail(where, QStringLiteral("a drawing is an object with a \"shape\""));
        const draw::ShapeInfo* info = draw::registry().find(shape.toString());
        if (!info) fail(where, QStringLiteral("unknown drawing \"%1\"").arg(shape.toString()));
        return *info;
    }

    void drawing(const QJsonValue& v, const QString& where) const {
        if (!v.isObject()) fail(where, QStringLiteral("a drawing is an object with a \"shape\""));
        const QJsonObject op = v.toObject();
        const draw::ShapeInfo& info = shapeOf(op, where);
        // "shape" is taken out before the check, so the drawing's other keys are matched against
        // its shape's schema alone.
        QJsonObject rest = op;
        rest.remove(QStringLiteral("shape"));
        check(rest, info.schema, where,
              QStringLiteral("a \"%1\" drawing").arg(op.value(QStringLiteral("shape")).toString()));
    }

    // "draw" or "over": one drawing or a list of them.
    void drawings(const QJsonValue& v, const QString& where) const {
        // A single drawing may stand without a list. A list's elements get paths such as where[0]
        // and where[1].
        if (!v.isArray()) {
            drawing(v, where);
            return;
        }
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i) drawing(a[i], QStringLiteral("%1[%2]").arg(where).arg(i));
    }

    // "hold": an icon name, a thing (an icon or a drawing, with how it is held), or one per hand.
    void held(const QJsonValue& v, const QString& where) const {
        // A non-empty name has already passed mismatch. A string needs nothing more.
        if (v.isString()) return;
        const QJsonObject o = v.toObject();
        // An object with neither "icon" nor "shape" is read as one thing per hand, so only "left"
        // and "right" are accepted, each checked again as a held thing. An empty object passes as
        // no hands.
        if (!o.contains(QStringLiteral("icon")) && !o.contains(QStringLiteral("shape"))) {
            check(o, Schema{{"left", type::held()}, {"right", type::held()}}, where,
                  QStringLiteral("what the hands hold"));
            return;
        }
        if (o.contains(QStringLiteral("icon")) && o.contains(QStringLiteral("shape")))
            fail(where, QStringLiteral("a thing held is an \"icon\" or a \"shape\", not both"));
        Schema schema = heldSchema;
        QString what = QStringLiteral("a thing held");
        if (o.contains(QStringLiteral("shape"))) {
            const draw::ShapeInfo& info = shapeOf(o, where);
            // emplace does not replace keys already present, so where a key appears in both,
            // heldSchema's type wins. For example, "size" must lie from 0.01 to 3 even when the
            // shape's own "size" allows more.
            for (const auto& [key, type] : info.schema) schema.emplace(key, type);  // the held keys come first
            what = QStringLiteral("a \"%1\" held").arg(o.value(QStringLiteral("shape")).toString());
        }
        check(o, schema, where, what);
    }

    void object(const QJsonObject& o, const QString& where, bool member) const {
        check(o, member ? memberSchema : objectSchema, where, QStringLiteral("an object"));
    }

    void objects(const QJsonValue& v) const {
        // A list is needed here, unlike the sections handled by entries(), which may also be maps.
        if (!v.isArray()) fail(QStringLiteral("top level"), QStringLiteral("\"objects\" is a list"));
        const QJsonArray list = v.toArray();
        for (int i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("objects[%1]").arg(i);
            if (!list[i].isObject()) fail(where, QStringLiteral("an object is {\"item\": ..., \"box\": ...}"));
            const QJsonObject o = list[i].toObject();
            // The presence of "grid" alone marks a grid group. Anything else is checked as a plain
            // object.
            if (!o.contains(QStringLiteral("grid"))) {
                object(o, where, false);
                continue;
            }
            check(o, groupSchema, where, QStringLiteral("a grid group"));
            check(o.value(QStringLiteral("grid")).toObject(), gridSchema, where + QStringLiteral(".grid"),
                  QStringLiteral("a grid"));
            const QJsonArray members = o.value(QStringLiteral("objects")).toArray();
            for (int k = 0; k < members.size(); ++k)
                object(members[k].toObject(), QStringLiteral("%1.objects[%2]").arg(where).arg(k), true);
        }
    }

    // A map of named entries ("sentencePictures", "overlays", "sentences") or a list ("pictures",
    // "controls"), each checked against its schema, drawings included.
    void entries(const QJsonValue& v, const QString& name, const Schema& schema, const QString& what,
                 bool itemsAllowed = false) const {
        // Checks one entry. For sentences (itemsAllowed), a bare item number or item list passes
        // in place of an object.
        const auto one = [&](const QJsonValue& e, const QString& where) {
            if (!e.isObject()) {
                // a sentence may list its items instead
                if (itemsAllowed && mismatch(e, items()).isEmpty()) return;
                fail(where, QStringLiteral("%1 is an object").arg(what));
            }
            check(e.toObject(), schema, where, what);
        };
        // A list gives paths name[i] and a map gives name.key. A missing section is an undefined
        // value, whose toObject() is empty, so nothing is checked and it passes.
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

void checkKeys(const QJsonObject& root, const QString& file) {
    const Checker c{file};
    // The top level is checked first, so an unknown or badly typed top-level key is reported
    // before anything deeper.
    c.check(root, topSchema, QStringLiteral("top level"), QStringLiteral("a scene"));
    // objects() fails on a non-list, so it runs only when the key is present.
    if (root.contains(QStringLiteral("objects"))) c.objects(root.value(QStringLiteral("objects")));
    if (root.contains(QStringLiteral("map")))
        c.check(root.value(QStringLiteral("map")).toObject(), mapSchema, QStringLiteral("map"),
                QStringLiteral("the map"));
    // The sections are checked in this order, which decides which error is reported when several
    // are wrong.
    c.entries(root.value(QStringLiteral("sentences")), QStringLiteral("sentences"), sentenceSchema,
              QStringLiteral("a sentence"), true);
    c.entries(root.value(QStringLiteral("sentencePictures")), QStringLiteral("sentencePictures"), sentencePictureSchema,
              QStringLiteral("a sentence picture"));
    c.entries(root.value(QStringLiteral("pictures")), QStringLiteral("pictures"), pictureSchema,
              QStringLiteral("a picture"));
    c.entries(root.value(QStringLiteral("overlays")), QStringLiteral("overlays"), overlaySchema,
              QStringLiteral("an overlay"));
    c.entries(root.value(QStringLiteral("controls")), QStringLiteral("controls"), controlSchema,
              QStringLiteral("a control"));
}

}  // namespace scene
