// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each key of a scene file holds: a number in a range, a colour, one of a named set, a box,
// a list, the items of an object, drawings... A scene whose value is of the wrong type, not one of
// its set or out of its range stops the build naming the file, the place and the key, instead of
// being drawn with a default in its place.
//
// A key means one thing whatever holds it: "fill" is a colour, "lineWidth" a width in pixels,
// "count" how many. The types of the keys every drawing shares are in commonType(); a drawing
// gives its own type only for what differs from one drawing to the next ("kind", "pose", "view").
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace scene {

struct ValueType {
    enum class Kind {
        Number,      // min..max, `whole` for a whole number
        Flag,        // true or false
        Colour,      // "#rrggbb" or a colour name
        Choice,      // one of `choices`
        Text,        // any text that is not empty, or one matching `pattern`
        Box,         // [left, top, width, height], width and height not negative
        Numbers,     // a list of numbers in min..max: `count` of them, or any multiple of `step`
        NumberRows,  // a list of lists of numbers in min..max (joint angles)
        Texts,       // a list of texts
        IconList,    // a list of icon names, each alone or as [name, scale]
        ColourMap,   // an object of colours by name
        ChoiceRows,  // a list of lists of `choices` (a cupboard's cells)
        BoxMap,      // an object of boxes by item number
        Items,       // an item number, or a list of numbers and "from-to" ranges
        Drawings,    // one drawing or a list of them
        Held,        // what a person holds: an icon name, a thing, or {"left", "right"}
        Marks,       // a list of {"lonlat": [lon, lat], "text"} places on a map
        Entries,     // checked by the walker itself (objects, sentences, pictures ...)
    };
    Kind kind = Kind::Text;
    double min = 0, max = 0;
    bool whole = false;
    int count = 0, step = 1;
    QStringList choices;
    QString pattern, patternMeans;  // Text: a regular expression and what it stands for
    std::vector<ValueType> either;  // when not empty: a value of any one of these
};

using Schema = std::map<QString, ValueType>;

namespace type {
ValueType number(double min, double max);
ValueType whole(int min, int max);
ValueType flag();
ValueType colour();
ValueType choice(QStringList choices);
ValueType text();
ValueType matching(const QString& pattern, const QString& means);
ValueType box();
ValueType numbers(double min, double max, int count = 0, int step = 1);
ValueType numberRows(double min, double max);
ValueType texts();
ValueType iconList();
ValueType colourMap();
ValueType choiceRows(QStringList choices);
ValueType boxMap();
ValueType items();
ValueType drawings();
ValueType held();
ValueType marks();
ValueType entries();
ValueType either(std::vector<ValueType> alternatives);
}  // namespace type

// The type a key has in every drawing that takes it, or null for a key each drawing types itself.
const ValueType* commonType(const QString& key);

// Why `value` is not of type `t` ("\"#12\" is not a colour"), or an empty string. Drawings, held
// things and marks are only checked for their outer form here: their own keys are the walker's.
QString mismatch(const QJsonValue& value, const ValueType& t);

// "a number from 0 to 1", "one of left, center, right" ... for messages and --list-shapes.
QString describe(const ValueType& t);

}  // namespace scene
