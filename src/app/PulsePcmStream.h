// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Samples to the default audio device through the PulseAudio client library (the sound server of
// Debian's desktops, PipeWire's included), with a small buffer so that a sound is heard as soon as
// it is written.
//
// The connection to the sound server is made when a sound starts and none is working: a server
// that went away and came back, or that started after the program, is simply found again by the
// next sound, and a sound asked for while there is none is not played at all (never later). Every
// wait for the server's answer is bounded, so a server that does not answer costs a sound, never
// the window. The library runs its own thread for its connection; the program's calls lock it.
#include <QtGlobal>

#include "app/PcmStream.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

class PulsePcmStream final : public PcmStream {
public:
    // The buffer the server is asked for: the time from a write to the sound, at most.
    static constexpr int BufferMs = 40;
    // The longest a start waits for the server to connect or to open the stream.
    static constexpr int AnswerWaitMs = 250;

    PulsePcmStream();
    ~PulsePcmStream() override;
    PulsePcmStream(const PulsePcmStream&) = delete;
    PulsePcmStream& operator=(const PulsePcmStream&) = delete;

    bool start(const PcmFormat& format) override;
    qint64 write(const QByteArray& pcm) override;
    void finish() override;
    void stop() override;

private:
    // With the loop locked: a connected context, connecting anew when there is none.
    bool connected();
    // With the loop locked: waits until `done` holds or AnswerWaitMs have passed.
    template <typename Done>
    bool waitUntil(Done done);
    void dropStream();
    void dropContext();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};
