// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawGlobe.h"
#include "drawing/ContinentParts.h"
#include "drawing/DrawOps.h"
#include "drawing/Lettering.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using drawop::colour;
using drawop::num;
using drawop::Op;

// Degrees to radians; Orthographic::unit multiplies every angle by it before the trigonometry.
constexpr double Deg = M_PI / 180;

// The middle of a country's land: the centroid of its outer rings, each ring's longitudes made
// continuous first so that a ring astride the date line (Fiji, Russia's far east) counts once.
QPointF landCentre(const MapCountry& country) {
    // Over all outer rings, `area` gathers twice each ring's signed area, and `cx`, `cy` (after
    // the division by 3) twice its signed first moments, so `cx / area` and `cy / area` give the
    // combined centroid.
    double area = 0, cx = 0, cy = 0;
    for (const auto& polygon : country.polygons) {
        // Only each polygon's first ring, its outer boundary, counts, so holes add nothing; a ring
        // of fewer than three points encloses no area and is skipped.
        if (polygon.empty() || polygon.front().size() < 3) continue;
        std::vector<QPointF> ring = polygon.front();
        // Each point is moved by whole turns until it lies within 180 degrees of the one before,
        // so 179, -179 becomes 179, 181 and the ring runs on past 180 instead of jumping back.
        for (size_t i = 1; i < ring.size(); ++i) {
            while (ring[i].x() - ring[i - 1].x() > 180) ring[i].rx() -= 360;
            while (ring[i].x() - ring[i - 1].x() < -180) ring[i].rx() += 360;
        }
        double a = 0, x = 0, y = 0;
        // The shoelace formula; the modulo closes the ring from its last point back to its first.
        for (size_t i = 0; i < ring.size(); ++i) {
            const QPointF& p = ring[i];
            const QPointF& q = ring[(i + 1) % ring.size()];
            const double cross = p.x() * q.y() - q.x() * p.y();
            a += cross;
            x += (p.x() + q.x()) * cross;
            y += (p.y() + q.y()) * cross;
        }
        // A ring whose points lie on a line has no area and would only add noise to the sums.
        if (std::abs(a) < 1e-9) continue;
        // The ring's own centroid, weighted by its area (the sign of `a` cancels out).
        cx += x / 3;
        cy += y / 3;
        area += a;
    }
    // With no ring that has an area the centre is (0, 0); continentOf then takes the Africa branch
    // (the Red Sea line there is at 51.1 E).
    if (std::abs(area) < 1e-9) return {};
    // The unwrapped mean may fall past 180, for example 181 for a ring astride the date line, so
    // it is wrapped back into -180..180.
    double lon = cx / area;
    while (lon > 180) lon -= 360;
    while (lon < -180) lon += 360;
    return {lon, cy / area};
}

// The colour of one country's land: its own, its continent's, or the land's.
QColor landColour(const MapCountry& country, Op op, const std::optional<draw::Continent>& continent) {
    // "colors" maps a country's name to a colour string and overrides both the continent's colour
    // and the land's.
    const QJsonObject colours = op.value(QStringLiteral("colors")).toObject();
    if (colours.contains(country.name)) return QColor(colours.value(country.name).toString());
    // Here a country takes one colour, chosen by its land centre alone; paintCountries splits a
    // country that lies on two continents before it gets this far.
    if (continent && draw::continentOf(country) == *continent) return colour(op, "continentColor", QColor("#f0b030"));
    return colour(op, "land", QColor("#7cc45c"));
}

