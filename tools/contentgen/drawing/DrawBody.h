// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every drawn person shares, however it is posed: the clothes worn over the shirt (a
// uniform's apron, coat, tie, collar, buttons, stripes, badge), the hat or helmet on the head,
// and the things held in the hands (an icon or a drawing, sized to the person, gripped by the
// hand). The two ways of building a body (a front or back view with arms placed by name, in
// DrawPeople.cpp, and a jointed figure for walking, running, riding ... in DrawPoses.cpp) both
// dress and equip their person through these functions, so a cook looks the same whether he
// stands at the stove or walks to the table.
//
// Options read from the person's drawing:
//   "hat": toque, cap, police, pilot, hardhat, miner (helmet with a lamp), fire, army, sailor,
//          beret, nurse, pillbox, surgical, straw, and for sport swim (cap and goggles), fencing
//          (the mesh mask), jockey (the quartered skull cap), cycling (the racing helmet);
//          "hatColor" changes its colour
//   "apron" (true) with "apronColor"; "coat" (a colour: an open coat over the shirt, "coatLength")
//   "tie", "scarf", "belt", "buttons", "badge", "stripes" (each a colour), "collar" (white, priest,
//   sailor), "cross" (true: a red cross on the chest), "stethoscope" and "mask" (true)
//   "hold": an icon name for the right hand, or {"right": ..., "left": ...}, each an icon name or
//          {"icon" or "shape" ..., "size" (of the person's height, 0.3), "aspect" (width over
//          height, 1), "grip" [fx, fy] (the point of the thing in the hand), "angle", "flip",
//          "mirror" (flipped when in the left hand), "color" (one-colour icons), "grasp" (false:
//          the hand is not drawn over it)}
#include <QColor>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <vector>

#include "drawing/ShapeRegistry.h"

struct DrawContext;
class QPainter;

namespace body {

// Where a posed person's parts lie, in the painter's current units.
struct Anchors {
    QRectF head;        // the head's circle
    QRectF torso;       // the body from shoulders to hips
    QPointF hands[2];   // the screen-left and screen-right hands (near and far hand in a side view)
    double height = 1;  // the standing person's height
    double px = 1;      // one page pixel
    double handRadius = 1;
    bool back = false;     // seen from behind
    bool side = false;     // seen from the side, facing +x
    double faceShift = 0;  // how far a turned head's face has moved sideways (pixels, + right)
};

// The options above, which every person drawing takes, with their types.
std::vector<draw::Key> optionKeys();
// The hats a person may wear.
QStringList hatNames();

// Clothes over the shirt: drawn after the body, before the head and the arms in front.
void dressBody(DrawContext& ctx, const QJsonObject& op, const Anchors& a);
// Glasses, beard and moustache ("glasses", "beard", "moustache" true), the beard and moustache
// in the hair's colour: drawn on the face, before any hat.
void dressFace(DrawContext& ctx, const QJsonObject& op, const Anchors& a, const QColor& hair);
// The eyes and mouth of a face seen from the front, its middle at fx (a head turned by "turn" -1
// or 1 has its face off the head's middle, its eyes closer together and looking that way):
// "look" (left, right, up, down, upLeft, upRight, downLeft, downRight) turns the eyes, "mouth"
// smile (the default), laugh (the eyes shut unless they look somewhere) or open. px is one page
// pixel in the painter's units.
void face(QPainter& p, const QJsonObject& op, const QRectF& headBox, double fx, int turn, double px);
// The hat, helmet or mask: drawn after the head.
void dressHead(DrawContext& ctx, const QJsonObject& op, const Anchors& a);
// What the hands hold, with the hand over its grip: drawn last.
void holdThings(DrawContext& ctx, const QJsonObject& op, const Anchors& a, const QColor& skin);

}  // namespace body
