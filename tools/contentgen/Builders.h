// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the content pack, each built by its own step.
#include <QString>

struct BuildOptions {
    QString out;         // the folder beside the built program: Pictures/ and Sounds/ go there
    QString source;      // the repository: scene descriptions, respellings, scores
    bool force = false;  // rebuild everything, ignoring what is up to date
    QString topic;       // pictures: only this topic (its form name), rebuilt, and its contact sheet
};

// Every recording, and Sounds/manifest.tsv. Returns 0 on success.
int buildSounds(const BuildOptions& options);
// Every picture and page layout, and Pictures/manifest.tsv. Returns 0 on success.
int buildPictures(const BuildOptions& options);
