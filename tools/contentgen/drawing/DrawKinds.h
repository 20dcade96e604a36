// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawings of many kinds share (a dish, a fruit or vegetable): flat filled shapes without
// outlines, like the icon sets' drawings, and one drawing name whose "kind" picks a painter from
// a table, "flip" mirroring it.
#include <QJsonObject>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "drawing/DrawOps.h"
#include "scene/SceneFile.h"

namespace drawkinds {

using Painter = std::function<void(QPainter&, const drawop::Frame&)>;
using Table = std::map<QString, Painter>;

inline void brush(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// The kinds a table draws, for the drawing's "kind" in the scene files' schema.
inline QStringList kindNames(const Table& table) {
    QStringList names;
    for (const auto& [name, painter] : table) names << name;
    return names;
}

// Paints the drawing's "kind" from the table; a kind the table lacks stops the build
// ("unknown <what> "<kind>"").
inline void paint(const Table& table, const char* what, QPainter& p, const QJsonObject& op, const QRectF& box) {
    const QString kind = drawop::str(op, "kind");
    const auto it = table.find(kind);
    if (it == table.end()) throw SceneError(QStringLiteral("unknown %1 \"%2\"").arg(QLatin1String(what), kind));
    it->second(p, drawop::Frame{box, drawop::flag(op, "flip")});
}

}  // namespace drawkinds
