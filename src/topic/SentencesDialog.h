// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The `Sentences` dialog of Sentences mode: Next ("Suivant"), Repeat ("Répéter") and End
// ("Finir"), on a light-yellow ground framed in blue, with no caption. The page shows it modally
// after each sentence; the button pressed is left in DialogChoice (1 Next, 2 Repeat, 3 End) and
// the dialog hides itself. It is created once with its page and keeps its state between
// sentences.
#include <QWidget>

#include "app/Timer.h"

class Button;
class RoundedShape;

class SentencesDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 3375;
    static constexpr int Height = 1530;
    // The dialog's top edge is this far below the top of the page picture.
    static constexpr int TopBelowPicture = 7800;

    // `anchor` is the page picture the dialog is placed over.
    explicit SentencesDialog(QWidget* anchor, QWidget* parent = nullptr);

    Button* command1() const { return command1_; }
    Button* command2() const { return command2_; }
    Button* command3() const { return command3_; }
    // Armed by the page as it shows the dialog: 20 ms later the tooltips and the position are set.
    Timer& timer1() { return Timer1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(int choice);
    void onTimer1();

    QWidget* anchor_;
    Button* command1_;
    Button* command2_;
    Button* command3_;
    RoundedShape* border_;
    Timer Timer1;
};
