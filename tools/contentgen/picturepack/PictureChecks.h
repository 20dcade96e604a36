// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a scene that look at what it draws, pixel by pixel, before its pictures are written:
//  - a hotspot lies on its object: most of the hotspot lies within what shows of the object on
//    the page (not beside it on the background, nor on what hides part of it), so that a click
//    on the hotspot is a click on the thing.
//  - lettering is legible: the words of signs, labels and vehicles stand out from what lies
//    behind them (a contrast of at least 4.5 : 1, as for text on screens), fit the box they are
//    written in and are not hidden by what is drawn over them later (a wheel over a van's name).
// Each check returns its faults, each naming the file, the object, the item and what is wrong.
#include <QImage>
#include <QStringList>

#include <vector>

#include "drawing/DrawShapes.h"
#include "drawing/Lettering.h"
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

// The least contrast of lettering against what lies behind it.
constexpr double LeastContrast = 4.5;

// The contrast of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the
// lighter over the darker, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// The most of a lettering's ink that later drawings may cover.
constexpr double MostHidden = 0.05;

// Lettering (what a Recorder heard while `picture` was drawn) that is too faint against what lay
// behind it, does not fit its box or is partly hidden by what was drawn over it afterwards.
// `where` names the picture ("Shops.json: the page").
QStringList illegibleLettering(const QImage& picture, const std::vector<lettering::Lettering>& letters,
                               const QString& where);

}  // namespace picturechecks
