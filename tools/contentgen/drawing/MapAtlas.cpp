// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/MapAtlas.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace {
constexpr double Deg = M_PI / 180.0;

// TopoJSON stores each point of an arc as a difference from the one before, so the values are
// summed along the arc, then scaled and translated. With scale 0.1 and translate -180, [10, 20]
// then [1, -2] give x -179 then -178.9.
std::vector<std::vector<QPointF>> decodeArcs(const QJsonArray& arcs, double sx, double sy, double tx, double ty) {
    std::vector<std::vector<QPointF>> out;
    out.reserve(size_t(arcs.size()));
    for (const QJsonValue& arcValue : arcs) {
        const QJsonArray arc = arcValue.toArray();
        std::vector<QPointF> points;
        points.reserve(size_t(arc.size()));
        double x = 0, y = 0;
        for (const QJsonValue& pv : arc) {
            const QJsonArray p = pv.toArray();
            x += p.at(0).toDouble();
            y += p.at(1).toDouble();
            points.emplace_back(x * sx + tx, y * sy + ty);
        }
        out.push_back(std::move(points));
    }
    return out;
}

// Joins arcs into one ring. An index below zero means arc ~i (−1 is arc 0) walked backwards, and
// indices past the end are skipped.
std::vector<QPointF> ring(const QJsonArray& indices, const std::vector<std::vector<QPointF>>& arcs) {
    std::vector<QPointF> points;
    for (const QJsonValue& v : indices) {
        const int i = v.toInt();
        const bool reversed = i < 0;
        const size_t index = size_t(reversed ? ~i : i);
        if (index >= arcs.size()) continue;
        const std::vector<QPointF>& arc = arcs[index];
        // When walking backwards, starting k at 1 skips the arc's last point, which would come
        // first.
        const size_t start = points.empty() ? 0 : 1;  // arcs share their joining point
        if (!reversed) {
            for (size_t k = start; k < arc.size(); ++k) points.push_back(arc[k]);
        } else {
            for (size_t k = start; k < arc.size(); ++k) points.push_back(arc[arc.size() - 1 - k]);
        }
    }
    return points;
}
}  // namespace

// Throws std::runtime_error when the file cannot be opened or holds no country.
MapAtlas::MapAtlas(const QString& topoJsonPath) {
    QFile file(topoJsonPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read the map data %1; run npm ci --prefix tools/contentgen")
                                     .arg(topoJsonPath)
                                     .toStdString());
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject transform = root.value(QStringLiteral("transform")).toObject();
    const QJsonArray scale = transform.value(QStringLiteral("scale")).toArray();
    const QJsonArray translate = transform.value(QStringLiteral("translate")).toArray();
    // A missing scale defaults to 1 and a missing translate to 0, leaving coordinates as stored.
    const auto arcs = decodeArcs(root.value(QStringLiteral("arcs")).toArray(), scale.at(0).toDouble(1),
                                 scale.at(1).toDouble(1), translate.at(0).toDouble(), translate.at(1).toDouble());
    const QJsonArray geometries = root.value(QStringLiteral("objects"))
                                      .toObject()
                                      .value(QStringLiteral("countries"))
                                      .toObject()
                                      .value(QStringLiteral("geometries"))
                                      .toArray();
    // Countries that share an arc share a border.
    std::map<int, std::set<size_t>> usedBy;
    for (const QJsonValue& gv : geometries) {
        const QJsonObject g = gv.toObject();
        MapCountry country;
        country.name = g.value(QStringLiteral("properties")).toObject().value(QStringLiteral("name")).toString();
        const QString type = g.value(QStringLiteral("type")).toString();
        QJsonArray polygons;
        // A Polygon's arcs are its rings, so they are wrapped as one polygon, while a MultiPolygon
        // already lists polygons. Any other type leaves the country with a name and no polygons.
        if (type == QLatin1String("Polygon"))
            polygons.append(g.value(QStringLiteral("arcs")));
        else if (type == QLatin1String("MultiPolygon"))
            polygons = g.value(QStringLiteral("arcs")).toArray();
        for (const QJsonValue& pv : polygons) {
            std::vector<std::vector<QPointF>> rings;
            for (const QJsonValue& rv : pv.toArray()) {
                rings.push_back(ring(rv.toArray(), arcs));
                for (const QJsonValue& a : rv.toArray())
                    usedBy[a.toInt() < 0 ? ~a.toInt() : a.toInt()].insert(countries_.size());
            }
            country.polygons.push_back(std::move(rings));
        }
        countries_.push_back(std::move(country));
    }
    std::vector<std::set<size_t>> touching(countries_.size());
    // Every pair of countries on the same arc become neighbours both ways. a != b keeps an arc
    // used twice by one country from making it its own neighbour, and the sets keep neighbours
    // sorted without duplicates.
    for (const auto& [arc, users] : usedBy)
        for (size_t a : users)
            for (size_t b : users)
                if (a != b) touching[a].insert(b);
    for (size_t i = 0; i < countries_.size(); ++i)
        countries_[i].neighbours.assign(touching[i].begin(), touching[i].end());
    if (countries_.empty())
        throw std::runtime_error(QStringLiteral("no countries in %1").arg(topoJsonPath).toStdString());
}

