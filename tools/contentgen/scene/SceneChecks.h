// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a loaded scene that look at the picture it draws rather than at its format:
//  - no two words of a topic drawn from the same icon or the same figure recipe, unless the
//    scene marks one object "sameAs" the other (a pupil must be able to tell the words apart);
//  - no sentence's framed subject hidden under the Sentences dialog;
//  - no hotspot too small for a pupil to point at.
// Each check returns what it found; `run` turns faults into a SceneError naming the file.
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

#include "scene/SceneFile.h"

namespace scenechecks {

// The smallest hotspot a pupil can point at (its reasons beside its value).
using scene::MinHotspot;

// The Sentences dialog's place over the page picture, in the picture's pixels.
//
// The dialog is 3375 x 1530 twips (225 x 102 px). Its top is 7800 twips (520 px) below the
// top of the page picture. Horizontally it is centred on the screen: its left edge is at
// (screen - 3375) / 2. The page window is centred on the same screen by the shared placement
// rule, its left at (screen - 13995) / 2, and the page picture sits at the window's left edge
// (panel and picture both at (0, 0); maximised, the panel is centred and the same sum gives
// (14020 - 3375) / 2). So the dialog's left, measured from the picture, is
// (13995 - 3375) / 2 = 5310 twips = 354 px whatever the screen size, less the width of the
// window frame's left border (0 to 4 px, which the overlap tolerance below absorbs).
QRectF sentencesDialogRect();

// The share of a sentence's subject (an object its frame surrounds, or the frame's box) that the
// dialog may cover: a corner or an edge strip under a tenth of a drawing's box is mostly the
// empty margin about the drawing, so the subject itself stays in view.
constexpr double CoveredTolerance = 0.10;

struct Findings {
    QStringList faults;  // stop the build
};

// Objects of different words that draw the same icon (whatever its colour or flip) or the same
// person, pose, figure or beast recipe (identical apart from its place), and are not joined by
// "sameAs".
Findings reusedDrawings(const scene::Scene& s);

// Sentences of a framed topic whose subject the Sentences dialog covers by more than the
// tolerance.
Findings coveredSubjects(const scene::Scene& s);

// Hotspots narrower or lower than MinHotspot.
Findings smallHotspots(const scene::Scene& s);

// Runs every check; throws SceneError listing every fault.
void run(const scene::Scene& s);

}  // namespace scenechecks
