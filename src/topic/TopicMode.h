// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One mode of a topic page: Words, Sentences, Quiz, Write or Test (or a page's own mode in a
// button's place, such as the alphabet's song). The page keeps one object per mode button and
// hands it the events of its mode; each mode owns the timers and the run state it needs, so a
// timer left running by one mode can never act in another.
//
// The page calls start() after a mode button has reset the page, set PageMode and placed the
// marker. stop() is called for every mode when the page is reset (any mode button) and when it
// unloads: the mode stops its timers, hides what it shows and drops any dialog it has open, so
// that the dialog's answer, if one still comes, changes nothing.
#include <QPoint>

#include <cstdint>

// The page's modes, numbered as their buttons Buttons(1..5); None while no mode runs.
enum class ModeId : int16_t { None = 0, Words = 1, Sentences = 2, Quiz = 3, Write = 4, Test = 5 };

class TopicMode {
public:
    virtual ~TopicMode() = default;

    virtual void start() = 0;
    virtual void stop() {}

    // A left click on a hotspot (or one of the page's own answer boxes) that stands for `item`,
    // after the topic's click rules.
    virtual void click(int /*item*/) {}
    // A left click on the word label (the page passes it in every mode).
    virtual void labelClicked() {}
    // The pointer moved over hotspot n at a position inside it (twips), or off the hotspots (the
    // page passes these in every mode: a mode without a use for them leaves them).
    virtual void hover(int /*hotspot*/, QPoint /*twipsPos*/) {}
    virtual void pointerLeft() {}
};
