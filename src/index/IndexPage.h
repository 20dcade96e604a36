#pragma once
// The menu window `IndexPage`: created hidden at start-up, shown by the splash, hidden while a
// topic is open. Its panel `Picture1` holds the index artwork and every control.
#include "app/Timer.h"
#include "app/WindowPlacement.h"

class PictureBox;

class IndexPage : public PlacedWindow {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 13995;
    static constexpr int PanelHeight = 9999;

    explicit IndexPage(QWidget* parent = nullptr);

    PictureBox* picture1() const { return picture1_; }
    // Armed by a topic window's Menu button: applies the shared placement once more, 20 ms later.
    Timer& timerSetup() { return TimerSetup; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PictureBox* picture1_;
    Timer TimerSetup;
};
