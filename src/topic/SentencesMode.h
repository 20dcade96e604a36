// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sentences mode: the page steps through the topic's sentences. For each one it marks what the
// sentence speaks of (the sentence's picture in the inset box, or its frame on the scene with the
// overlay pictures that go with it), shows the sentence in the word label (LabelTimer2, 20 ms),
// speaks it after the topic's sound delay (SoundTimer2) and, after the topic's dialog delay
// (TimerContinue), offers Next, Repeat and End in the Sentences dialog. Hearing the last sentence
// marks the topic's sentences as done; Next is not offered there.
#include <cstdint>

#include "topic/TopicMode.h"

class TopicPage;

class SentencesMode final : public TopicMode {
public:
    static constexpr int CaptionDelayMs = 20;
    // Frame pages: the label keeps at least this far from the left edge, and goes under its
    // frame when it would stand above this Top.
    static constexpr int LeftMargin = 30;
    static constexpr int MinTopAboveFrame = 290;
    static constexpr int GapBelowFrame = 30;

    explicit SentencesMode(TopicPage& page);

    // The "Phrases" button, after the page was reset: sentence 0 is shown and the run begins.
    void start() override;
    // The run stops where it is: a dialog that closes later does nothing (a mode button, the
    // page unloading).
    void stop() override;

    // What sentence k shows besides the label, and taking it down again.
    void showDisplays(int sentence);
    void hideDisplays(int sentence);
    // The next sentence of the topic's sequence after k; -1 after the last.
    int nextSentence(int sentence) const;
    bool isLast(int sentence) const;

    int16_t SentenceIndex = 0;  // the sentence shown, or last shown

private:
    void showCaption();
    void speak();
    void offerChoice();
    void afterChoice(std::uint64_t run);
    void placeCaption();

    TopicPage& page_;
    std::uint64_t run_ = 0;  // counts runs and cancellations
};
