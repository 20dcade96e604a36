// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window `Titles`: the splash picture with the product name appearing in three parts,
// then the notice line and the "Commencer" button that opens the index.
#include <QWidget>
#include <array>
#include <functional>

#include "app/Timer.h"

class Button;
class DialogKeys;
class CaptionLabel;
class PictureBox;

class Titles : public QWidget {
    Q_OBJECT
public:
    // `showIndex` runs when the pupil presses "Commencer".
    explicit Titles(std::function<void()> showIndex, QWidget* parent = nullptr);

    // Start-up's last step: arm the setup timer and show the splash without waiting.
    void start();
    // Runs `step` once, as soon as the splash has been painted, and at the latest when the setup
    // timer fires (before it arms the music): work that need not delay the splash's first picture.
    void whenOnScreen(std::function<void()> step) { onScreen_ = std::move(step); }

    // The title parts, the notice line (3) and "Commencer": made once the splash has been painted
    // (or when first asked for), hidden until their time.
    CaptionLabel* label(int i);
    Button* commandButton();
    int counter() const { return counter_; }

    static constexpr int SetupMs = 20;
    static constexpr int FirstTitleMs = 2750;
    static constexpr int TitleGapMs = 1100;
    static constexpr int NoticeGapMs = 2220;

protected:
    // Closed through the window system (Alt+F4, the window manager's close) before "Commencer":
    // there is no other window to go on with and nothing to report yet, so the program ends.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void makeTitles();
    void afterFirstPaint();
    void runOnScreenStep();
    void onSetup();
    void onTitleTick();
    void onCommencer();

    std::function<void()> showIndex_;
    std::function<void()> onScreen_;
    PictureBox* image1_;
    std::array<CaptionLabel*, 4> labels_{};
    Button* command1_ = nullptr;
    DialogKeys* keys_;
    bool painted_ = false;
    Timer TimerSetup;
    Timer Timer1;
    int counter_ = 0;
};
