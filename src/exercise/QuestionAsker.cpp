// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/QuestionAsker.h"

#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/QuestionWording.h"
#include "exercise/RunState.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace exercise {

// Four timers chain one question: LabelTimer3 shows the caption, SoundTimer3 plays the prompt,
// SoundTimer7 plays the word after the TrouveThenWord prompt, and PauseTimer1 hands over to
// ready_. `run` is kept by reference and must outlive this object.
QuestionAsker::QuestionAsker(TopicPage& page, const RunState& run, ModeId mode, std::function<void()> ready)
    : LabelTimer3(CaptionDelayMs, [this] { showCaption(); }),
      SoundTimer3(PromptDelayMs, [this] { speak(); }),
      SoundTimer7(content::WordAfterTrouveMs, [this] { speakWord(); }),
      PauseTimer1(AnswerPauseMs, [this] { startAnswerWait(); }),
      page_(page),
      run_(run),
      mode_(mode),
      ready_(std::move(ready)) {}

void QuestionAsker::stop() {
    // Stopping all four cuts the chain short at whatever step it has reached.
    for (Timer* t : {&LabelTimer3, &SoundTimer3, &SoundTimer7, &PauseTimer1}) t->stop();
}

void QuestionAsker::showCaption() {
    // Each step stops its own timer first, so that it fires once per question.
    LabelTimer3.stop();
    const int q = run_.currentQuestion();
    // Each step rereads the current question; when none is asked the chain ends here and ready_ is
    // never called.
    if (q < 0) return;
    // A page with machinery of its own brings the item into view first (Family's persons).
    page_.exerciseListener().focusItem(page_, q);
    page_.WordList(q);
    WordLabel* label = page_.label();
    const QString caption = page_.topic().questionCaption(q);
    if (caption.isEmpty()) {
        // The alphabet asks by sound alone.
        label->hide();
    } else {
        label->setFittedCaption(caption);
        // The topic places the caption horizontally from the label's fitted width; its top stays
        // where it was.
        twips::move(label, page_.topic().questionCaptionLeft(twips::width(label)), twips::top(label));
        label->show();
    }
    SoundTimer3.start();
}

void QuestionAsker::speak() {
    SoundTimer3.stop();
    const int q = run_.currentQuestion();
    if (q < 0) return;
    // With TrouveThenWord the fixed "gen004.wav" plays and the word follows after
    // WordAfterTrouveMs; otherwise the question's own sound plays and only Quiz goes on to the
    // answer pause.
    if (page_.topic().questionPrompt() == content::QuestionPrompt::TrouveThenWord) {
        PlaySound(QStringLiteral("gen004.wav"));
        SoundTimer7.start();
        return;
    }
    PlaySound(page_.topic().questionSoundName(q));
    if (mode_ == ModeId::Quiz) PauseTimer1.start();
}

void QuestionAsker::speakWord() {
    SoundTimer7.stop();
    const int q = run_.currentQuestion();
    if (q < 0) return;
    PlaySound(page_.topic().wordSoundName(q));
    // After the word, Quiz always starts the answer pause; Write and Test start it only when the
    // topic's answerWaitAfterWordInTest() is true.
    if (mode_ == ModeId::Quiz || page_.topic().answerWaitAfterWordInTest()) PauseTimer1.start();
}

void QuestionAsker::startAnswerWait() {
    PauseTimer1.stop();
    if (ready_) ready_();
}

}  // namespace exercise
