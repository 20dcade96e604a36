// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open water drawn by code: the crests of waves on a sea seen from the land.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "waves": "rows" rows (3) of small wave crests over the box, staggered from row to row and
// smaller towards the top (the horizon); each crest a short wavy stroke in "color" (a pale
// foam) about "size" pixels wide (a tenth of the box's width at most) in the nearest row.
void waves(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
