// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Countries that lie on two continents, cut where the continents meet: Russia, Kazakhstan and
// Turkey at the line between Europe and Asia (the Urals, the Ural river, the Caspian Sea, the
// Caucasus, the Black Sea and the straits of Istanbul), so that a map showing Asia does not
// colour Moscow as Asian, nor one showing Europe Siberia as European.
#include <vector>

#include "drawing/DrawGlobe.h"
#include "drawing/MapAtlas.h"

namespace draw {

struct ContinentPart {
    Continent continent;
    MapCountry land;  // the country's land on that continent, named as the country
};

// The country's land by continent: one part on the continent continentOf() gives for a country
// on one continent, a part for each continent for a country the line between them crosses.
std::vector<ContinentPart> continentParts(const MapCountry& country);

}  // namespace draw
