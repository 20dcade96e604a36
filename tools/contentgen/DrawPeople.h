#pragma once
// People who do something: a whole person standing, sitting on a chair or on the floor, or
// lying, seen from the front or from behind, each arm placed on its own (down, out, up,
// reaching, pointing, holding something in front), looking one way, smiling or laughing.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "person": stands on the bottom of its box, its height set by the box's height, for its "pose"
// (stand, sit, sitSide, floor, crossLegged, lie; "headRight" turns a lying one); "view" back;
// "armLeft"/"armRight" (or "arms") down, low, out, point, reach, up, hold, chest or an angle;
// "finger" left or right (points with that hand); "look" left, right, up, down, upLeft ...;
// "mouth" smile, laugh, open; "facing"; "hair", "hairStyle" (short, long, bun, pigtails, bald),
// "skin", "shirt", "legs", "shoes", "skirt", "apron" ("apronColor"), "glasses", "beard",
// "moustache".
void person(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
