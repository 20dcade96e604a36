// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/MapColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "scene/SceneFile.h"

namespace mapcolours {

namespace {

// Converts an sRGB colour to CIE L*a*b*. Each channel loses its gamma curve, and the linear values
// go to XYZ. X and Z are divided by the white's values, and a cube-root curve (linear below
// 0.008856) gives L, a and b. For white, every channel is 1 and X, Y and Z come to about 1, so L
// is 100 and a and b are about 0.
std::array<double, 3> lab(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    // D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

const std::vector<QColor>& palette() {
    static const std::vector<QColor> colours = {QColor("#f3dc8c"), QColor("#b5dc8a"), QColor("#f2b49a"),
                                                QColor("#cdb8ea"), QColor("#f0a8c8"), QColor("#d8d0b8")};
    return colours;
}

// This is the plain Euclidean distance between the two L*a*b* triples, with 20 itself counting as
// different.
bool clearlyDifferent(const QColor& a, const QColor& b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) >= 20;
}

std::map<size_t, QColor> colour(const MapAtlas& atlas, const std::vector<size_t>& shown,
                                const std::map<QString, QColor>& given) {
    const std::vector<MapCountry>& countries = atlas.countries();
    const std::set<size_t> onMap(shown.begin(), shown.end());
    // Only neighbours on this map constrain a colour; borders with countries left off the map are
    // ignored.
    const auto neighboursShown = [&](size_t c) {
        std::vector<size_t> out;
        for (size_t n : countries[c].neighbours)
            if (onMap.count(n)) out.push_back(n);
        return out;
    };
    std::map<size_t, QColor> colours;
    for (size_t c : shown)
        if (const auto it = given.find(countries[c].name); it != given.end()) colours[c] = it->second;
    // The most crowded first, then by name, so that the same map is always coloured alike.
    std::vector<size_t> order(shown.begin(), shown.end());
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const size_t na = neighboursShown(a).size(), nb = neighboursShown(b).size();
        return na != nb ? na > nb : countries[a].name < countries[b].name;
    });
    // Greedy pass: a country takes the first palette colour that is clearly different from every
    // shown neighbour coloured so far. Neighbours still uncoloured are not looked at, because they
    // check against this one when their turn comes. Given colours are kept as they are and are
    // never compared with the palette.
    for (size_t c : order) {
        if (colours.count(c)) continue;
        for (const QColor& candidate : palette()) {
            bool free = true;
            for (size_t n : neighboursShown(c))
                if (colours.count(n) && !clearlyDifferent(colours[n], candidate)) free = false;
            if (free) {
                colours[c] = candidate;
                break;
            }
        }
        // This is reached when every palette colour is too close to the colour of some neighbour
        // that already has one.
        if (!colours.count(c))
            throw SceneError(QStringLiteral("the map's %1 colours are not enough for %2 and its %3 neighbours")
                                 .arg(palette().size())
                                 .arg(countries[c].name)
                                 .arg(neighboursShown(c).size()));
    }
    // Countries the scene colours itself must differ from their neighbours too.
    for (size_t c : shown)
        for (size_t n : neighboursShown(c))
            if (c < n && !clearlyDifferent(colours[c], colours[n]))
                throw SceneError(QStringLiteral("the neighbours %1 and %2 are coloured alike (%3, %4)")
                                     .arg(countries[c].name, countries[n].name, colours[c].name(), colours[n].name()));
    // By now every shown country has a colour. Each neighbouring pair has been checked once (c <
    // n), which catches clashes between two given colours that the greedy pass never compares.
    return colours;
}

}  // namespace mapcolours
