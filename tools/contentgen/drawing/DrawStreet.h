// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Things of a town street drawn by code, in the flat colours of the icon sets: vehicles seen
// from the side, a pram, a swing frame, a flight of steps, a street lamp, traffic lights and a
// block of flats.
// Each is fitted to its box; where wheels are drawn, their places are fixed fractions of the box
// (listed with each drawing) so that a scene can put hotspots on them.
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// "vehicle": "kind" car, van, ambulance, fire, lorry or caravan, facing left ("flip" faces it
// right); "fill" the body colour, "cab" the lorry's cab, "text" words on the side.
// Wheel centres (fraction of the width from the front; radius a fraction of the height, the
// wheel touching the bottom): car 0.2, 0.8 (r 0.2); van and ambulance 0.17, 0.8 (r 0.17);
// fire 0.15, 0.8 (r 0.16); lorry 0.1, 0.22, 0.76, 0.88 (r 0.13); caravan 0.62 (r 0.15).
void vehicle(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "pram": pushed from the left (flip: from the right); wheels at 0.28 and 0.8 of the width
// (r 0.17 of the height) and a far wheel at 0.56 (r 0.14, 0.05 above the bottom).
void pram(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "swings": an A-frame with "count" swings (2); "fill" the frame's colour.
void swings(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "steps": "count" steps rising to the right (flip: to the left); "fill" the stone.
void steps(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "streetlamp": a post with its lantern on an arm to the right (flip: to the left).
void streetLamp(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "trafficlight": the lamp housing filling its box, red above amber above green, only the lamp
// "lit" (red, amber or green; red unless given) shining, the other two dark.
void trafficLight(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "flats": a block of flats, "rows" x "cols" windows with balconies, an entrance in the middle.
void flats(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
