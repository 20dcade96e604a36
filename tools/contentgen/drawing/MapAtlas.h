// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Country outlines from world-atlas countries-50m (Natural Earth), a TopoJSON file decoded here:
// arcs are delta-encoded integer positions, turned into degrees with the file's scale and
// translate; a polygon ring lists arcs by index, a negative index ~i meaning arc i reversed.
// Two projections lay them on a picture: one for Europe (Lambert azimuthal equal-area about
// 15 E, 52 N) and one for the world (Miller cylindrical).
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <vector>

struct MapCountry {
    QString name;
    std::vector<std::vector<std::vector<QPointF>>> polygons;  // polygons -> rings -> (lon, lat)
    std::vector<size_t> neighbours;                           // the countries it shares a border with
};

class MapAtlas {
public:
    // Reads countries-50m.json; throws std::runtime_error naming the file when it cannot.
    explicit MapAtlas(const QString& topoJsonPath);
    const std::vector<MapCountry>& countries() const { return countries_; }
    const MapCountry* find(const QString& name) const;

private:
    std::vector<MapCountry> countries_;
};

// A projection onto a picture region, in pixels.
class MapProjection {
public:
    enum Kind { Europe, World };
    // `view` is the picture rectangle; the projection shows `lonLatBox` (west, south, east,
    // north) centred in it, keeping the shape.
    MapProjection(Kind kind, const QRectF& view, double west, double south, double east, double north);
    // Projected point; `visible` is false on the far side of the globe (Europe).
    QPointF project(double lon, double lat, bool* visible = nullptr) const;
    // The country's outline as a path (rings on the far side are left out).
    QPainterPath path(const MapCountry& country) const;
    // One polygon of the country (index into polygons).
    QPainterPath polygonPath(const MapCountry& country, size_t polygon) const;
    Kind kind() const { return kind_; }

private:
    QPointF raw(double lon, double lat, bool* visible) const;
    Kind kind_;
    double scale_ = 1, dx_ = 0, dy_ = 0;
};

// Where a pupil points at a country: the largest rectangle inside one of its polygons, grown about
// its own centre to at least `minimum` pixels each way (so it stays on the country's land as far
// as the country allows), and moved inside `limit`. A country with no block of land `minimum`
// wide or tall (an island, a small state; not a long thin one) also gets a marker: the square of
// that size centred on its largest polygon, drawn as a ring so the pupil can see where to point.
struct CountryHotspot {
    QRectF hotspot;
    QRectF marker;  // empty when the country is big enough to see
};
CountryHotspot countryHotspot(const MapProjection& projection, const MapCountry& country, const QRectF& limit,
                              double minimum);

// The largest axis-aligned rectangle inside `area` (pixels), found on a grid of `cell` pixels
// and clipped to `limit`. Empty when the area has no cell inside the limit.
QRectF largestInnerRect(const QPainterPath& area, const QRectF& limit, double cell = 2.0);
