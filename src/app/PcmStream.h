// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the sound output sends its samples: one stream at a time, opened for one sound and closed
// when it ends or another cuts it off. The real one plays through the default audio device; tests
// record what reaches it.
#include <QByteArray>

#include "app/WavFile.h"

class PcmStream {
public:
    virtual ~PcmStream() = default;
    // Opens a stream for samples of this format, closing any open one. False when there is no
    // audio device or it refuses the format; nothing is played then. Never waits for a sound.
    virtual bool start(const PcmFormat& format) = 0;
    // Queues samples behind those already queued; returns how many bytes were taken.
    virtual qint64 write(const QByteArray& pcm) = 0;
    // The sound has no more samples: whatever is queued is played to its end.
    virtual void finish() = 0;
    // Silence at once; the stream is closed.
    virtual void stop() = 0;
};
