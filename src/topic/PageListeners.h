// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a special page hears from its page, by concern. A special page's class derives from the
// listeners it joins besides PageBehaviour (`class ShopsPage : public PageBehaviour, public
// SentenceListener, ...`); the page tells each event to the behaviour only if it listens, and
// every hook's default does nothing.
#include "topic/TopicMode.h"

class TopicPage;

// The page's life: built, opened, closed, translated, reset and switched to a mode.
class PageLifeListener {
public:
    virtual ~PageLifeListener() = default;
    // The page has made its hotspots (right after its first paint, or when first asked for):
    // dress them as the page shows them.
    virtual void hotspotsMade(TopicPage&) {}
    // After the template's load steps, each time the page is opened.
    virtual void loaded(TopicPage&) {}
    // After the page is unloaded (Menu button or close box).
    virtual void unloaded(TopicPage&) {}
    // LanguageTimer has set the button tooltips for this interface language: set the tooltips of
    // the page's own controls.
    virtual void tooltipsApplied(TopicPage&, int /*interfaceLanguage*/) {}
    // ResetPage: hide what the page's own machinery shows.
    virtual void reset(TopicPage&) {}
    // A mode button has reset the page, set PageMode and started mode 1 to 5.
    virtual void modeStarted(TopicPage&, ModeId /*mode*/) {}
};

// Sentences mode: sentence k is being shown (its frame, inset picture and overlays are up) or
// taken down (Next or End).
class SentenceListener {
public:
    virtual ~SentenceListener() = default;
    virtual void sentenceShown(TopicPage&, int /*sentence*/) {}
    virtual void sentenceHidden(TopicPage&, int /*sentence*/) {}
};

// The exercises: Quiz, Write, Test and the test review.
class ExerciseListener {
public:
    virtual ~ExerciseListener() = default;
    // Item n is about to be asked, revealed or reviewed: bring it into view (Family shows the
    // person the item belongs to).
    virtual void focusItem(TopicPage&, int /*item*/) {}
    // Quiz and Test: a click answers with item n and is about to be judged (Shops shows the
    // clicked shop's sign in Quiz).
    virtual void answerClicked(TopicPage&, int /*item*/, ModeId /*mode*/) {}
    // Quiz and Write: after the third wrong answer the asked item n is shown (Shops shows its
    // sign).
    virtual void answerRevealed(TopicPage&, int /*item*/) {}
    // Quiz: the screen that closes a question has closed, or Write has finished a word (Shops
    // hides the signs again).
    virtual void questionClosed(TopicPage&) {}
    // A run of Quiz, Write or Test has ended, by its last screen or by the pupil (Family hides
    // the persons, the restaurant puts its page picture back). Not called when a mode button or
    // the page closing cuts a run short: reset() and unloaded() cover those.
    virtual void exerciseEnded(TopicPage&, ModeId /*mode*/) {}
};
