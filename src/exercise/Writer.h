// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Writer`, Write mode's answer dialog: the start of the answer sentence ("C'est une") followed by
// the answer box, in which every letter still to type is a "?". The pupil types over the question
// marks (the rules are AnswerLine's), inserts accented letters with eleven buttons, asks for
// letters with "Aide-moi!" within the budget (half of a word's letters, rounded down, and 20 in a
// run) and has three checks per word ("OK", or Enter in the box). A right answer earns 3, 2 or 1
// points by the check; after the third wrong check the word is shown. The word's recording follows
// every answer, and "Suivant" goes on to the next word.
//
// Codes left in DialogChoice: 1 "Suivant", 3 "Finir" (and a close by the window system); after the
// tenth word the dialog closes by itself as the word is heard and leaves the code it found (the
// Write mode sets 0 before showing it). The mode shows it with Timer1 armed, as the other dialogs.
#include <QColor>
#include <QString>
#include <functional>

#include "app/Timer.h"
#include "exercise/AnswerLine.h"
#include "exercise/ExerciseDialog.h"
#include "exercise/RunState.h"

class AnswerBox;
class Button;
class CaptionLabel;
class PictureBox;
class QHideEvent;
class QLineEdit;

// What the dialog needs to know about the word being asked.
struct WriterWord {
    QString leadIn;               // Label1: the sentence start and the article, may be ""
    QString target;               // the text to type (TargetWord)
    QString wordSound;            // the word's recording, played after the answer
    QString rightSound;           // the praise after a right answer: "gen002.wav" (Numbers "gen005.wav")
    int rightWordDelayMs = 500;   // from the praise to the word (Numbers 850)
    QString revealSound;          // after the third wrong check, before the word: "" or "gen007.wav"
    int revealWordDelayMs = 500;  // from the third wrong check to the word (550 after "gen007.wav")
    bool lastWord = false;        // the tenth word: the dialog closes as the word's recording starts
    bool narrowLeadIn = false;    // an empty lead-in 45 twips wide, so that the box starts at the left
};

class Writer : public ExerciseDialog {
    Q_OBJECT
public:
    static constexpr int Width = 5535;
    static constexpr int Height = 2175;
    static constexpr int AccentCount = 11;
    // Help letters in one run.
    static constexpr int RunHelpLimit = 20;

    // The answers count in `run` (Write mode's own): its Score and AttemptCount. Without one the
    // dialog keeps a run of its own.
    explicit Writer(QWidget* parent = nullptr, exercise::RunState* run = nullptr);

    // Prepares the dialog for one word: Label1 shows the lead-in and the box starts 30 twips after
    // it, as long as the word, showing its mask; the dialog is ready ("Aide-moi!" enabled while the
    // run's help budget lasts). TargetWord := the word; AttemptCount and WordHelpCount := 0.
    void askWord(const WriterWord& word);

    exercise::RunState& run() { return run_; }
    QString TargetWord;          // the word being asked
    int16_t WordHelpCount = 0;   // help letters given in this word
    int16_t WriteHelpCount = 0;  // help letters given in this run (Write mode sets it to 0)

    // Called after the third wrong check, as the word is shown in the box (the shops show their
    // sign then).
    std::function<void()> onReveal;

    PictureBox* picture1() const { return picture1_; }
    CaptionLabel* label1() const { return label1_; }
    QLineEdit* text1() const;
    Button* command1() const { return command1_; }
    Button* comOK() const { return comOK_; }
    Button* command2() const { return command2_; }
    PictureBox* picture2() const { return picture2_; }
    Button* command3(int i) const { return command3_[i]; }
    const AnswerLine& line() const;
    // 500 ms, one-shot: makes the dialog ready for the next word and hides it.
    Timer& timerNext1() { return TimerNext1; }
    // One-shot, its interval set by each answer: plays the word's recording.
    Timer& soundTimer1() { return SoundTimer1; }

protected:
    void refresh() override;
    void closedByWindowSystem() override;
    void hideEvent(QHideEvent* event) override;

private:
    void okPressed();
    void command1Pressed();
    void helpPressed();
    void endPressed();
    void accentPressed(int i);
    // CheckTypedAnswer: judges the box, counts the check and the points, and says what follows.
    void checkTypedAnswer();
    // Command1 reads "Suivant" with its tooltip.
    void showAnswered();
    // Command1 reads "Aide-moi!" with its tooltip.
    void showHelpCaption();
    // The box is being judged (grey lead-in, box and OK disabled), or open for typing.
    void setJudging(bool judging);
    // The help budget of the word or of the run is spent.
    bool helpSpent() const;
    // Cursor to 0, box, OK and lead-in as for a new word, "Aide-moi!" enabled or not.
    void makeReady(bool helpEnabled);
    // TimerNext1's action: ready for the next word, and hidden (the code stays as it is).
    void closeForNextWord();

    PictureBox* picture1_;
    CaptionLabel* label1_;
    AnswerBox* text1_;
    Button* command1_;
    Button* comOK_;
    Button* command2_;
    PictureBox* picture2_;
    Button* command3_[AccentCount];
    QColor labelColour_;
    exercise::RunState ownRun_;
    exercise::RunState& run_;
    WriterWord word_;
    Timer TimerNext1;
    Timer SoundTimer1;
};
