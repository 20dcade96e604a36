// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneSchema.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace scene {

namespace type {

namespace {
ValueType of(ValueType::Kind kind) {
    // Sets only the kind. Every other field keeps the default from ValueType's declaration.
    ValueType t;
    t.kind = kind;
    return t;
}
}  // namespace

// Both bounds are inclusive: numberMismatch rejects only values below min or above max.
ValueType number(double min, double max) {
    ValueType t = of(ValueType::Kind::Number);
    t.min = min;
    t.max = max;
    return t;
}
ValueType whole(int min, int max) {
    // Reuses the number range and adds the check that rejects fractions, so 2.5 fails whole(1,
    // 100) although it is in range.
    ValueType t = number(min, max);
    t.whole = true;
    return t;
}
ValueType flag() { return of(ValueType::Kind::Flag); }
ValueType colour() { return of(ValueType::Kind::Colour); }
ValueType choice(QStringList choices) {
    ValueType t = of(ValueType::Kind::Choice);
    // Duplicates are removed and the list is sorted, so messages and describe list the choices in
    // alphabetical order.
    choices.removeDuplicates();
    choices.sort();
    t.choices = std::move(choices);
    return t;
}
ValueType text() { return of(ValueType::Kind::Text); }
// The pattern is anchored when it is matched, so the whole text must fit it. `means` is the
// wording shown when it does not.
ValueType matching(const QString& pattern, const QString& means) {
    ValueType t = text();
    t.pattern = pattern;
    t.patternMeans = means;
    return t;
}
ValueType box() { return of(ValueType::Kind::Box); }
// A nonzero `count` asks for exactly that many numbers. With `count` 0 the length must be a
// multiple of `step`. For example, "points" takes any even length, so 6 numbers (three points)
// pass and 5 fail.
ValueType numbers(double min, double max, int count, int step) {
    ValueType t = of(ValueType::Kind::Numbers);
    t.min = min;
    t.max = max;
    t.count = count;
    t.step = step;
    return t;
}
ValueType numberRows(double min, double max) {
    ValueType t = of(ValueType::Kind::NumberRows);
    t.min = min;
    t.max = max;
    return t;
}
ValueType texts() { return of(ValueType::Kind::Texts); }
ValueType iconList() { return of(ValueType::Kind::IconList); }
ValueType colourMap() { return of(ValueType::Kind::ColourMap); }
ValueType choiceRows(QStringList choices) {
    // Shares choice's dedupe and sort, then changes only the kind, so each element of each row is
    // matched against the same sorted list.
    ValueType t = choice(std::move(choices));
    t.kind = ValueType::Kind::ChoiceRows;
    return t;
}
ValueType boxMap() { return of(ValueType::Kind::BoxMap); }
ValueType items() { return of(ValueType::Kind::Items); }
ValueType drawings() { return of(ValueType::Kind::Drawings); }
ValueType held() { return of(ValueType::Kind::Held); }
ValueType marks() { return of(ValueType::Kind::Marks); }
ValueType entries() { return of(ValueType::Kind::Entries); }
// The kind is left at its default. mismatch and describe look at `either` first and ignore the
// kind when alternatives are present.
ValueType either(std::vector<ValueType> alternatives) {
    ValueType t;
    t.either = std::move(alternatives);
    return t;
}

}  // namespace type

