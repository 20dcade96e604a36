// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the length of a PCM WAV file from its header.
#include <QString>

// The number of sample frames in the file's data chunk; -1 when it is not a readable PCM WAV.
qint64 wavFrames(const QString& path);
