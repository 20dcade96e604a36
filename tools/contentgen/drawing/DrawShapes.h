// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything drawn by code: room and house structure, people, clock faces, weather, road signs,
// cards, calendar pages, shop fronts, maps and flags. Each drawing is a JSON object whose
// "shape" names it; its "box" (pixels) defaults to the box of the object that holds it.
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>

#include <optional>

#include "drawing/MapAtlas.h"

class QPainter;
class IconLibrary;

struct DrawContext {
    QPainter& painter;
    IconLibrary& icons;
    const MapAtlas& atlas;
    std::optional<MapProjection> projection;  // the scene's map, if it has one
    QString flagFolder;                       // flag-icons/flags/4x3
};

namespace draw {
// Draws one drawing in `box`; throws SceneError (via the caller's message) on an unknown shape.
// The drawings and the keys each takes are in ShapeRegistry.h.
void shape(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// Draws one drawing or a list of them (a scene's "draw" or "over"), each in its own box or in
// `box`.
void shapes(DrawContext& ctx, const QJsonValue& ops, const QRectF& box);
}  // namespace draw
