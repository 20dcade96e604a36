// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every event of random use, whatever the pupil did: the program's own rules
// about windows, dialogs, modes, scores and timers.
#include <QString>
#include <QStringList>
#include <vector>

class Shell;
class Timer;
class TestProgram;
class TopicPage;

namespace random_use {

// Every rule broken now, one line each (empty when all hold):
//  - the splash, or else either the index or exactly one page, shows;
//  - at most one modal dialog shows (a dialog opened from a showing dialog, the language chooser
//    over Help, stands on it), and every dialog's owner window shows;
//  - every page's PageMode is 0..5;
//  - Score, QuestionIndex, AttemptCount, the help counts and the best scores are within the bounds
//    of the mode the page is in;
//  - no timer of a page that is not showing runs;
//  - everything a mode shows on the page (the word label, the sentence displays, the marker, the
//    highlights, Body's writing-only hotspot, the Family chooser and tags, the restaurant's menu,
//    answer boxes and dish box, the shop signs) shows only in its mode, and Menu is disabled only
//    while the Sentences dialog shows.
QStringList brokenInvariants(TestProgram& t, Shell& shell);

// What an event on a window behind a modal dialog may not change: the shared state, every page's
// fields, which windows and controls show, the sounds asked for, the beeps and the timers.
QString stateSignature(TestProgram& t);

// The page that shows, or nullptr.
TopicPage* shownPage();
// Every timer a page owns, its modes', dialogs' and special machinery's included, with its name.
std::vector<std::pair<const Timer*, QString>> pageTimers(TopicPage& page);

}  // namespace random_use
