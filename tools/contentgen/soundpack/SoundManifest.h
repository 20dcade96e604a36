// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds/manifest.tsv: one line per recording, the name as the program names it, a tab, and what
// the recording says (a description for effects, silence and music). A line feed inside a text
// (a sentence shown on two lines) is written as the two characters \n.
#include "content/Recordings.h"

#include <QString>

#include <vector>

QString manifestText(const std::vector<content::Recording>& recordings);
// Writes the manifest unless the file already holds exactly this text; false when it cannot.
bool writeManifest(const QString& path, const QString& text);