// Case-insensitive linear search; the first match wins, null when none.
const MapCountry* MapAtlas::find(const QString& name) const {
    for (const MapCountry& c : countries_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// kind_ is set before raw() runs, since raw() depends on it. The smaller of the two axis scales
// wins, so the whole box fits, and the offsets centre the projected extent in the view.
MapProjection::MapProjection(Kind kind, const QRectF& view, double west, double south, double east, double north)
    : kind_(kind) {
    // Fit the box's projected corners and edge midpoints into the view.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // A 9 by 9 grid is projected but only its 32 border points are used, eight steps along each
    // edge: in the Europe projection, edges of constant latitude are curves whose extremes may lie
    // between corners.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const QPointF p = raw(west + (east - west) * i / 8.0, south + (north - south) * j / 8.0, nullptr);
            if (i != 0 && i != 8 && j != 0 && j != 8) continue;
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    scale_ = std::min(view.width() / (maxX - minX), view.height() / (maxY - minY));
    dx_ = view.center().x() - (minX + maxX) / 2 * scale_;
    dy_ = view.center().y() - (minY + maxY) / 2 * scale_;
}

QPointF MapProjection::raw(double lon, double lat, bool* visible) const {
    if (kind_ == World) {
        if (visible) *visible = true;
        // World uses the Miller cylindrical projection: x is the longitude in radians, and y is
        // negated so north is up in the picture. Every point is visible.
        const double y = 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat * Deg));
        return {lon * Deg, -y};
    }
    // Any other kind uses the Lambert azimuthal equal-area projection centred on 15°E, 52°N. cosc
    // is the cosine of a point's angular distance from that centre; at the centre, cosc = 1, k = 1
    // and the point maps to (0, 0).
    const double lon0 = 15 * Deg, lat0 = 52 * Deg;
    const double l = lon * Deg - lon0, p = lat * Deg;
    const double cosc = std::sin(lat0) * std::sin(p) + std::cos(lat0) * std::cos(p) * std::cos(l);
    // Points more than about 87° from the centre count as hidden.
    if (visible) *visible = cosc > 0.05;
    // The floor of 1e-6 keeps k finite at the antipode, where 1 + cosc is 0.
    const double k = std::sqrt(2 / std::max(1e-6, 1 + cosc));
    return {k * std::cos(p) * std::sin(l),
            -k * (std::cos(lat0) * std::sin(p) - std::sin(lat0) * std::cos(p) * std::cos(l))};
}

