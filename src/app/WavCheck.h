#pragma once
// A quick look at a WAV file's header, enough to know whether the audio output can play it:
// RIFF/WAVE with a PCM or float "fmt " chunk and a non-empty "data" chunk. Reads a few dozen
// bytes, so it is cheap enough for the interface thread.
#include <QString>

bool isPlayableWav(const QString& path);