// Paints every country with `pathOf` (its outline in the picture) in its colour, outlined with
// the painter's pen. With a continent coloured, a country on two continents is filled part by
// part (Russia's European part in the land's colour, its Asian part in the continent's) and
// outlined whole, so the line between the continents shows as a change of colour, not a border.
template <typename PathOf>
void paintCountries(QPainter& p, const MapAtlas& atlas, Op op, const std::optional<draw::Continent>& continent,
                    PathOf pathOf) {
    const QJsonObject colours = op.value(QStringLiteral("colors")).toObject();
    const QPen outline = p.pen();
    for (const MapCountry& country : atlas.countries()) {
        const QPainterPath path = pathOf(country);
        if (path.isEmpty()) continue;
        // Parts are looked up only when a continent is highlighted and the country has no colour
        // of its own; otherwise the empty vector sends it down the single-colour branch.
        const auto parts = continent && !colours.contains(country.name) ? draw::continentParts(country)
                                                                        : std::vector<draw::ContinentPart>{};
        // A single part means the country lies wholly on one continent, so it is filled as a whole
        // below.
        if (parts.size() > 1) {
            // With no pen while the parts are filled, the seam between the continents gets no
            // line.
            p.setPen(Qt::NoPen);
            for (const draw::ContinentPart& part : parts) {
                p.setBrush(part.continent == *continent ? colour(op, "continentColor", QColor("#f0b030"))
                                                        : colour(op, "land", QColor("#7cc45c")));
                // Each part goes through the same `pathOf` as the whole country, so the parts line
                // up under the outline drawn after them.
                p.drawPath(pathOf(part.land));
            }
            // The saved pen comes back with no brush, so the final drawPath only strokes the outer
            // edge over the filled parts.
            p.setPen(outline);
            p.setBrush(Qt::NoBrush);
        } else {
            p.setBrush(landColour(country, op, continent));
        }
        // In the single-colour branch this one call both fills the country and outlines it.
        p.drawPath(path);
    }
}

// An absent or empty "continent" means no highlight; an unknown name throws rather than being
// ignored.
std::optional<draw::Continent> continentOption(Op op) {
    const QString name = op.value(QStringLiteral("continent")).toString();
    if (name.isEmpty()) return std::nullopt;
    const auto c = draw::continentNamed(name);
    if (!c)
        throw SceneError(QStringLiteral("no continent \"%1\" (africa, asia, europe, northAmerica, southAmerica, "
                                        "oceania, antarctica)")
                             .arg(name));
    return c;
}

QPen parallelPen(Op op, double scale) {
    // `scale` ties the width to the picture: globe passes side / 200, so the default width 3 on a
    // 400-pixel globe is 6 pixels.
    QPen pen(colour(op, "parallelColor", QColor("#e02020")), num(op, "parallelWidth", 3) * scale);
    pen.setCapStyle(Qt::FlatCap);
    if (op.value(QStringLiteral("dashed")).toBool(false)) pen.setStyle(Qt::DashLine);
    return pen;
}

// The globe: an orthographic view from far above `center`. A point on the far side is laid on
// the rim, so a country cut by the rim keeps its near part with the rim as its edge.
struct Orthographic {
    // The point seen straight on, in degrees: `lon0` is the middle meridian and `lat0` tilts a
    // pole toward the viewer.
    double lon0, lat0;
    QPointF centre;
    double radius;
    // x, y on the unit disc (y up) and whether the point faces the viewer.
    QPointF unit(double lon, double lat, bool* near) const {
        // `cosc` is the cosine of the angle between the point and the view's centre. With lon0 =
        // lat0 = 0, the point (90, 0) gives x = 1, y = 0 and cosc = 0: on the rim, counted as
        // near.
        const double l = (lon - lon0) * Deg, p = lat * Deg, p0 = lat0 * Deg;
        const double x = std::cos(p) * std::sin(l);
        const double y = std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(l);
        const double cosc = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(l);
        *near = cosc >= 0;
        if (*near) return {x, y};
        // A far point is pushed out along its direction to the unit circle; the point exactly
        // opposite the centre has no direction, so it goes to the top.
        const double len = std::hypot(x, y);
        return len < 1e-9 ? QPointF(0, 1) : QPointF(x / len, y / len);
    }
    QPointF project(double lon, double lat, bool* near) const {
        const QPointF u = unit(lon, lat, near);
        // Screen y grows downward, hence the minus.
        return {centre.x() + u.x() * radius, centre.y() - u.y() * radius};
    }
    QPainterPath path(const MapCountry& country) const {
        QPainterPath out;
        // Odd-even fill lets a polygon's later rings, its holes, cut through its outer ring.
        out.setFillRule(Qt::OddEvenFill);
        for (const auto& polygon : country.polygons) {
            for (const auto& ring : polygon) {
                QPolygonF poly;
                // A ring with no near point at all is dropped; one with any near point keeps its
                // far points on the rim.
                bool anyNear = false;
                for (const QPointF& ll : ring) {
                    bool near = false;
                    poly << project(ll.x(), ll.y(), &near);
                    anyNear = anyNear || near;
                }
                if (anyNear && poly.size() >= 3) out.addPolygon(poly), out.closeSubpath();
            }
        }
        return out;
    }
    // A parallel's near half, as a line.
    QPainterPath parallel(double lat) const {
        QPainterPath out;
        bool drawing = false;
        // 361 one-degree steps starting at the meridian opposite `lon0`, so the near half, which
        // is centred on `lon0`, comes out as one unbroken run.
        for (int i = 0; i <= 360; ++i) {
            bool near = false;
            const QPointF p = project(lon0 - 180 + i, lat, &near);
            // A far point ends the current stroke, so the line never runs along the rim.
            if (!near) {
                drawing = false;
                continue;
            }
            if (drawing)
                out.lineTo(p);
            else
                out.moveTo(p);
            drawing = true;
        }
        return out;
    }
};

