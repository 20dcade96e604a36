// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV data made in code: the built-in alert heard when a recording is missing or cannot be
// played (a short two-tone chime), and the tones tests and benchmarks play.
#include <QByteArray>
#include <vector>

// A complete 16-bit mono PCM WAV file holding the samples.
QByteArray pcm16MonoWav(const std::vector<qint16>& samples, int rate);
// A sine tone of `ms` milliseconds at `hz`, amplitude out of 32767.
QByteArray toneWav(int ms, int hz, int amplitude = 12000, int rate = 22050);
QByteArray alertWav();
