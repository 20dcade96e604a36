// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up sequence, in its order: shared state, the index's creation step with the English
// tooltips, the remembered language, a fresh progress record, then the splash. The windows the
// splash does not show are made once it is on screen (the index, with its prompts) or on first use
// (the other dialogs); each binds its tooltips as it is made and so takes the table applied last.
#include <functional>

class Titles;

struct StartupWindows {
    // The index window's creation step: WindowLeft, WindowTop and MusicOn.
    std::function<void()> indexCreationStep;
    // Creates the index window and its prompts, hidden, binding their tooltips. The splash runs it
    // once it has been painted, and at the latest when its setup timer fires.
    std::function<void()> createHiddenWindows;
    // Shows the index; the splash's "Commencer" button calls it.
    std::function<void()> showIndex;
};

// Runs the sequence and returns once the splash is showing. The splash belongs to the caller.
Titles* StartUp(const StartupWindows& windows);
