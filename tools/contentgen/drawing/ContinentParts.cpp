// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ContinentParts.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <map>
#include <mutex>

namespace {

// Europe's side of the line between Europe and Asia, in degrees (lon, lat), from the Arctic
// down the Urals and the Ural river to the Caspian, along the Caucasus, across the Black Sea,
// through the Bosporus, the Sea of Marmara and the Dardanelles, and down the Aegean.
QPainterPath europeSide() {
    static const QPolygonF line{
        {70, 80},   {67.5, 71},    {66.5, 69}, {65.5, 67.7}, {63, 66},     {59.5, 64},    {59, 61},   {59.5, 58},
        {59, 55.5}, {59.2, 54.2},  {58.8, 52}, {58.5, 51.2}, {57, 51.5},   {55.1, 51.75}, {53, 51.3}, {51.4, 51.2},
        {51.6, 49}, {51.9, 47.1},  {50, 44},   {49.5, 41},   {46.5, 41.1}, {43.5, 42.4},  {40, 43.2}, {36, 43},
        {30, 42.5}, {29.1, 41.25}, {29, 41},   {28, 40.7},   {26.6, 40.2}, {26, 40},      {25.5, 38}, {25, 34}};
    QPolygonF side = line;
    side << QPointF(-30, 34) << QPointF(-30, 90) << QPointF(70, 90);
    QPainterPath path;
    path.addPolygon(side);
    path.closeSubpath();
    return path;
}

// A ring with its longitudes made continuous: a ring across the date line (Russia's far east)
// runs on past 180 degrees instead of jumping back to -180, so that it stays one shape.
QPolygonF continuous(const std::vector<QPointF>& ring) {
    QPolygonF out(ring.begin(), ring.end());
    for (qsizetype i = 1; i < out.size(); ++i) {
        while (out[i].x() - out[i - 1].x() > 180) out[i].rx() -= 360;
        while (out[i].x() - out[i - 1].x() < -180) out[i].rx() += 360;
    }
    return out;
}

// Adds the pieces of `area` as polygons, their longitudes back between -180 and 180 (as the
// atlas gives them: the maps split a ring across the date line themselves).
void addPieces(MapCountry& into, const QPainterPath& area) {
    for (const QPolygonF& piece : area.toSubpathPolygons()) {
        if (piece.size() < 3) continue;
        std::vector<QPointF> ring(piece.begin(), piece.end());
        for (QPointF& p : ring)
            if (p.x() > 180)
                p.rx() -= 360;
            else if (p.x() < -180)
                p.rx() += 360;
        into.polygons.push_back({std::move(ring)});
    }
}

std::vector<draw::ContinentPart> cut(const MapCountry& country) {
    static const QPainterPath europe = europeSide();
    MapCountry european{country.name, {}, {}}, asian{country.name, {}, {}};
    for (const auto& polygon : country.polygons) {
        if (polygon.empty()) continue;
        QPainterPath area;
        area.setFillRule(Qt::OddEvenFill);
        for (const auto& ring : polygon) {
            area.addPolygon(continuous(ring));
            area.closeSubpath();
        }
        addPieces(european, area.intersected(europe));
        addPieces(asian, area.subtracted(europe));
    }
    std::vector<draw::ContinentPart> parts;
    if (!european.polygons.empty()) parts.push_back({draw::Continent::Europe, std::move(european)});
    if (!asian.polygons.empty()) parts.push_back({draw::Continent::Asia, std::move(asian)});
    return parts;
}

}  // namespace

namespace draw {

std::vector<ContinentPart> continentParts(const MapCountry& country) {
    static const QStringList astride = {QStringLiteral("Russia"), QStringLiteral("Kazakhstan"),
                                        QStringLiteral("Turkey")};
    if (!astride.contains(country.name)) return {{continentOf(country), country}};
    // Cut once per country: the outlines are the same for every picture.
    static std::mutex lock;
    static std::map<QString, std::vector<ContinentPart>> done;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = done.find(country.name);
    if (it == done.end()) it = done.emplace(country.name, cut(country)).first;
    return it->second;
}

}  // namespace draw