QPointF MapProjection::project(double lon, double lat, bool* visible) const {
    const QPointF p = raw(lon, lat, visible);
    return {p.x() * scale_ + dx_, p.y() * scale_ + dy_};
}

namespace {

// A ring of the world map that runs across the date line, as rings of continuous longitude: the
// ring unwrapped (each step of less than half the globe), and its copy a globe's width to the
// other side, so both ends of a country astride the line (Russia's far east, Fiji) are drawn at
// both edges of the map. A ring around a pole cannot be unwrapped and gives none.
std::vector<std::vector<QPointF>> splitAtDateLine(const std::vector<QPointF>& ring) {
    std::vector<QPointF> unwrapped;
    unwrapped.reserve(ring.size());
    double shift = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i > 0) {
            // A step from 179 to −179 is −358, below −180, so 360 is added from then on and that
            // point becomes 181.
            const double step = ring[i].x() + shift - unwrapped.back().x();
            if (step > 180) shift -= 360;
            if (step < -180) shift += 360;
        }
        unwrapped.emplace_back(ring[i].x() + shift, ring[i].y());
    }
    // A ring that ends more than half a globe from where it started has wound around a pole.
    if (std::abs(unwrapped.back().x() - unwrapped.front().x()) > 180) return {};
    double west = 1e9, east = -1e9;
    for (const QPointF& p : unwrapped) west = std::min(west, p.x()), east = std::max(east, p.x());
    std::vector<std::vector<QPointF>> out;
    // Fiji unwrapped as 177..181 keeps the unshifted copy and the −360 one at −183..−179; the +360
    // copy lies wholly east of 180 and is dropped.
    for (const double offset : {-360.0, 0.0, 360.0}) {
        if (west + offset >= 180 || east + offset <= -180) continue;
        std::vector<QPointF> copy = unwrapped;
        for (QPointF& p : copy) p.rx() += offset;
        out.push_back(std::move(copy));
    }
    return out;
}

// Any step between consecutive points that jumps more than 180 degrees of longitude counts as
// crossing.
bool crossesDateLine(const std::vector<QPointF>& ring) {
    for (size_t i = 1; i < ring.size(); ++i)
        if (std::abs(ring[i].x() - ring[i - 1].x()) > 180) return true;
    return false;
}

}  // namespace

// The odd-even rule makes a polygon's inner rings holes. An index past the end gives an empty
// path.
QPainterPath MapProjection::polygonPath(const MapCountry& country, size_t polygon) const {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (polygon >= country.polygons.size()) return path;
    for (const auto& r : country.polygons[polygon]) {
        if (r.size() < 3) continue;
        // A ring that runs across the date line would be drawn across the whole world: it is
        // split there instead.
        const std::vector<std::vector<QPointF>> rings =
            kind_ == World && crossesDateLine(r) ? splitAtDateLine(r) : std::vector<std::vector<QPointF>>{r};
        for (const auto& ring : rings) {
            QPolygonF poly;
            bool allVisible = true;
            for (const QPointF& ll : ring) {
                bool visible = true;
                poly << project(ll.x(), ll.y(), &visible);
                allVisible = allVisible && visible;
            }
            // A ring with any hidden point is dropped whole, not drawn with points folded in from
            // the far side.
            if (allVisible) path.addPolygon(poly), path.closeSubpath();
        }
    }
    return path;
}

QPainterPath MapProjection::path(const MapCountry& country) const {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (size_t i = 0; i < country.polygons.size(); ++i) path.addPath(polygonPath(country, i));
    return path;
}

