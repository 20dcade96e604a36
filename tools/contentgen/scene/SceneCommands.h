// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The builder's commands on the scene files themselves rather than on the pack: writing them in
// their canonical form (or only checking that they are), and listing the drawings a scene may
// use. Each returns the process's exit status.
#include <QString>
#include <QStringList>

namespace scene {

// The scene files of the repository `source`, sorted by name.
QStringList sceneFiles(const QString& source);
// Rewrites every scene file in canonical form; with `checkOnly`, changes nothing and fails naming
// each file that is not.
int formatScenes(const QString& source, bool checkOnly);
// Prints every drawing with the keys it takes.
int listShapes();

}  // namespace scene
