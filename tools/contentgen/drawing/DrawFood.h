// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dishes and drinks as served at a restaurant table, drawn by code where no icon shows the thing
// itself: each stands on the bottom of its box, on its plate, in its bowl, glass, bottle, pot,
// box or packet.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "dish": the served dish or drink named by "kind".
void dish(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// The kinds "dish" knows, for the scene-file notes and the checks.
}  // namespace draw
