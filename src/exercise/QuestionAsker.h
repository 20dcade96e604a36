// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting a question to the pupil in Quiz and Test: the question QuestionList(QuestionIndex) is
// asked 500 ms after ask() (LabelTimer3): its caption appears in the word label, centred over the
// picture, and 20 ms later (SoundTimer3) its recording is played. Topics whose words are numbers,
// times, activities, signs, movements or letters say "Trouve" (gen004.wav) and then, 800 ms later
// (SoundTimer7), the item's own word recording. 100 ms after the prompt (PauseTimer1) the answer
// wait begins: the mode's `ready` is called. The recordings are asynchronous, so answers are
// taken while the question is still being spoken.
#include <functional>

#include "app/Timer.h"
#include "topic/TopicMode.h"

class TopicPage;

namespace exercise {

struct RunState;

class QuestionAsker {
public:
    static constexpr int CaptionDelayMs = 500;
    static constexpr int PromptDelayMs = 20;
    static constexpr int AnswerPauseMs = 100;

    // Asks the current question of `run`, Quiz or Test; `ready` starts the answer wait.
    QuestionAsker(TopicPage& page, const RunState& run, ModeId mode, std::function<void()> ready);

    // The current question is asked after the caption delay.
    void ask() { LabelTimer3.start(); }
    // The caption was clicked: the question's recording is played again.
    void repeat() { SoundTimer3.start(); }
    void stop();

    Timer LabelTimer3;
    Timer SoundTimer3;
    Timer SoundTimer7;
    Timer PauseTimer1;

private:
    void showCaption();
    void speak();
    void speakWord();
    void startAnswerWait();

    TopicPage& page_;
    const RunState& run_;
    ModeId mode_;
    std::function<void()> ready_;
};

}  // namespace exercise
