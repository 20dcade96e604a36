#pragma once
// The built-in alert heard when a recording is missing or cannot be played: a short two-tone
// chime, as a complete 16-bit mono PCM WAV file.
#include <QByteArray>

QByteArray alertWav();