// A pole: a red dot on the globe's axis, and its letter (as tall as `letter`) beside the axis
// above the north pole or below the south pole, off the globe where it can be read.
void poleMark(QPainter& p, const QPointF& at, double r, double letter, const QString& name, bool above) {
    p.setPen(QPen(QColor("#202020"), r * 0.25));
    p.setBrush(QColor("#e02020"));
    p.drawEllipse(at, r, r);
    QFont f(QStringLiteral("DejaVu Sans"));
    // At least one pixel, since a font's pixel size must be positive.
    f.setPixelSize(std::max(1, int(letter)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor("#ffffff"));
    // The letter's box starts 1.8 radii right of the dot. Above: its bottom lands at `at.y()`
    // minus 0.05 letters, just over the dot. Below: its top sits just under the dot.
    const QRectF box(at.x() + r * 1.8, above ? at.y() - letter * 1.15 : at.y() + letter * 0.05, letter * 1.2,
                     letter * 1.1);
    lettering::draw(p, box, Qt::AlignLeft | Qt::AlignVCenter, name);
}

}  // namespace

namespace draw {

// Continents are told apart by rough lines of longitude and latitude drawn through the land
// centre. Example: a centre at (10, 50) puts the Red Sea line at 20.1 E and fails the Africa test
// (50 > 35.2), then is west of 40 E and north of 36 N, so Europe.
Continent continentOf(const MapCountry& country) {
    const QPointF c = landCentre(country);
    const double lon = c.x(), lat = c.y();
    if (lat < -60) return Continent::Antarctica;
    if (lon < -25) {
        // In the west, below 7 N and beyond 90 W, lie only the Pacific islands.
        if (lon < -90 && lat < 7) return Continent::Oceania;  // the islands of the Pacific
        // North of 13 N is North America. Between 7 and 13 N it is North America only west of 77
        // W, so the isthmus counts as northern and the coast east of it as southern.
        return lat > 13 || (lat > 7 && lon < -77) ? Continent::NorthAmerica : Continent::SouthAmerica;
    }
    // Australia's centre, near (134, -25), meets the first test; the second reaches further west
    // for lands south of 10 S.
    if ((lon > 130 && lat < 25) || (lon > 110 && lat < -10)) return Continent::Oceania;
    // The Red Sea runs from Suez (32.5 E, 30 N) to its mouth (43.3 E, 12.6 N); beyond its line
    // lies Arabia. South of Arabia, the islands of the western Indian Ocean are African.
    const double redSea = 32.5 + (30 - lat) * (10.8 / 17.4);
    // At 30 N the line is at 32.5 E and at 12.6 N at 43.3 E, moving about 0.62 degrees east for
    // each degree south. South of 12.6 N, land counts as African only west of 60 E.
    if (lat < 35.2 && lon < redSea && (lat >= 12.6 || lon < 60)) return Continent::Africa;
    // Land north of 36 N and west of 40 E is European; between 35.2 and 36 N it counts only west
    // of 30 E.
    if (lon < 40 && (lat > 36 || (lon < 30 && lat > 35.2))) return Continent::Europe;
    return Continent::Asia;
}

// The match is exact and case-sensitive, so "Europe" finds nothing.
std::optional<Continent> continentNamed(const QString& name) {
    static const std::pair<const char*, Continent> names[] = {{"africa", Continent::Africa},
                                                              {"asia", Continent::Asia},
                                                              {"europe", Continent::Europe},
                                                              {"northAmerica", Continent::NorthAmerica},
                                                              {"southAmerica", Continent::SouthAmerica},
                                                              {"oceania", Continent::Oceania},
                                                              {"antarctica", Continent::Antarctica}};
    for (const auto& [n, c] : names)
        if (name == QLatin1String(n)) return c;
    return std::nullopt;
}

void globe(DrawContext& ctx, Op op, const QRectF& box) {
    const QJsonArray centre = op.value(QStringLiteral("center")).toArray();
    const double side = std::min(box.width(), box.height());
    // The radius is half the shorter side, so the disc sits centred in the box; a missing "center"
    // value reads as 0.
    const Orthographic view{centre.at(0).toDouble(0), centre.at(1).toDouble(0), box.center(), side / 2};
    const auto continent = continentOption(op);
    QPainter& p = ctx.painter;
    p.save();
    QPainterPath disc;
    disc.addEllipse(view.centre, view.radius, view.radius);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(op, "sea", QColor("#2f7fd0")));
    p.drawPath(disc);
    // The clip keeps country outlines, ice and parallels inside the disc.
    p.setClipPath(disc, Qt::IntersectClip);
    p.setPen(QPen(QColor(0, 0, 0, 90), std::max(0.3, side / 400)));
    paintCountries(p, ctx.atlas, op, continent, [&](const MapCountry& c) { return view.path(c); });
    if (op.contains(QStringLiteral("ice"))) {
        // Each cap: the parallel's near half closed along the rim past the pole.
        const double lat = std::abs(num(op, "ice", 70));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#f4f8ff"));
        for (const double sign : {1.0, -1.0}) {
            QPolygonF cap;
            for (int i = 0; i <= 360; i += 2) {
                bool near = false;
                cap << view.project(view.lon0 - 180 + i, sign * lat, &near);
            }
            // Drawn after the countries, the ice covers them.
            p.drawPolygon(cap);
        }
    }
    p.setPen(parallelPen(op, side / 200));
    p.setBrush(Qt::NoBrush);
    // Each entry is a latitude; an entry that is not a number reads as 0, the equator.
    for (const auto v : op.value(QStringLiteral("parallels")).toArray()) p.drawPath(view.parallel(v.toDouble()));
    // Restoring lifts the disc clip, so the rim's stroke is drawn whole, inside and outside the
    // edge.
    p.restore();
    // The rim.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 120), std::max(0.5, side / 150)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.restore();
    if (op.value(QStringLiteral("poles")).toBool(false)) {
        bool near = false;
        // Longitude has no effect at a pole, so 0 is used.
        const QPointF north = view.project(0, 90, &near), south = view.project(0, -90, &near);
        // A unit vector from the south pole toward the north; the max keeps the division off zero.
        const QPointF axis = (north - south) / std::max(1e-9, std::hypot(north.x() - south.x(), north.y() - south.y()));
        p.save();
        p.setPen(QPen(QColor("#e8e8e8"), side / 90, Qt::DashLine, Qt::FlatCap));
        // The axis reaches 12% of the side past each pole, so it shows beyond the dots.
        p.drawLine(north + axis * side * 0.12, south - axis * side * 0.12);
        p.restore();
        poleMark(p, north, side / 36, side * 0.15, QStringLiteral("N"), true);
        poleMark(p, south, side / 36, side * 0.15, QStringLiteral("S"), false);
    }
}

