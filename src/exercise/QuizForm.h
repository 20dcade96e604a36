// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `QuizForm`, the quiz dialog. After an answer it shows the question screen: "Correct !" or
// "Faux !" with "Suivant" (next question) or "Encore" (the same question again) and "Finir";
// after the tenth question the final screen: the score out of 30 with "Encore" (a new quiz) and
// "Finir". Codes left in DialogChoice: -1 go on (Command1, ComAgain), 0 end (Command2, ComOK, and
// a close by the window system). In Polish, resting the pointer on Command1 shows a picture of
// the Polish words for Next or Try again above the pointer.
#include "exercise/ExerciseDialog.h"

class Button;
class CaptionLabel;
class PictureBox;
class PolishHint;

class QuizForm : public ExerciseDialog {
    Q_OBJECT
public:
    static constexpr int Width = 3375;
    static constexpr int Height = 1635;
    static constexpr int HintDelayMs = 700;

    explicit QuizForm(QWidget* parent = nullptr);

    CaptionLabel* label1() const { return label1_; }
    Button* command1() const { return command1_; }
    Button* command2() const { return command2_; }
    Button* comAgain() const { return comAgain_; }
    Button* comOK() const { return comOK_; }
    QWidget* picture1() const;
    PictureBox* nextPolish() const { return nextPolish_; }
    PictureBox* tryAgainPolish() const { return tryAgainPolish_; }
    PolishHint& hint() const { return *hint_; }

    // The question screen after an answer: Label1 := result ("Correct !" or "Faux !"); Command1 reads
    // "Encore" with the try-again tooltip when tryAgain, else "Suivant" with the next tooltip (tooltip
    // set only for interface languages 0..4); Command1 and Command2 shown, ComAgain and ComOK hidden.
    void setQuestionScreen(const QString& result, bool tryAgain);
    // The final screen: Label1 := "Tu as marqué " + score + " sur 30."; Command1, Command2 hidden,
    // ComOK shown (Timer1 then shows ComAgain).
    void setFinalScreen(int score);
    bool onFinalScreen() const;

protected:
    void refresh() override;
    void closedByWindowSystem() override;
    void hideEvent(QHideEvent* event) override;

private:
    void showQuestionLayout();

    CaptionLabel* label1_;
    Button* command1_;
    Button* command2_;
    Button* comAgain_;
    Button* comOK_;
    PictureBox* picture1_;
    PictureBox* nextPolish_;
    PictureBox* tryAgainPolish_;
    PolishHint* hint_;
    bool tryAgain_ = false;  // the question screen offers another try (a third wrong answer moves on)
    int score_ = 0;          // the score the final screen shows
};
