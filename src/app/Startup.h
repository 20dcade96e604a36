#pragma once
// The start-up sequence, in its order: shared state, the windows created hidden with the English
// tooltips, the remembered language, a fresh progress record, then the splash.
#include <functional>

class Titles;

struct StartupWindows {
    // Creates the index window (its creation step sets WindowLeft, WindowTop and MusicOn) and the
    // dialogs whose tooltips the language tables set, hidden, binding their tooltips.
    std::function<void()> createHiddenWindows;
    // Shows the index; the splash's "Commencer" button calls it.
    std::function<void()> showIndex;
};

// Runs the sequence and returns once the splash is showing. The splash belongs to the caller.
Titles* StartUp(const StartupWindows& windows);
