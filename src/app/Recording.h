// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a recording for the sound output, whatever its kind. The file's own bytes decide how it
// is read, not its name: a RIFF/WAVE file is read by WavFile, every other kind (FLAC, Ogg Vorbis,
// Opus, MP3, and whatever else libsndfile reads) is decoded by libsndfile (DecodedRecording). Both
// check the whole recording before a sample is played, so a file that is damaged or cut short
// gives the alert and nothing else.
#include <QString>
#include <memory>

#include "app/WavFile.h"

// The file at `path`, checked and ready to play; nullptr when it cannot be played, with the
// reason in `why` (a few words) when it is given.
std::unique_ptr<PcmSource> openRecording(const QString& path, QString* why = nullptr);

// The recordings' file name endings that stand in for ".wav": a file "House106.mp3" plays where
// "House106.wav" is asked for. In order of preference, after the ".wav" file itself.
const QStringList& recordingStandIns();
