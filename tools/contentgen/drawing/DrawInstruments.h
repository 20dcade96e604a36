// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Musical instruments drawn where the icon sets only have them as outlines: a tambourine (a
// wooden hoop with a stretched skin and pairs of brass jingles in slots round the rim) and
// bagpipes (a tartan bag under the arm, three drones standing up from it with ivory rings, the
// blowpipe to the mouth and the chanter hanging below with its finger holes).
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "instrument": "kind" tambourine or bagpipes; "color" the hoop's wood or the bag's tartan. Drawn
// on a 100 x 100 grid fitted into the box keeping its shape, centred in it, standing on its bottom.
void instrument(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
