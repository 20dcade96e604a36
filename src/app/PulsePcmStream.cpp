// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PulsePcmStream.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

// Maps each sample type to the matching little-endian PulseAudio format. A value outside the
// switch gives PA_SAMPLE_INVALID, which pa_sample_spec_valid rejects in start, so no stream is
// made.
pa_sample_format_t toPulse(SampleType sample) {
    switch (sample) {
        case SampleType::UInt8:
            return PA_SAMPLE_U8;
        case SampleType::Int16:
            return PA_SAMPLE_S16LE;
        case SampleType::Int32:
            return PA_SAMPLE_S32LE;
        case SampleType::Float:
            return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// The loop is locked for the lifetime of one of these.
class Locked {
public:
    // Each public call takes this lock before touching context_ or stream_, because the library's
    // own thread runs the callbacks and changes their states at the same time.
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Every change of the connection's or the stream's state wakes the waiting call.
void wake(pa_threaded_mainloop* loop) { pa_threaded_mainloop_signal(loop, 0); }
// Both callbacks get the loop as the userdata registered in connected and start.
void contextChanged(pa_context*, void* loop) { wake(static_cast<pa_threaded_mainloop*>(loop)); }
void streamChanged(pa_stream*, void* loop) { wake(static_cast<pa_threaded_mainloop*>(loop)); }

// Lives on waitUntil's stack; the timer callback marks it passed so the wait loop can end even if
// no state ever changes.
struct Deadline {
    pa_threaded_mainloop* loop;
    bool passed = false;
};
// Sets the flag before signalling, so the woken waiter sees it on its next check.
void deadlinePassed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* deadline) {
    auto* d = static_cast<Deadline*>(deadline);
    d->passed = true;
    wake(d->loop);
}

// These are the final states; once the context reaches one of them it never becomes ready.
bool contextGone(pa_context* context) {
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

}  // namespace

// If the loop cannot be made or started, loop_ stays null and every public call gives up at once:
// start returns false, write returns 0.
PulsePcmStream::PulsePcmStream() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

// The stream and context are released under the lock, but the loop thread is stopped only after
// the lock is released.
PulsePcmStream::~PulsePcmStream() {
    if (!loop_) return;
    {
        const Locked locked(loop_);
        dropStream();
        dropContext();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

// Returns early without arming a timer when `done` already holds. Otherwise it sets a timer
// AnswerWaitMs from now and sleeps on the loop, which releases the lock until a callback signals.
// `done` is checked once more at the end, so an answer that comes with the deadline still counts.
// The timer is freed before `deadline` leaves scope, so its callback never reaches a dead object.
template <typename Done>
bool PulsePcmStream::waitUntil(Done done) {
    if (done()) return true;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    Deadline deadline{loop_};
    struct timeval at {};
    pa_timeval_add(pa_gettimeofday(&at), pa_usec_t(AnswerWaitMs) * PA_USEC_PER_MSEC);
    pa_time_event* timer = api->time_new(api, &at, deadlinePassed, &deadline);
    while (!done() && !deadline.passed) pa_threaded_mainloop_wait(loop_);
    api->time_free(timer);
    return done();
}

// Reached with the loop locked, from start only.
bool PulsePcmStream::connected() {
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) return true;
    // A connection that failed (the server went away) or never came up is dropped, and a new one
    // tried: the server may be back, or may have started since.
    dropContext();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Parlavista");
    if (!context_) return false;
    pa_context_set_state_callback(context_, contextChanged, loop_);
    // PA_CONTEXT_NOAUTOSPAWN means no server is launched here; with none running, the connection
    // fails.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        dropContext();
        return false;
    }
    // Waiting also ends early on a failed context, so a refused connection does not use up the
    // whole AnswerWaitMs.
    const bool ready =
        waitUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY || contextGone(context_); }) &&
        pa_context_get_state(context_) == PA_CONTEXT_READY;
    // One that is still on its way is kept: a later sound finds it ready.
    if (!ready && contextGone(context_)) dropContext();
    return ready;
}

// Any earlier stream is dropped first, so each start opens a new stream.
bool PulsePcmStream::start(const PcmFormat& format) {
    if (!loop_) return false;
    const Locked locked(loop_);
    dropStream();
    if (!connected()) return false;
    const pa_sample_spec spec{toPulse(format.sample), uint32_t(format.rate), uint8_t(format.channels)};
    if (!pa_sample_spec_valid(&spec)) return false;
    stream_ = pa_stream_new(context_, "sound", &spec, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, streamChanged, loop_);
    // Only the target length is set, to BufferMs worth of bytes; every field set to -1 is left to
    // the server.
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(format.bytesForMs(BufferMs));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    // PA_STREAM_ADJUST_LATENCY asks the server to size its latency from tlength, which keeps the
    // delay small.
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        dropStream();
        return false;
    }
    const bool ready = waitUntil([this] {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
    });
    // A stream that failed is dropped. The context is dropped only if it is gone too; a context
    // that is still live is kept for the next start.
    if (!ready || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        dropStream();
        if (contextGone(context_)) dropContext();
        return false;
    }
    return true;
}

// Returns the whole size when the bytes are handed over, and 0 when the input is empty, when no
// ready stream exists, or when the write fails. With no free callback, the library copies the
// bytes.
qint64 PulsePcmStream::write(const QByteArray& pcm) {
    if (!loop_ || pcm.isEmpty()) return 0;
    const Locked locked(loop_);
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY) return 0;
    // The server takes what it is given beyond its buffer and plays it in turn.
    if (pa_stream_write(stream_, pcm.constData(), size_t(pcm.size()), nullptr, 0, PA_SEEK_RELATIVE) < 0) return 0;
    return pcm.size();
}

// The trigger's result is not waited for; its operation is released at once.
void PulsePcmStream::finish() {
    if (!loop_) return;
    const Locked locked(loop_);
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY) return;
    // Playing begins once the server holds a buffer's worth; a shorter sound is started now
    // rather than never.
    if (pa_operation* started = pa_stream_trigger(stream_, nullptr, nullptr)) pa_operation_unref(started);
}

void PulsePcmStream::stop() {
    if (!loop_) return;
    const Locked locked(loop_);
    dropStream();
}

// The callback is cleared first, so a stream being torn down can no longer wake a waiter.
void PulsePcmStream::dropStream() {
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    // Disconnecting drops what is queued: silence at once.
    if (pa_stream_get_state(stream_) == PA_STREAM_READY || pa_stream_get_state(stream_) == PA_STREAM_CREATING)
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

// The stream is dropped first because it belongs to the context.
void PulsePcmStream::dropContext() {
    dropStream();
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}
