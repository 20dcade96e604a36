// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneVersion.h"

#include <QJsonArray>

#include <cmath>

namespace scene {

namespace {

using Move = double (*)(double value, double by);

// Adds the offset, so a pixel counted from the box's corner becomes a page pixel: left 10 in a box
// at (200, 50) becomes 210.
double plus(double value, double by) { return value + by; }

// Even positions are x and odd ones y: [1, 2, 3, 4] moved by (10, 20) gives [11, 22, 13, 24].
QJsonArray movePairs(const QJsonArray& xy, QPointF by, Move move) {
    QJsonArray out;
    for (int i = 0; i < xy.size(); ++i) out.append(move(xy[i].toDouble(), i % 2 ? by.y() : by.x()));
    return out;
}

// Only left and top move, while width and height stay; a list not of four entries is kept as it
// is.
QJsonArray moveBox(const QJsonArray& box, QPointF by, Move move) {
    QJsonArray out = box;
    if (box.size() == 4) {
        out[0] = move(box[0].toDouble(), by.x());
        out[1] = move(box[1].toDouble(), by.y());
    }
    return out;
}

QJsonObject moveOne(QJsonObject op, QPointF by, Move move) {
    for (const char* key : {"box", "clip"})
        if (op.contains(QLatin1String(key)))
            op.insert(QLatin1String(key), moveBox(op.value(QLatin1String(key)).toArray(), by, move));
    // Points marked "relative" are left unmoved, and other keys such as "at" are never touched.
    if (op.contains(QStringLiteral("points")) && !op.value(QStringLiteral("relative")).toBool(false))
        op.insert(QStringLiteral("points"), movePairs(op.value(QStringLiteral("points")).toArray(), by, move));
    return op;
}

QJsonValue moveAll(const QJsonValue& drawings, QPointF by, Move move) {
    if (!drawings.isArray()) return moveOne(drawings.toObject(), by, move);
    QJsonArray out;
    for (const QJsonValue& v : drawings.toArray()) out.append(moveOne(v.toObject(), by, move));
    return out;
}

}  // namespace

// A file without a version reads as 1.
int versionOf(const QJsonObject& root) { return root.value(QStringLiteral("version")).toInt(1); }

QJsonValue toPage(const QJsonValue& drawings, QPointF origin) { return moveAll(drawings, origin, plus); }

}  // namespace scene
