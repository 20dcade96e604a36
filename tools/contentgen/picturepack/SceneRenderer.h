// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a scene: its background drawings, then each object (an icon or drawings) in order.
#include <QImage>
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"
#include "scene/SceneFile.h"

namespace scene {

// The page picture at `scale` (1: 934 x 667 pixels).
QImage renderPage(const Scene& s, DrawContext& ctx, double scale);
// Draws one object of the scene.
void drawObject(DrawContext& ctx, const Object& o);
// Draws a free-standing picture described by `entry` ("background", "draw", "icons") of the given
// size, for sentence pictures and other small pictures.
QImage renderPicture(const QJsonObject& entry, DrawContext& ctx, QSize size, const QString& where);

}  // namespace scene
