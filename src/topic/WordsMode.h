// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words mode, the exploring mode every page opens in: resting the pointer on an object shows its
// French word beside the pointer after LabelTimer1 (300 ms); clicking it speaks the word after
// SoundTimer1 (20 ms when the label already shows, else 200 ms) and marks Words mode as used for
// the topic.
//
// What cancels what: moving to another hotspot drops a pending word sound and hides the label;
// moving inside the same hotspot restarts the label delay unless a word sound is waiting, and
// leaves a shown label where it is; leaving the hotspots (or a mode button) drops both and hides
// and empties the label; a second click on the same hotspot restarts the sound delay.
#include <QPoint>
#include <QString>
#include <cstdint>

#include "topic/TopicMode.h"

class TopicPage;

class WordsMode final : public TopicMode {
public:
    static constexpr int LabelDelayMs = 300;
    static constexpr int SoundDelayShownMs = 20;
    static constexpr int SoundDelayHiddenMs = 200;
    // The label stands this far above the pointer and to its right, and never above this Top.
    static constexpr int LabelAbovePointer = 420;
    static constexpr int LabelRightOfPointer = 30;
    static constexpr int LabelMinTop = 15;

    explicit WordsMode(TopicPage& page);

    // Words mode is driven by the pointer: starting it does nothing more than the mode switch.
    void start() override {}
    void stop() override;
    // The pointer moved over hotspot n, at a position inside it (twips); a special page may take
    // the move itself (a shop's sign, a dish).
    void hover(int hotspot, QPoint twipsPos) override;
    // The pointer moved off the hotspots: onto the picture, the window background or the label.
    void pointerLeft() override;
    // A left click that stands for item n (after the topic's click rules).
    void click(int item) override;

    // The label's text for a word of item n (" word ", or Time's " word. ").
    QString labelText(int item, const QString& word) const;

    int16_t HoverItem = 0;  // the hotspot last entered
    int16_t PointerX = 0;   // the pointer inside it, twips
    int16_t PointerY = 0;
    QString NextSoundFile;  // the word a click asked for, played after the sound delay

private:
    void showLabel();
    void playWord();

    TopicPage& page_;
};
