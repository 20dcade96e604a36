// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu window `IndexPage`: created hidden at start-up (once the splash is painted), shown by
// the splash, hidden while a topic is open. Its panel `Picture1` holds the index artwork and
// every control: the three column headings `Label1(i)`, one label `PageSelector(t)` per topic
// (green once visited), the Polish title pictures `PolishLabel(t)` of eight topics, and the
// buttons "Musique", "Bulletin", "Notes" and "Sortir" (`Buttons(0)`..`Buttons(3)`).
//
// By keyboard the topic labels are one stop of the Tab chain before the buttons (left to right):
// the arrows move among them column by column, Enter or Space opens the focused topic as a click
// does (ObjectKeys). The index shows with the focus on the topic opened last.
#include <array>
#include <functional>

#include "app/Timer.h"
#include "app/WindowPlacement.h"

class Button;
class CaptionLabel;
class HelpWindow;
class ObjectKeys;
class PictureBox;
class PolishHint;
class WorkRecord;

class IndexPage : public PlacedWindow {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 13995;
    static constexpr int PanelHeight = 9999;
    static constexpr int HintDelayMs = 600;

    // The topics whose Polish title is shown as a picture.
    static constexpr std::array<int, 8> PolishPictureTopics{0, 6, 14, 16, 17, 19, 24, 25};

    explicit IndexPage(QWidget* parent = nullptr);

    // The creation step, run as the window is made: the one normal-state position shared with
    // every topic window (WindowLeft, WindowTop, from the screen size) and MusicOn. Start-up runs
    // it in its own order too, since the window itself is made once the splash is on screen.
    static void creationStep();

    // What the buttons open: the work record ("Bulletin") and the Help window ("Notes").
    void setWorkRecord(WorkRecord* record) { workRecord_ = record; }
    // `help` gives the Help window when "Notes" is pressed (it is made on first use).
    void setHelpWindow(std::function<HelpWindow*()> help) { help_ = std::move(help); }
    // Opens topic t's window: created when it does not exist yet, given the index's window
    // state, its language timer started, the topic's welcome recording played and the window
    // shown.
    void setTopicOpener(std::function<void(int topicId)> opener) { topicOpener_ = std::move(opener); }

    // OpenTopic: the click on PageSelector(t).
    void OpenTopic(int t);
    // The "Bulletin" flow: the work record, then "New user?".
    void bulletin();
    // "New user?" answered "Oui": a fresh progress record, every label blue, "Bulletin" disabled.
    void newUser();

    PictureBox* picture1() const { return picture1_; }
    CaptionLabel* heading(int i) const { return headings_[size_t(i)]; }
    CaptionLabel* pageSelector(int t) const { return selectors_[size_t(t)]; }
    // PolishLabel(t): nullptr for a topic without a Polish picture.
    PictureBox* polishLabel(int t) const { return polishLabels_[size_t(t)]; }
    Button* button(int i) const { return buttons_[size_t(i)]; }
    // The keyboard of the topic labels.
    ObjectKeys& topicKeys() const { return *topicKeys_; }
    PolishHint& hint() const { return *hint_; }
    // HoverTopic: the topic whose Polish picture is pending or shown (-1 before the first).
    int hoverTopic() const;
    // Armed by a topic window's Menu button: applies the shared placement once more, 20 ms later.
    Timer& timerSetup() { return TimerSetup; }

    static const QColor Unvisited;
    static const QColor Visited;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createHeadings();
    void createSelectors();
    void createButtons();
    void createKeys();
    void toggleMusic();
    void openNotes();

    PictureBox* picture1_;
    std::array<CaptionLabel*, 3> headings_{};
    std::array<CaptionLabel*, 36> selectors_{};
    std::array<PictureBox*, 36> polishLabels_{};
    std::array<Button*, 4> buttons_{};
    PolishHint* hint_;
    ObjectKeys* topicKeys_ = nullptr;
    Timer TimerSetup;
    int lastButton_ = 0;

    WorkRecord* workRecord_ = nullptr;
    std::function<HelpWindow*()> help_;
    std::function<void(int)> topicOpener_;
};
