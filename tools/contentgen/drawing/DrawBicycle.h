// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A racing bicycle seen from the side, for a cyclist to ride: two thin wheels with spokes, a
// diamond frame, a narrow saddle, dropped handlebars and the cranks with their pedals, one pedal
// down in front and the other up behind, where a pedalling rider's feet are.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "bicycle": facing right ("flip" faces it left), "fill" the frame's colour. Drawn on a 100 x 60
// grid fitted into the box keeping its shape, centred in it, the wheels on the box's bottom. On
// that grid the saddle's top is at (38, 14), the bars' tops at (82, 18) and the pedals at
// (50, 51) and (40, 37): a jointed figure in the pose "cycle" given the box [29, -13, 56, 67] of
// that grid sits on the saddle, its hands on the bars and its feet on the pedals.
void bicycle(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
