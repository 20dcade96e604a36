// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page layout file Layout.json of a topic, from its scene: the hotspot ClickFrame(n) of every
// item on its object, the highlight frame Shape2(n) around it, the arrow Arrow(n) pointing at it,
// the sentence frames Shape1(k) around what each sentence speaks of, and the overlay pictures.
// Positions in twips, in the format of docs/layout-format.md.
#include <QByteArray>
#include <QRectF>
#include <QString>

#include <map>

#include "scene/SceneFile.h"

namespace layoutfile {

// The arrow pictures in the Pictures folder, one per direction the arrow points.
QString arrowPicture(const QString& direction);  // "Right", "Left", "Down", "Up"
constexpr int ArrowSize = 40;                    // pixels

struct Overlay {
    QRectF box;       // pixels
    QString picture;  // program name, "House\Picture2.gif"
};

// The layout JSON of the scene. Throws SceneError when a sentence of a framed topic has no
// frame.
QByteArray write(const scene::Scene& s, const std::map<QString, Overlay>& overlays);

// The frame of sentence k (pixels), from the scene's "sentences": the objects of the listed
// items, or a box.
QRectF sentenceFrame(const scene::Scene& s, int sentence);

}  // namespace layoutfile
