// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole Earth drawn small from the map atlas, for sentences about the world as a whole: a
// globe (the Earth seen from space, north at the top) and a flat map of the whole world, each
// with one continent in a colour of its own and chosen parallels (the equator, the tropics)
// drawn across it.
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <optional>

#include "drawing/DrawShapes.h"
#include "drawing/MapAtlas.h"

namespace draw {

enum class Continent { Africa, Asia, Europe, NorthAmerica, SouthAmerica, Oceania, Antarctica };

// The continent a country lies on, judged from the middle of its land (all its pieces, weighted
// by their size): the Red Sea and Suez part Africa from Asia, Panama belongs to North America.
Continent continentOf(const MapCountry& country);
// "africa", "asia", "europe", "northAmerica", "southAmerica", "oceania", "antarctica".
std::optional<Continent> continentNamed(const QString& name);

// "globe": the Earth seen from space above `center` [lon, lat]; "worldmap": the whole world flat
// (north at the top). Both take `land`, `sea`, `continent` with `continentColor`, `colors`
// (country name -> colour), `parallels` (latitudes drawn as lines, `parallelColor`,
// `parallelWidth`, `dashed`); the globe also `ice` (polar caps beyond that latitude) and `poles`
// (the axis through both poles, each marked N or S).
void globe(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
void worldMap(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
// "regionmap": a part of the map, `lonlat` [west, south, east, north] fitted in the box, drawn as
// the Europe page draws it (`kind` europe, the default) or as the world page does (`kind`
// world); `land`, `sea`, `colors` as above, and `marks`: places, each {lonlat, text}, shown as a
// red dot with the name beside it.
void regionMap(DrawContext& ctx, const QJsonObject& op, const QRectF& box);

}  // namespace draw
