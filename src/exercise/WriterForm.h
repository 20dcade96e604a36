// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `WriterForm`, the result of a Write run: "Tu as marqué N sur 30." with "Encore" (-1, a new run)
// and "Finir" (0, the end; also the answer when the window system closes it). It also holds a
// "Suivant" and a "Finir" button of the language table, which Write mode keeps hidden; in Polish,
// resting the pointer on "Suivant" would show a picture of the Polish word above the pointer.
#include "exercise/ExerciseDialog.h"

class Button;
class CaptionLabel;
class PictureBox;
class PolishHint;

class WriterForm : public ExerciseDialog {
    Q_OBJECT
public:
    static constexpr int Width = 3810;
    static constexpr int Height = 1650;
    static constexpr int HintDelayMs = 700;

    explicit WriterForm(QWidget* parent = nullptr);

    // Label1 := "Tu as marqué " + score + " sur 30."; "Finir" shown, "Suivant" and the other "Finir"
    // hidden ("Encore" joins when the dialog refreshes).
    void setScore(int score);

    CaptionLabel* label1() const { return label1_; }
    Button* comAgain() const { return comAgain_; }
    Button* comOK() const { return comOK_; }
    Button* command1() const { return command1_; }
    Button* command2() const { return command2_; }
    PictureBox* invisible() const { return invisible_; }
    PictureBox* nextPolish() const { return nextPolish_; }
    PolishHint& hint() const { return *hint_; }

protected:
    void refresh() override;
    void closedByWindowSystem() override;
    void hideEvent(QHideEvent* event) override;

private:
    CaptionLabel* label1_;
    Button* comAgain_;
    Button* comOK_;
    Button* command1_;
    Button* command2_;
    PictureBox* invisible_;
    PictureBox* nextPolish_;
    PolishHint* hint_;
    int score_ = 0;
};
