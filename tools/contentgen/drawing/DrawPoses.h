// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person in a pose: walking, climbing, pointing, writing at a desk, falling, riding, crawling,
// holding something, stepping up, stretching. Drawn as a jointed figure of rounded limbs, seen
// from the front, the back or the side, fitted into its box with the feet at the bottom.
#include <QJsonObject>
#include <QRectF>

#include "drawing/DrawShapes.h"

namespace draw {
// The drawing "pose": "pose" names the pose (stand, walk, run, point, write, sit, climb, hold,
// fall, ride, crawl, step, stretch, wave, carry; for sport climbWall, climbOver, swim, lunge,
// cycle, jockey), "flip" mirrors it; colours as for "figure"
// (skin, hair, hairStyle, shirt, legs, shoes, skirt); the face's "look" and "mouth" as for
// "person" (in profile the eye looks up or down); "rotate" turns the whole figure (degrees);
// "arms"/"legPose" change the preset's angles; "clip" (a page box) and "only" ("body" or "arms") let
// a person sit behind a desk with the arms on it. A ballet dancer: "tutu" (a colour) spreads a
// stiff net skirt level round the hips, "pointe" stretches each foot down along its shin.
void posed(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// The poses of the jointed figure.
QStringList jointedPoses();
}  // namespace draw
