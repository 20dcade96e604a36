// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random use of the whole program, in virtual time: a seeded pupil who moves the mouse, clicks
// with each button, double-clicks, drags, presses keys and types, answers questions, presses the
// dialogs' buttons, closes windows and changes their state, on the index, Help, the prompts, the
// name box, the print dialog and every page, with the clock advanced between events. After every
// event the program's invariants are checked (random/Invariants.h); an event on a window behind a
// modal dialog must change nothing. "Sortir" ends the program (the test records it instead of
// quitting) and a fresh one starts, until the events are spent.
#include <QString>
#include <QStringList>
#include <map>

namespace random_use {

struct Outcome {
    bool ok = true;
    long events = 0;   // events run
    int programs = 0;  // programs started (each ended by Sortir or the close box, but the last)
    QString failure;   // the first broken invariant, with the events that led to it
    // How often the run reached what random use is meant to reach ("quiz result", "Help" ...).
    std::map<QString, int> reached;
};

// Runs `events` events of `seed` on the program reading the content pack in `packFolder`.
Outcome run(const QString& packFolder, unsigned seed, long events);

}  // namespace random_use