// Returns an empty rectangle when no cell is filled; the result is only as precise as one cell.
QRectF largestInnerRect(const QPainterPath& area, const QRectF& limit, double cell) {
    const QRectF bounds = area.boundingRect().intersected(limit);
    if (bounds.isEmpty()) return {};
    const int w = std::max(1, int(std::ceil(bounds.width() / cell)));
    const int h = std::max(1, int(std::ceil(bounds.height() / cell)));
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        // Scaling and then translating maps bounds.topLeft to pixel (0, 0) and each cell to one
        // pixel.
        p.scale(1 / cell, 1 / cell);
        p.translate(-bounds.topLeft());
        p.fillPath(area, Qt::white);
    }
    // Largest rectangle of full cells, row by row over column heights.
    std::vector<int> heights(size_t(w), 0);
    int bestArea = 0;
    QRect best;
    for (int y = 0; y < h; ++y) {
        const uchar* row = mask.constScanLine(y);
        // heights[x] counts the filled cells running up from this row in column x, and any empty
        // cell resets it; a value above 200 counts as filled.
        for (int x = 0; x < w; ++x) heights[size_t(x)] = row[x] > 200 ? heights[size_t(x)] + 1 : 0;
        std::vector<int> stack;
        // A stack of columns with rising heights finds the largest rectangle; x == w adds a
        // zero-height column that empties the stack. For heights 2, 3, 1, x 2 pops the 3 (area 3)
        // and then the 2 (left 0, width 2, area 4); x 3 pops the 1 (area 3), so 4 wins.
        for (int x = 0; x <= w; ++x) {
            const int current = x < w ? heights[size_t(x)] : 0;
            while (!stack.empty() && heights[size_t(stack.back())] >= current) {
                const int height = heights[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const int areaCells = height * (x - left);
                if (areaCells > bestArea) {
                    bestArea = areaCells;
                    // The rectangle's bottom is this row, and it reaches `height` rows up.
                    best = QRect(left, y - height + 1, x - left, height);
                }
            }
            stack.push_back(x);
        }
    }
    if (bestArea == 0) return {};
    return QRectF(bounds.left() + best.left() * cell, bounds.top() + best.top() * cell, best.width() * cell,
                  best.height() * cell);
}

// Across the polygons that reach limit, keeps the largest inner rectangle, found at one-pixel
// cells, and the largest clipped outline. The result is left empty when no polygon reaches limit.
CountryHotspot countryHotspot(const MapProjection& projection, const MapCountry& country, const QRectF& limit,
                              double minimum) {
    QRectF inner, biggest;
    for (size_t k = 0; k < country.polygons.size(); ++k) {
        const QPainterPath part = projection.polygonPath(country, k);
        if (part.isEmpty() || !part.boundingRect().intersects(limit)) continue;
        const QRectF r = largestInnerRect(part, limit, 1.0);
        if (r.width() * r.height() > inner.width() * inner.height()) inner = r;
        const QRectF b = part.boundingRect().intersected(limit);
        if (b.width() * b.height() > biggest.width() * biggest.height()) biggest = b;
    }
    CountryHotspot out;
    if (biggest.isEmpty()) return out;
    // Grown about the middle of the land inside it; a country thinner than a pixel cell has no
    // inner rectangle and is grown about its outline's middle.
    const QPointF centre = inner.isEmpty() ? biggest.center() : inner.center();
    // Each side is at least minimum, then the box slides back inside limit; an inner rectangle of
    // 30 by 4 with minimum 12 gives a 30 by 12 hotspot.
    QRectF hot(0, 0, std::max(inner.width(), minimum), std::max(inner.height(), minimum));
    hot.moveCenter(centre);
    hot.moveLeft(std::clamp(hot.left(), limit.left(), limit.right() - hot.width()));
    hot.moveTop(std::clamp(hot.top(), limit.top(), limit.bottom() - hot.height()));
    out.hotspot = hot;
    // A marker is added only when both sides are under minimum: the 30 by 4 case gets none, but a
    // 5 by 3 one gets a minimum-sized square on the outline's centre.
    if (inner.width() < minimum && inner.height() < minimum) {
        out.marker = QRectF(0, 0, minimum, minimum);
        out.marker.moveCenter(biggest.center());
    }
    return out;
}
