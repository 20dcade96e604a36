// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A topic page with its exercise modes, on a layout that puts every hotspot of the topic in a
// grid over the picture (with a frame or an arrow for every item the page highlights), driven in
// virtual time with real mouse clicks.
#include <QStringList>
#include <functional>

#include "support/TestProgram.h"
#include "topic/PageLayout.h"

class Button;
class TopicPage;
namespace exercise {
class ExerciseRun;
class QuizMode;
class TestMode;
}  // namespace exercise

namespace exercise_fixture {

// The grid layout of a topic: hotspot n in cell n of 12 columns above the button bar.
layout::PageLayout gridLayout(int topicId);

// Where the exercise dialogs count from: the page's outer top edge plus the page picture's Top
// inside the window (pixels on the screen).
int pageTop(const TopicPage* page);

// A hotspot of the topic whose click is a wrong answer to `question` (counted, not ignored).
int wrongHotspot(int topicId, int question);

struct Page {
    TestProgram t;
    TopicPage* page = nullptr;

    // `beforeOpening` may change the program folder (a damaged file) after the grid layout is
    // written and before the page opens.
    explicit Page(int topicId, const std::function<void(TestProgram&)>& beforeOpening = {});

    // A click on mode button i (3 Quiz, 5 Test ...).
    void press(int button);
    // A left click on hotspot n, where the pointer would make it.
    void clickHotspot(int n, Qt::MouseButton button = Qt::LeftButton);
    void clickButton(Button* button);
    void advance(int ms);

    // QuestionList(QuestionIndex), and putting another item there before it is asked.
    int question() const;
    void setQuestion(int item);
    // Lets the current question be asked until the answer wait begins.
    void waitForAnswerWait(int limitMs = 3000);

    // The run of the mode the page is in (Quiz, Write or Test).
    exercise::ExerciseRun& run() const;
    exercise::QuizMode& quiz() const;
    exercise::TestMode& test() const;

    // The recordings asked for since the page opened, and since the last call of takeSounds().
    QStringList sounds() const;
    QStringList takeSounds();

private:
    int taken_ = 0;
};

}  // namespace exercise_fixture
