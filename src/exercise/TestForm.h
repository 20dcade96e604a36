// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `TestForm`, the test result: the score out of the number of questions and, when there were
// errors, the offer to see them ("Oui" 1, "Non" 0); after a perfect test "Bravo !" with "OK" (0).
// Closed by the window system it answers 0.
#include "exercise/ExerciseDialog.h"

class Button;
class CaptionLabel;

class TestForm : public ExerciseDialog {
    Q_OBJECT
public:
    static constexpr int Width = 3810;
    static constexpr int Height = 2055;

    explicit TestForm(QWidget* parent = nullptr);

    CaptionLabel* label1() const { return label1_; }
    CaptionLabel* label2() const { return label2_; }
    Button* comYes() const { return comYes_; }
    Button* comNo() const { return comNo_; }
    Button* comOK() const { return comOK_; }
    QWidget* picture1() const;

    // Label1 := "Tu as marqué " + score + " sur " + testLength + "."; when score < testLength Label2 :=
    // reviewOffer ("Veux-tu voir les erreurs?" or a topic's own wording) with Oui and Non shown and OK
    // hidden; when every answer was right Label2 := "Bravo !" with only OK shown.
    void setResult(int score, int testLength, const QString& reviewOffer);

protected:
    void refresh() override;
    void closedByWindowSystem() override;

private:
    CaptionLabel* label1_;
    CaptionLabel* label2_;
    Button* comYes_;
    Button* comNo_;
    Button* comOK_;
    QWidget* picture1_;
    int score_ = 0;
    int testLength_ = 0;
};