const ValueType* commonType(const QString& key) {
    using namespace type;
    // Sizes in pixels of the page picture (934 x 667), drawn at most a little beyond it.
    static const std::map<QString, ValueType> table = {
        // where a drawing goes and how it looks
        {"box", box()},
        {"at", box()},
        {"clip", box()},
        {"opacity", number(0, 1)},
        {"flip", flag()},
        {"rotate", number(-360, 360)},
        {"fill", colour()},
        {"line", colour()},
        {"lineWidth", number(0, 40)},
        {"color", colour()},
        {"radius", number(0, 400)},
        {"points", numbers(-2000, 3000, 0, 2)},
        {"relative", flag()},
        {"count", whole(1, 200)},
        {"rows", whole(1, 100)},
        {"cols", whole(1, 100)},
        {"facing", choice({"left", "right"})},
        {"view", choice({"front", "back", "side"})},
        // words
        {"text", text()},
        {"font", text()},
        {"size", number(1, 400)},
        {"bold", flag()},
        {"align", choice({"left", "center", "right"})},
        // parts and their colours
        {"top", colour()},
        {"bottom", colour()},
        {"topColor", colour()},
        {"sillColor", colour()},
        {"frame", colour()},
        {"curtains", colour()},
        {"knob", colour()},
        {"awning", colour()},
        {"band", colour()},
        {"sea", colour()},
        {"land", colour()},
        {"continentColor", colour()},
        {"parallelColor", colour()},
        {"cloth", colour()},
        {"seat", colour()},
        {"trunk", colour()},
        {"roof", colour()},
        {"slab", colour()},
        {"trim", colour()},
        {"cab", colour()},
        {"trunks", colour()},
        {"stripes", colour()},
        {"cell", number(1, 1000)},
        {"cellHeight", number(1, 1000)},
        {"thickness", number(0, 200)},
        {"plinth", number(0, 200)},
        {"arm", number(0, 200)},
        {"shelf", number(0, 1)},
        {"drop", number(0, 1)},
        {"widths", numbers(0, 1000)},
        {"heights", numbers(0, 1000)},
        {"seats", whole(1, 12)},
        {"panes", whole(1, 12)},
        {"vertical", flag()},
        {"night", flag()},
        {"blind", flag()},
        {"sill", flag()},
        {"post", flag()},
        {"slash", flag()},
        {"back", flag()},
        {"front", flag()},
        {"onLegs", flag()},
        {"clips", flag()},
        {"balconies", flag()},
        {"header", text()},
        {"icon", text()},
        {"icons", iconList()},
        {"goods", texts()},
        {"code", matching(QStringLiteral("[a-z]{2}(-[a-z]{3})?"), QStringLiteral("a flag code such as \"fr\""))},
        {"time", matching(QStringLiteral("(1[0-2]|[1-9]):[0-5][0-9]"), QStringLiteral("a time h:mm"))},
        {"lit", choice({"red", "amber", "green"})},
        {"part", choice({"back", "front"})},
        // maps and globes
        {"colors", colourMap()},
        {"parallels", numbers(-90, 90)},
        {"parallelWidth", number(0, 20)},
        {"dashed", flag()},
        {"center", numbers(-180, 180, 2)},
        {"ice", number(0, 90)},
        {"poles", flag()},
        {"lonlat", numbers(-180, 180, 4)},
        {"marks", marks()},
        {"continent", choice({"africa", "asia", "europe", "northAmerica", "southAmerica", "oceania"})},
        // people
        {"headRight", flag()},
        {"finger", choice({"left", "right"})},
        {"look", choice({"left", "right", "up", "down", "upLeft", "upRight", "downLeft", "downRight"})},
        {"turn", choice({"left", "right"})},
        {"mouth", choice({"smile", "open", "laugh"})},
        {"skin", colour()},
        {"hair", colour()},
        {"hairStyle", choice({"short", "long", "pigtails", "bun", "bald"})},
        {"shirt", colour()},
        {"legs", colour()},
        {"shoes", colour()},
        {"skirt", flag()},
        {"torso", number(-180, 180)},
        {"legPose", numberRows(-360, 360)},
        {"only", choice({"arms", "body"})},
        {"bald", flag()},
        {"tutu", colour()},
        {"pointe", flag()},
        {"hatColor", colour()},
        {"apron", flag()},
        {"apronColor", colour()},
        {"coat", colour()},
        {"coatLength", number(0, 2)},
        {"tie", colour()},
        {"scarf", colour()},
        {"belt", colour()},
        {"buttons", colour()},
        {"badge", colour()},
        {"collar", choice({"white", "priest", "sailor"})},
        {"cross", flag()},
        {"stethoscope", flag()},
        {"mask", flag()},
        {"glasses", flag()},
        {"beard", flag()},
        {"moustache", flag()},
        {"hold", held()},
    };
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

namespace {

// Strings are quoted as they are, without JSON escaping. Other numbers go through
// QString::number's default six-digit form, so 0.123456789 shows as 0.123457.
QString shown(const QJsonValue& v) {
    if (v.isString()) return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    if (v.isArray()) return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject()) return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isNull()) return QStringLiteral("null");
    return QString::number(v.toDouble());
}

