// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key of a scene file must be one the builder reads: a misspelt key would otherwise be
// silently ignored and its picture drawn without it. The keys of drawings come from the shape
// registry; those of the scene's own entries (top level, objects, grids, sentences, pictures,
// overlays, controls, map) are listed here.
#include <QJsonObject>
#include <QString>

namespace scene {

// Throws SceneError "FILE: objects[3].draw[2]: unknown key "colour" in a "rect" drawing ..."
// at the first unknown key or unknown drawing.
void checkKeys(const QJsonObject& root, const QString& file);

}  // namespace scene
