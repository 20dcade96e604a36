// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a scene that look at what it draws, pixel by pixel, before its pictures are written:
//  - a hotspot lies on its object: most of the hotspot lies within what shows of the object on
//    the page (not beside it on the background, nor on what hides part of it), so that a click
//    on the hotspot is a click on the thing.
// Each check returns its faults, each naming the file, the object, the item and what is wrong.
#include <QImage>
#include <QStringList>

#include <vector>

#include "drawing/DrawShapes.h"
#include "scene/SceneFile.h"

namespace picturechecks {

// The least share of a hotspot that must lie on what shows of its object.
constexpr double LeastOnObject = 0.5;

// Which object shows at each pixel of the page at its own size (the last drawn there), or -1
// where only the page's own drawings show.
struct Owners {
    std::vector<int> of;  // row by row
};
Owners owners(const scene::Scene& s, DrawContext& ctx);
// The bounds of what shows of the object at `index`; empty when nothing does.
QRect shownBounds(const Owners& owners, int index);
// The share of `hotspot` that lies within `shown`.
double hotspotOnObject(const QRectF& hotspot, const QRect& shown);

// Hotspots that lie mostly off their objects. Objects that only mark an area of the page ("area")
// and the countries of a map are left out.
QStringList hotspotsOffTheirObjects(const scene::Scene& s, DrawContext& ctx);

}  // namespace picturechecks
