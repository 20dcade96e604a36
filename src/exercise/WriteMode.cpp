// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/WriteMode.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "content/Catalogue.h"
#include "content/ExerciseDialogs.h"
#include "content/WriteSplit.h"
#include "exercise/QuestionDraw.h"
#include "exercise/Writer.h"
#include "exercise/WriterForm.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"

namespace exercise {

// The flash timer toggles the marked item's highlight every FlashMs, but only when the mode's own
// highlight marks it; an item the page marked its own way is left alone.
WriteMode::WriteMode(TopicPage& page)
    : ExerciseRun(page, ModeId::Write), TimerFlash(FlashMs, [this] {
          if (marked_ >= 0 && !markedByPage_) page_.toggleHighlight(marked_);
      }) {}

WriteMode::~WriteMode() = default;

// Created on first use with the mode as its run, so the dialog's checks add to this run's Score
// and AttemptCount rather than to a run of its own.
Writer& WriteMode::writer() {
    if (!writer_) {
        writer_ = std::make_unique<Writer>(&page_, this);
        // After a third wrong check the answer is shown: a shop shows its sign with it.
        writer_->onReveal = [this] {
            if (marked_ >= 0) page_.exerciseListener().answerRevealed(page_, marked_);
        };
    }
    return *writer_;
}

WriterForm& WriteMode::form() {
    if (!form_) form_ = std::make_unique<WriterForm>(&page_);
    return *form_;
}

// The run-wide help count is reset here because the Writer outlives runs; an empty draw ends the
// run at once, with no dialog shown.
void WriteMode::start() {
    newRun();
    clearRunState();
    writer().WriteHelpCount = 0;
    writer().command1()->setEnabled(true);
    QuestionList = DrawQuestions(page_, RunKind::Write);
    if (QuestionList.empty()) {
        endRun();
        return;
    }
    askWord();
}

// Timers stop and the marking is undone before the dialogs hide, so no flash or pending sound
// outlives the mode.
void WriteMode::stop() {
    newRun();
    TimerFlash.stop();
    unmark();
    if (writer_) {
        writer_->timerNext1().stop();
        writer_->soundTimer1().stop();
        if (writer_->isVisible()) writer_->hide();
    }
    if (form_ && form_->isVisible()) form_->hide();
}

void WriteMode::askWord() {
    AppState& s = appState();
    const int id = topicId();
    const int q = currentQuestion();
    AttemptCount = 0;
    page_.WordList(q);
    // The item is marked in the picture: the page's own way, or its flashing highlight.
    page_.exerciseListener().focusItem(page_, q);
    marked_ = q;
    markedByPage_ = page_.behaviour().markWriteItem(page_, q);
    if (!markedByPage_) {
        page_.showHighlight(q);
        TimerFlash.start();
    }
    const std::optional<content::WriteQuestion> question = topic().writeQuestion(q);
    const content::WriteQuestion asked = question.value_or(content::WriteQuestion{});
    ArticleText = asked.articleText;
    if (!asked.promptSound.isEmpty()) PlaySound(asked.promptSound);

    WriterWord word;
    word.leadIn = asked.leadIn();
    word.target = asked.targetWord;
    word.wordSound = topic().writeAnswerSoundName(q);
    word.rightSound = topic().writeRightSound();
    word.rightWordDelayMs = topic().writeRightWordDelayMs();
    word.revealSound = topic().writeRevealSound();
    word.revealWordDelayMs = topic().writeRevealWordDelayMs();
    // This is the last word when it is the tenth or the last one drawn, whichever comes first:
    // with 6 drawn, index 5 gives 6 >= 6 and the dialog closes itself as the word is heard.
    word.lastWord = QuestionIndex >= RunLength - 1 || size_t(QuestionIndex) + 1 >= QuestionList.size();
    // The road signs with no lead-in start their box at the left edge.
    word.narrowLeadIn = id == content::topic_id::Road && word.leadIn.isEmpty();
    // The Writer closes itself after the last word and leaves this code as it is, so wordDone sees
    // 0 and goes on to the result instead of taking it as "Finir".
    s.DialogChoice = 0;
    Writer& dialog = writer();
    dialog.askWord(word);
    showDialog(dialog, content::ExerciseDialog::Writer, q, [this] { wordDone(); });
}

// The best score is updated before the choice is read, so a run ended early still counts.
void WriteMode::wordDone() {
    AppState& s = appState();
    const int id = topicId();
    if (Score > s.Progress.BestWrite[size_t(id)]) s.Progress.BestWrite[size_t(id)] = Score;
    TimerFlash.stop();
    unmark();
    page_.exerciseListener().questionClosed(page_);
    if (s.DialogChoice == 3) {
        // "Finir": the run ends here, without a result.
        page_.hideHighlights();
        endRun();
        return;
    }
    ++QuestionIndex;
    if (QuestionIndex < RunLength && size_t(QuestionIndex) < QuestionList.size()) {
        askWord();
    } else {
        showResult();
    }
}

// The marking is undone the way it was made, and the reset makes a second call do nothing.
void WriteMode::unmark() {
    if (marked_ < 0) return;
    if (markedByPage_) {
        page_.behaviour().unmarkWriteItem(page_, marked_);
    } else {
        page_.hideHighlight(marked_);
    }
    marked_ = -1;
    markedByPage_ = false;
}

// The form's closing ends the run in every case; only a non-zero choice starts another.
void WriteMode::showResult() {
    WriterForm& dialog = form();
    dialog.setScore(Score);
    showDialog(dialog, content::ExerciseDialog::WriterForm, -1, [this] {
        endRun();
        // "Encore": a new run at once, which goes on with the page's rotation.
        if (appState().DialogChoice != 0) page_.modeButtonClicked(ModeId::Write);
    });
}

}  // namespace exercise
