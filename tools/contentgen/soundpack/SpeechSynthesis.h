// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// French speech from espeak-ng, shaped with sox: 22050 Hz 16-bit mono PCM WAV files, the silence
// around the speech trimmed, then padded with a little silence and normalised.
//
// espeak-ng spends most of its time starting up, so phrases are synthesised in batches: one
// espeak-ng run speaks a batch with long pauses between the phrases, and one sox run cuts it at
// the pauses into one file per phrase, trimming, padding and normalising each. Two batches run at
// a time. A batch that does not cut into exactly one piece per phrase is done again phrase by
// phrase.
#include <QString>

#include <functional>
#include <vector>

struct SpeechRequest {
    QString spoken;      // the text as espeak-ng is to say it (already respelled)
    QString outputPath;  // the WAV file to write
};

// Everything that shapes the sound of a phrase besides its text; part of each recording's key,
// so that changing it makes every phrase again.
QString speechSettings();

// The silence padded before the speech of every phrase, in seconds.
constexpr double SpeechLeadIn = 0.03;

// Writes every request's file. False, with what went wrong, when a tool failed. `placed`, when
// given, hears how many files are written so far each time a batch (or a lone phrase) is done.
bool synthesizeSpeech(const std::vector<SpeechRequest>& requests, const QString& workDir, QString* error,
                      const std::function<void(std::size_t placed)>& placed = {});