QString range(double min, double max) {
    return QStringLiteral("from %1 to %2").arg(QString::number(min), QString::number(max));
}

// Why `v` is not a number in t's range, or empty.
QString numberMismatch(const QJsonValue& v, const ValueType& t) {
    // The checks run in order: type, then finite and in range, then whole. A value therefore gets
    // only the first message that applies.
    if (!v.isDouble()) return QStringLiteral("%1 is not a number").arg(shown(v));
    const double d = v.toDouble();
    if (!std::isfinite(d) || d < t.min || d > t.max)
        return QStringLiteral("%1 is out of range (%2)").arg(shown(v), range(t.min, t.max));
    if (t.whole && d != std::floor(d)) return QStringLiteral("%1 is not a whole number").arg(shown(v));
    return {};
}

QString listOfNumbers(const QJsonValue& v, const ValueType& t) {
    if (!v.isArray()) return QStringLiteral("%1 is not a list of numbers").arg(shown(v));
    const QJsonArray a = v.toArray();
    // The length is checked before the elements. After that, the message for the first element
    // that fails is returned, and the rest are not looked at.
    if (t.count && a.size() != t.count)
        return QStringLiteral("%1 has %2 numbers, not %3").arg(shown(v)).arg(a.size()).arg(t.count);
    if (!t.count && a.size() % t.step)
        return QStringLiteral("%1 has %2 numbers, not a multiple of %3").arg(shown(v)).arg(a.size()).arg(t.step);
    for (const QJsonValue& e : a)
        if (const QString why = numberMismatch(e, t); !why.isEmpty()) return why;
    return {};
}

}  // namespace

