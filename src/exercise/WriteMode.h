// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Write mode: ten items drawn with the page's write rotation. Each is marked in the picture (its
// highlight flashes, or the page marks it its own way), the start of its sentence is said and
// shown in the Writer dialog ("C'est une", "Il est", "le rayon"...) and the pupil types the rest
// over the question marks of the answer box, with accent buttons, help letters within a budget
// and three checks. After ten words WriterForm gives the score out of 30 and offers another run.
// The best score of the topic is kept after every word, so a run ended early still counts.
#include <memory>

#include "app/Timer.h"
#include "exercise/ExerciseRun.h"

class Writer;
class WriterForm;

namespace exercise {

class WriteMode final : public ExerciseRun {
public:
    static constexpr int FlashMs = 500;
    static constexpr int RunLength = 10;

    explicit WriteMode(TopicPage& page);
    ~WriteMode() override;

    // StartWrite(): a new run; the first word is asked at once.
    void start() override;
    void stop() override;

    Writer& writer();
    WriterForm& form();

    Timer TimerFlash;     // flashes the item being asked
    QString ArticleText;  // the article split off the word being asked

private:
    void askWord();
    void wordDone();
    void unmark();
    void showResult();

    std::unique_ptr<Writer> writer_;
    std::unique_ptr<WriterForm> form_;
    int marked_ = -1;            // the item marked in the picture, -1 for none
    bool markedByPage_ = false;  // the page marked it its own way
};

}  // namespace exercise