void worldMap(DrawContext& ctx, Op op, const QRectF& box) {
    // The frame covers the whole world from 180 W to 180 E and from 58 S to 84 N.
    const MapProjection view(MapProjection::World, box, -180, -58, 180, 84);
    const auto continent = continentOption(op);
    QPainter& p = ctx.painter;
    const QPointF nw = view.project(-180, 84), se = view.project(180, -58);
    const QRectF frame(nw, se);
    p.save();
    p.fillRect(frame, colour(op, "sea", QColor("#2f7fd0")));
    p.setClipRect(frame, Qt::IntersectClip);
    // Line widths grow with the frame: a frame 300 units wide gives scale 1.
    const double scale = frame.width() / 300;
    p.setPen(QPen(QColor(0, 0, 0, 90), std::max(0.3, scale * 0.5)));
    paintCountries(p, ctx.atlas, op, continent, [&](const MapCountry& c) { return view.path(c); });
    p.setPen(parallelPen(op, scale));
    for (const auto v : op.value(QStringLiteral("parallels")).toArray()) {
        // Each parallel is a line across the whole frame, at the height its latitude projects to
        // at longitude 0.
        const double y = view.project(0, v.toDouble()).y();
        p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    p.restore();
}

void regionMap(DrawContext& ctx, Op op, const QRectF& box) {
    const QJsonArray ll = op.value(QStringLiteral("lonlat")).toArray();
    // The four numbers are, in order, west, south, east, north.
    if (ll.size() != 4) throw SceneError(QStringLiteral("a \"regionmap\" needs \"lonlat\" [west, south, east, north]"));
    const QString kind = op.value(QStringLiteral("kind")).toString(QStringLiteral("europe"));
    if (kind != QLatin1String("europe") && kind != QLatin1String("world"))
        throw SceneError(QStringLiteral("no map kind \"%1\" (europe, world)").arg(kind));
    const MapProjection view(kind == QLatin1String("world") ? MapProjection::World : MapProjection::Europe, box,
                             ll.at(0).toDouble(), ll.at(1).toDouble(), ll.at(2).toDouble(), ll.at(3).toDouble());
    QPainter& p = ctx.painter;
    p.save();
    p.fillRect(box, colour(op, "sea", QColor("#9fd3f0")));
    p.setClipRect(box, Qt::IntersectClip);
    const double scale = std::min(box.width(), box.height()) / 200;
    p.setPen(QPen(QColor(0, 0, 0, 120), std::max(0.4, scale)));
    for (const MapCountry& country : ctx.atlas.countries()) {
        const QPainterPath path = view.path(country);
        // Countries whose outline's bounding box misses the box are skipped before painting.
        if (path.isEmpty() || !path.boundingRect().intersects(box)) continue;
        p.setBrush(landColour(country, op, std::nullopt));
        p.drawPath(path);
    }
    // Places: a dot with its name beside it.
    for (const auto m : op.value(QStringLiteral("marks")).toArray()) {
        const QJsonObject mark = m.toObject();
        const QJsonArray at = mark.value(QStringLiteral("lonlat")).toArray();
        const QPointF c = view.project(at.at(0).toDouble(), at.at(1).toDouble());
        // At scale 1 (a box 200 units on its shorter side) a mark's dot has radius 5 and its label
        // font is 14 pixels.
        const double r = 5 * scale;
        p.setPen(QPen(Qt::white, 1.5 * scale));
        p.setBrush(QColor("#d01010"));
        p.drawEllipse(c, r, r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(std::max(1, int(14 * scale)));
        f.setBold(true);
        p.setFont(f);
        const QRectF label(c.x() + r * 1.6, c.y() - 9 * scale, 120 * scale, 18 * scale);
        p.setPen(QPen(Qt::white, 3 * scale));
        QPainterPath text;
        // The baseline sits 5 scale units below the dot's centre, and the text starts 1.6 radii to
        // its right.
        text.addText(label.left(), label.bottom() - 4 * scale, f, mark.value(QStringLiteral("text")).toString());
        p.setBrush(QColor("#202020"));
        // The first pass strokes the text with a thick white pen as a halo. The second, with no
        // pen, fills it dark over the halo's inner half.
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.drawPath(text);
    }
    p.restore();
}

void registerGlobeShapes(ShapeRegistry& r) {
// The keys the globe and the world map share.
#define EARTH_KEYS \
    "land", "sea", "continent", "continentColor", "colors", "parallels", "parallelColor", "parallelWidth", "dashed"
    r.add(QStringLiteral("globe"), globe, {EARTH_KEYS, "center", "ice", "poles"},
          QStringLiteral("the Earth seen from space above \"center\" [lon, lat], north up"));
    r.add(QStringLiteral("worldmap"), worldMap, {EARTH_KEYS},
          QStringLiteral("the whole world on a flat map, north up"));
    r.add(QStringLiteral("regionmap"), regionMap,
          {"lonlat", {"kind", type::choice({"europe", "world"})}, "land", "sea", "colors", "marks"},
          QStringLiteral("a part of the map, \"lonlat\" [west, south, east, north], with places \"marks\""));
#undef EARTH_KEYS
}

}  // namespace draw
