// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person's head and shoulders, large enough to show what a sentence says about a face: the
// hair (short, long and straight, curly, or bald), glasses, a beard, a moustache.
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// "portrait": "hairStyle" short (default), long, curly or bald; "hair", "skin", "shirt" colours;
// flags "glasses", "beard", "moustache". Drawn on a grid of 200 x 220 units scaled alike both
// ways, centred in its box with the shoulders on the box's bottom.
void portrait(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
