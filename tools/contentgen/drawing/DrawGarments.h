// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clothes drawn flat, as they lie on a shelf or hang in a shop, for the garments the icon sets do
// not draw as such: a knitted jumper (crew neck, ribbed cuffs and hem, cable stitches), tights
// (two legs with feet joined at a ribbed waistband), a long plain nightdress, a dressing gown
// (wrapped, with a shawl collar and a tied belt), a blouse (puffed sleeves, round collar, bow, a
// frill below the waist). And the hanger they hang from: its hook over the rail, its bar inside
// the garment's shoulders.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "garment": "kind" jumper, tights, nightdress, dressingGown or blouse; "color" (the cloth), "trim" (the
// ribs, collar and belt). Each is drawn on a grid of its own, fitted into the box keeping its
// shape, centred across it, its top (the shoulders or the waistband) on the box's top.
void garment(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "hanger": the hook's top on the box's top (on the rail), the bar along the box's bottom as wide
// as the box (inside the shoulders: drawn before the garment, which covers it). "clips" true: a
// straight bar with two clips hanging from it, for trousers and skirts held by the waistband.
void hanger(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
