#pragma once
// Whole animals where the icon sets have only a face: a four-legged body (legs, tail) drawn by
// code with the face icon as its head, and a walrus and a pelican drawn from simple shapes. All
// face left; "flip" turns them to face right.
#include <QJsonObject>
#include <QRectF>

#include "DrawShapes.h"

namespace draw {
// "beast": "kind" walrus, pelican, or (default) a four-legged body carrying the icon "face"
// as its head; "fill" the body, "legs" their colour, "tail" short, long, bushy or tuft, "tip"
// the tail's tip, "belly" a patch under the body, "band" a patch over the shoulders.
void beast(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
