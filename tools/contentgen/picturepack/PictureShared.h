// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures every page shares: the splash, the index artwork, the program icon, the flags of
// the language buttons, the highlight arrows, and the Polish text pictures (index titles,
// headings and buttons, and the seven Help pages in our own Polish translation).
#include "picturepack/PictureBuild.h"

void buildSharedPictures(PictureTools& tools, PictureOutput& out);
void buildPolishPictures(PictureTools& tools, PictureOutput& out);
