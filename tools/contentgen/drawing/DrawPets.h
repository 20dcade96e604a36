// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Homes of pets drawn by code: a bird cage or a wire cage, a glass tank (water or sand), a
// rabbit hutch on legs and a dog's kennel. A cage or hutch with "front" true draws only its bars
// or wire, to lay over the animal inside (with "opacity").
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// "cage": "kind" bird (a dome on a tray) or box (a wire top on a plastic tray); "line" the wire,
// "fill" the tray.
void cage(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "tank": "kind" water (an aquarium) or sand (a vivarium with a branch and a stone).
void tank(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "hutch": a wooden hutch on legs, a closed sleeping box on the left and a wire run on the right.
void hutch(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "kennel": a dog's wooden house with a pitched roof and an arched door.
void kennel(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
