// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The versions of the scene format. The builder reads the current one only.
//   1: every coordinate of a drawing is a page pixel, wherever the drawing stands.
//   2: the drawings of an object ("draw", "over") are placed from the top-left of the object's
//      box: their "box", "points" (unless "relative") and "clip" are pixels from that corner,
//      so moving the object moves everything drawn with it. "at" stays fractions of the box.
//      Page drawings, extra pictures and sentence pictures keep their own coordinates, and an
//      object's "hotspot" and "parts" stay page pixels.
// A file without "version" is of version 1.
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>

namespace scene {

constexpr int CurrentVersion = 2;

int versionOf(const QJsonObject& root);
// "draw" or "over" of an object (one drawing or a list), its coordinates taken from the object's
// box at `origin` to page pixels.
QJsonValue toPage(const QJsonValue& drawings, QPointF origin);

}  // namespace scene