QString mismatch(const QJsonValue& v, const ValueType& t) {
    using K = ValueType::Kind;
    // Passes if any alternative passes. For example, [10, 20, 30] against object "lonlat" fails
    // both and reads "... is not 2 numbers from -180 to 180 or 4 numbers from -180 to 1000".
    if (!t.either.empty()) {
        for (const ValueType& alt : t.either)
            if (mismatch(v, alt).isEmpty()) return {};
        return QStringLiteral("%1 is not %2").arg(shown(v), describe(t));
    }
    switch (t.kind) {
        case K::Number:
            return numberMismatch(v, t);
        case K::Flag:
            return v.isBool() ? QString() : QStringLiteral("%1 is not true or false").arg(shown(v));
        case K::Colour:
            // Valid means any string QColor accepts, such as a colour name or a #rrggbb form.
            return v.isString() && QColor(v.toString()).isValid() ? QString()
                                                                  : QStringLiteral("%1 is not a colour").arg(shown(v));
        case K::Choice:
            return v.isString() && t.choices.contains(v.toString())
                       ? QString()
                       : QStringLiteral("%1 is not one of %2").arg(shown(v), t.choices.join(QStringLiteral(", ")));
        case K::Text:
            // An empty string is not a text. For "code", "fr" and "ab-cde" pass and "FR" fails.
            if (!v.isString() || v.toString().isEmpty()) return QStringLiteral("%1 is not a text").arg(shown(v));
            if (!t.pattern.isEmpty() &&
                !QRegularExpression(QRegularExpression::anchoredPattern(t.pattern)).match(v.toString()).hasMatch())
                return QStringLiteral("%1 is not %2").arg(shown(v), t.patternMeans);
            return {};
        case K::Box: {
            // toArray() of a non-array is empty. The loop keeps `numbers` false once any element
            // is not a finite number.
            const QJsonArray a = v.toArray();
            bool numbers = v.isArray() && a.size() == 4;
            for (const QJsonValue& e : a) numbers = numbers && e.isDouble() && std::isfinite(e.toDouble());
            if (!numbers) return QStringLiteral("%1 is not a box [left, top, width, height]").arg(shown(v));
            // Only width and height must be non-negative. Left and top may be negative, so [-10,
            // 20, 5, 30] passes and [10, 20, -5, 30] fails.
            if (a[2].toDouble() < 0 || a[3].toDouble() < 0)
                return QStringLiteral("%1 has a negative width or height").arg(shown(v));
            return {};
        }
        case K::Numbers:
            return listOfNumbers(v, t);
        case K::NumberRows:
            if (!v.isArray()) return QStringLiteral("%1 is not a list of lists of numbers").arg(shown(v));
            // Each row is checked as a list of numbers with this type's range, count and step. The
            // first bad row's message is returned.
            for (const QJsonValue& row : v.toArray())
                if (const QString why = listOfNumbers(row, t); !why.isEmpty()) return why;
            return {};
        case K::Texts:
            if (!v.isArray()) return QStringLiteral("%1 is not a list of texts").arg(shown(v));
            for (const QJsonValue& e : v.toArray())
                if (!e.isString() || e.toString().isEmpty()) return QStringLiteral("%1 is not a text").arg(shown(e));
            return {};
        case K::IconList:
            if (!v.isArray()) return QStringLiteral("%1 is not a list of icons").arg(shown(v));
            for (const QJsonValue& e : v.toArray()) {
                // A string gives an empty pair, so each element passes either as a non-empty name
                // or as [name, scale] with a positive scale. For example, ["lamp", 0.5] passes and
                // ["lamp", 0] fails.
                const QJsonArray pair = e.toArray();
                const bool ok =
                    (e.isString() && !e.toString().isEmpty()) ||
                    (pair.size() == 2 && pair[0].isString() && pair[1].isDouble() && pair[1].toDouble() > 0);
                if (!ok) return QStringLiteral("%1 is not an icon name or [name, scale]").arg(shown(e));
            }
            return {};
        case K::ColourMap: {
            if (!v.isObject()) return QStringLiteral("%1 is not an object of colours").arg(shown(v));
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                if (const QString why = mismatch(it.value(), type::colour()); !why.isEmpty())
                    return QStringLiteral("\"%1\": %2").arg(it.key(), why);
            return {};
        }
        case K::ChoiceRows:
            if (!v.isArray()) return QStringLiteral("%1 is not a list of lists").arg(shown(v));
            for (const QJsonValue& row : v.toArray()) {
                // Every row must be a non-empty list whose elements are all among the choices.
                if (!row.isArray() || row.toArray().isEmpty())
                    return QStringLiteral("%1 is not a list").arg(shown(row));
                for (const QJsonValue& e : row.toArray())
                    if (!e.isString() || !t.choices.contains(e.toString()))
                        return QStringLiteral("%1 is not one of %2")
                            .arg(shown(e), t.choices.join(QStringLiteral(", ")));
            }
            return {};
        case K::BoxMap: {
            if (!v.isObject()) return QStringLiteral("%1 is not an object of boxes by item").arg(shown(v));
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                bool number = false;
                // Keys must parse as integers: "3" passes, and "a" is reported as not an item
                // number.
                it.key().toInt(&number);
                if (!number) return QStringLiteral("\"%1\" is not an item number").arg(it.key());
                if (const QString why = mismatch(it.value(), type::box()); !why.isEmpty())
                    return QStringLiteral("\"%1\": %2").arg(it.key(), why);
            }
            return {};
        }
        case K::Items: {
            static const QRegularExpression span(QStringLiteral("^[0-9]+-[0-9]+$"));
            // An item is a non-negative whole number. A single item passes alone. Otherwise a
            // non-empty list may mix items and "from-to" strings, such as [1, "4-7"]. A bare "4-7"
            // fails because it is not a list.
            const auto item = [](const QJsonValue& e) {
                return e.isDouble() && e.toDouble() >= 0 && e.toDouble() == std::floor(e.toDouble());
            };
            if (item(v)) return {};
            if (!v.isArray() || v.toArray().isEmpty())
                return QStringLiteral("%1 is not an item number or a list of them").arg(shown(v));
            for (const QJsonValue& e : v.toArray())
                if (!item(e) && !(e.isString() && span.match(e.toString()).hasMatch()))
                    return QStringLiteral("%1 is not an item number or a range \"from-to\"").arg(shown(e));
            return {};
        }
        // Only the outer form is checked here. Checker goes into drawings, held things and places
        // afterwards.
        case K::Drawings:
            return v.isObject() || v.isArray() ? QString()
                                               : QStringLiteral("%1 is not a drawing or a list of them").arg(shown(v));
        case K::Held:
            return (v.isString() && !v.toString().isEmpty()) || v.isObject()
                       ? QString()
                       : QStringLiteral("%1 is not an icon name or a thing to hold").arg(shown(v));
        case K::Marks:
            return v.isArray() ? QString() : QStringLiteral("%1 is not a list of places").arg(shown(v));
        case K::Entries:
            // Entries pass at any value. Their contents are checked by Checker against each
            // section's schema.
            return {};
    }
    // Reached only if the kind holds a value outside the enumerators.
    return {};
}

