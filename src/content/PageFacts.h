// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Facts every part of the program and the content builder share: how many topics there are, and
// the size of the page picture that every layout is drawn on.
namespace content {

constexpr int TopicCount = 36;

// The page picture Picture1, in twips; every hotspot, frame and overlay lies inside it.
constexpr int PictureWidth = 13935;
constexpr int PictureHeight = 9999;

}  // namespace content
