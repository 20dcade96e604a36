// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The market stall: fruit and vegetables that no icon shows as themselves (peaches, raspberries,
// plums, grapefruit, cauliflower, cabbage, beetroot, celery, leeks, green beans, lettuce, button
// mushrooms), the wooden crates they are sold from and the striped awning over the stall.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "produce": one fruit or vegetable named by "kind", filling its box.
void produce(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "crate": a wooden market crate; "part" back draws its dark inside, front its slats, to lay
// over what is heaped in it (both when no part is given).
void crate(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "awning": a striped, scalloped shop awning ("fill" and "stripes" colours, "count" stripes).
void awning(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
