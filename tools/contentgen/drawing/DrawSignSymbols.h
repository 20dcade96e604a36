// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symbols of French road signs that no icon set draws as the signs do, drawn by code inside
// a sign (the "symbol" of a "sign" drawing, DrawShapes.cpp): "bends" a double bend, "rocks" rocks
// falling from a cliff, "deer" a deer leaping, "children" two children walking hand in hand,
// "lights" traffic lights in their colours, "deadend" a road stopped by a red bar, "narrows" a
// road narrowing on both sides, "crossroads" the black cross of a crossroads with priority to the
// right, "levelcrossing" the gate of a level crossing with barriers, "roundabout" three arrows
// turning round a circle, "width" and "height" the two arrowheads pointing at each other
// with the limit between them ("text", 2 m and 3,5 m unless given).
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace draw {
// The names signSymbol() draws.
bool isSignSymbol(const QString& name);
// Every symbol's name.
QStringList signSymbols();
// Draws the symbol `name` in `inner` (the part of the sign a symbol fills), in `ink`.
void signSymbol(QPainter& p, const QString& name, const QRectF& inner, const QColor& ink, const QString& text);
}  // namespace draw
