// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child in swimming trunks drawn large enough to name the parts of the body: seen from the
// front with one arm raised (the armpit beneath it), the other bent at the elbow with an open
// hand (a thumb apart from four fingers), knees, ankles and feet turned out so that each heel
// and the toes show; or seen from behind (the back, the heels).
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// "body": "view" front (default) or back; colours "skin", "hair", "trunks". The figure keeps
// its proportions: it is as tall as its box allows, its feet on the box's bottom, centred.
// Drawn on a grid of 340 x 640 units scaled alike both ways (a box of that shape is filled).
void bodyChart(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
