// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Furniture drawn by code, seen from the front, filling its box: sofas and armchairs, cupboards
// and chests made of doors, drawers and open shelves, tables and chairs.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "sofa": back, seat cushions, arms and feet; one seat ("seats": 1) makes an armchair.
void sofa(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "cabinet": a top board ("thickness" pixels), a body divided into "cellRows" (each a list of
// cells, left to right) or "cellColumns" (each a list of cells, top to bottom) of "door",
// "doorLeft", "doorRight", "drawer", "shelf", "glass" or "panel", and a "plinth" or, with
// "onLegs", legs.
void cabinet(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "table": a top (with a "cloth" hanging down if given) on two legs, seen from the front.
void furnitureTable(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "chair": a chair seen from the front ("view": "front") or from the side, "facing" left or right.
void chair(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
