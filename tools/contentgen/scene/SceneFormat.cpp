// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneFormat.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace scene {

namespace {

// A key's rank: the keys that name a thing first, then numbers, then words.
int rank(const QString& key) {
    // Keys listed in `first` rank by their place in it (0 to 3); any key that parses as a whole
    // number ranks just after them, and every other key after that. For example, "name" gives 3,
    // "12" gives 4 and "box" gives 5.
    static const QStringList first = {QStringLiteral("version"), QStringLiteral("shape"), QStringLiteral("item"),
                                      QStringLiteral("name")};
    const int at = int(first.indexOf(key));
    if (at >= 0) return at;
    bool number = false;
    key.toLongLong(&number);
    return number ? int(first.size()) : int(first.size()) + 1;
}

// A scalar as JSON text, written by Qt (strings escaped, numbers in their shortest form).
QString scalarText(const QJsonValue& v) {
    // QJsonDocument holds only an array or an object, so the scalar is wrapped in a one-element
    // array and the brackets are cut off. For example, the string a becomes ["a"] and then "a",
    // with its quotes and escapes kept.
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString keyText(const QString& key) { return scalarText(QJsonValue(key)) + QStringLiteral(": "); }

bool allNumbers(const QJsonArray& a) {
    return std::all_of(a.begin(), a.end(), [](const QJsonValue& v) { return v.isDouble(); });
}

// Objects use the same canonical key order here as in the multi-line form, so a value keeps its
// key order whether or not it fits on one line.
QString oneLine(const QJsonValue& v) {
    if (v.isArray()) {
        QStringList parts;
        for (const QJsonValue& e : v.toArray()) parts << oneLine(e);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        QStringList parts;
        for (const QString& k : canonicalKeyOrder(o)) parts << keyText(k) + oneLine(o.value(k));
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return scalarText(v);
}

// Writes `v` whose line starts with `indent` spaces and `lead` (its key, if any); `tail` is what
// follows it on its last line (a comma or nothing).
void write(QString& out, const QJsonValue& v, int indent, const QString& lead, const QString& tail, bool forceOpen) {
    const QString pad(indent, QLatin1Char(' '));
    const QString flat = oneLine(v);
    const bool container = v.isArray() || v.isObject();
    const bool empty = (v.isArray() && v.toArray().isEmpty()) || (v.isObject() && v.toObject().isEmpty());
    // The width counts the whole line. For example, indent 4, lead "box": (7 characters), [1, 2,
    // 3, 4] (12) and a comma (1) make 24, which fits.
    const bool fits = indent + lead.size() + flat.size() + tail.size() <= FormatColumns;
    // Scalars and empty containers are always written flat. Only the root is forced open. A list
    // made only of numbers stays on one line even past the column limit.
    if (!container || empty || (!forceOpen && (fits || (v.isArray() && allNumbers(v.toArray()))))) {
        out += pad + lead + flat + tail + QLatin1Char('\n');
        return;
    }
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        out += pad + lead + QStringLiteral("[\n");
        // Children are indented two more spaces and are never forced open. Every element but the
        // last carries the comma.
        for (int i = 0; i < a.size(); ++i)
            write(out, a[i], indent + 2, QString(), i + 1 < a.size() ? QStringLiteral(",") : QString(), false);
        out += pad + QLatin1Char(']') + tail + QLatin1Char('\n');
        return;
    }
    const QJsonObject o = v.toObject();
    const QStringList keys = canonicalKeyOrder(o);
    out += pad + lead + QStringLiteral("{\n");
    for (int i = 0; i < keys.size(); ++i)
        write(out, o.value(keys[i]), indent + 2, keyText(keys[i]),
              i + 1 < keys.size() ? QStringLiteral(",") : QString(), false);
    out += pad + QLatin1Char('}') + tail + QLatin1Char('\n');
}

}  // namespace

QStringList canonicalKeyOrder(const QJsonObject& o) {
    QStringList keys = o.keys();
    // Within one rank, two numeric keys go by value and all other ties go by string order. So "9"
    // comes before "10", though "10" < "9" as text, and "01" comes before "1" because their values
    // are equal.
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        bool na = false, nb = false;
        const qlonglong ia = a.toLongLong(&na), ib = b.toLongLong(&nb);
        if (na && nb && ia != ib) return ia < ib;
        return a < b;
    });
    return keys;
}

QByteArray canonicalText(const QJsonObject& root) {
    QString out;
    // The root is always opened over several lines unless it is empty. Each line that write adds
    // ends in a newline, so the text ends with one too.
    write(out, root, 0, QString(), QString(), true);
    return out.toUtf8();
}

}  // namespace scene
