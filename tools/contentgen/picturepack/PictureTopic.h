// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of one topic, drawn from its scene description: the page picture, Layout.json,
// the sentence pictures of an inset topic, the extra pictures of the special pages, and a
// contact sheet (the page with its hotspots outlined and numbered) under the build folder.
#include <QString>

#include "picturepack/PictureBuild.h"

void buildTopicPictures(PictureTools& tools, PictureOutput& out, int topicId, const QString& scenePath);

// The size in pixels of the sentence pictures of an inset topic (the picture inside its inset
// box).
QSize sentencePictureSize(int topicId);