QString describe(const ValueType& t) {
    using K = ValueType::Kind;
    // Alternatives are joined with " or ". Together with mismatch's message, this gives texts such
    // as "2 numbers from -180 to 180 or 4 numbers from -180 to 1000".
    if (!t.either.empty()) {
        QStringList parts;
        for (const ValueType& alt : t.either) parts << describe(alt);
        return parts.join(QStringLiteral(" or "));
    }
    switch (t.kind) {
        case K::Number:
            return QStringLiteral("a %1 %2").arg(t.whole ? QStringLiteral("whole number") : QStringLiteral("number"),
                                                 range(t.min, t.max));
        case K::Flag:
            return QStringLiteral("true or false");
        case K::Colour:
            return QStringLiteral("a colour");
        case K::Choice:
            return QStringLiteral("one of ") + t.choices.join(QStringLiteral(", "));
        case K::Text:
            return t.pattern.isEmpty() ? QStringLiteral("a text") : t.patternMeans;
        case K::Box:
            return QStringLiteral("a box [left, top, width, height]");
        case K::Numbers:
            // With a fixed count the text leads with it, as in "4 numbers from -180 to 180".
            // Otherwise only the range is given.
            return t.count ? QStringLiteral("%1 numbers %2").arg(t.count).arg(range(t.min, t.max))
                           : QStringLiteral("numbers %1").arg(range(t.min, t.max));
        case K::NumberRows:
            return QStringLiteral("lists of numbers %1").arg(range(t.min, t.max));
        case K::Texts:
            return QStringLiteral("a list of texts");
        case K::IconList:
            return QStringLiteral("a list of icons");
        case K::ColourMap:
            return QStringLiteral("colours by name");
        case K::ChoiceRows:
            return QStringLiteral("lists of ") + t.choices.join(QStringLiteral(", "));
        case K::BoxMap:
            return QStringLiteral("boxes by item");
        case K::Items:
            return QStringLiteral("items");
        case K::Drawings:
            return QStringLiteral("drawings");
        case K::Held:
            return QStringLiteral("an icon or a thing to hold");
        case K::Marks:
            return QStringLiteral("places [lon, lat] with their text");
        case K::Entries:
            return QStringLiteral("entries");
    }
    return {};
}

}  // namespace scene
