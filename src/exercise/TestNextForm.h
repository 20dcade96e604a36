// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `TestNextForm`, the review of a test's errors, shown while a wrongly answered object flashes:
// "Suivant" (1, the next error; disabled on the last), "Répéter" (2, say the word again) and
// "Finir" (3, end the review; also the answer when the window system closes it).
#include "exercise/ExerciseDialog.h"

class Button;

class TestNextForm : public ExerciseDialog {
    Q_OBJECT
public:
    static constexpr int Width = 3375;
    static constexpr int Height = 1530;

    explicit TestNextForm(QWidget* parent = nullptr);

    Button* command1() const { return command1_; }
    Button* command2() const { return command2_; }
    Button* command3() const { return command3_; }

protected:
    void refresh() override;
    void closedByWindowSystem() override;

private:
    Button* command1_;
    Button* command2_;
    Button* command3_;
};
