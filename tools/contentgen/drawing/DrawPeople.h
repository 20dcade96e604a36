// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// People who do something: a whole person standing, sitting on a chair or on the floor, or
// lying, seen from the front or from behind, each arm placed on its own (down, out, up,
// reaching, pointing, holding something in front), looking one way, smiling or laughing.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "person": stands on the bottom of its box, its height set by the box's height. Walking,
// running and the other jointed poses, and side views, are drawn by `posed`; clothes, hats and
// what the hands hold by DrawBody.h.
void person(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "figure": the same person under its older name and options ("bald": true).
void figure(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
