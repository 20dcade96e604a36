// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A house's garden and outside drawn by code, in the flat colours of the icon sets: a tree and a
// bush (their shape follows their box, so a tall narrow box gives a tall thin tree and a low wide
// one a small wide bush), a clipped hedge, a wooden garden shed, a picket fence and its gate, a
// balcony's railing, a garden parasol and a television aerial. Each stands on its box's bottom.
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// "tree": a trunk and a leafy crown filling the box; "fill" the leaves, "trunk" the bark.
void tree(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "bush": a low rounded clump of leaves on the ground, no trunk; "fill" the leaves.
void bush(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "hedge": a clipped hedge, a leafy band with a bumpy top; "fill" the leaves.
void hedge(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "shed": a wooden garden shed of planks with a pitched roof, a plank door and a small window
// (on the door's right; "flip" puts it on the left); "fill" the wood, "roof" the roof.
void shed(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "fence": a picket fence, pointed pickets on two rails; "fill" the wood.
void fence(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "gate": a garden gate of pickets in a frame with a diagonal brace and hinges on the left
// ("flip": on the right); "fill" the paint, white unless given.
void gate(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "railing": a balcony, its floor slab along the bottom and a railing of bars under a hand rail;
// "fill" the metal, "slab" the floor.
void railing(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "parasol": a striped garden parasol on its pole; "fill" the cloth, the stripes white.
void parasol(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "aerial": a television aerial, a mast with cross bars of rods.
void aerial(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
