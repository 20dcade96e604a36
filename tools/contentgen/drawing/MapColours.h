// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of a map's countries: neighbours never look alike. The countries a map shows are
// coloured from a palette of clearly different colours, the most crowded first, each taking the
// first colour none of its neighbours has (the scene may give some countries their own colour);
// a map that cannot be coloured so stops the build naming the two countries that would clash.
#include <QColor>
#include <QString>

#include <map>
#include <vector>

#include "drawing/MapAtlas.h"

namespace mapcolours {

// The palette: light colours a pupil tells apart at a glance, none of them the sea's blue.
const std::vector<QColor>& palette();

// Whether two colours are told apart at a glance: a distance of at least 20 in CIE L*a*b*.
bool clearlyDifferent(const QColor& a, const QColor& b);

// The colour of each of `shown` (indices into the atlas's countries), `given` by name fixed first.
// Throws SceneError when two neighbours would look alike.
std::map<size_t, QColor> colour(const MapAtlas& atlas, const std::vector<size_t>& shown,
                                const std::map<QString, QColor>& given);

}  // namespace mapcolours
