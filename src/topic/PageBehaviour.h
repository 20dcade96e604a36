// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page with machinery of its own adds to the page template. The template calls these
// hooks at fixed points; a page that needs nothing more has no behaviour attached. Each hook's
// default is the template's own behaviour, so a special page overrides only what differs.
#include <QPoint>

#include <memory>
#include <vector>

#include "topic/TopicMode.h"

class QWidget;
class TopicMode;
class TopicPage;

class PageBehaviour {
public:
    virtual ~PageBehaviour() = default;

    // The page has made its hotspots (right after its first paint, or when first asked for):
    // dress them as the page shows them.
    virtual void hotspotsMade(TopicPage&) {}
    // After the template's load steps, each time the page is opened.
    virtual void loaded(TopicPage&) {}
    // After the page is unloaded (Menu button or close box).
    virtual void unloaded(TopicPage&) {}
    // The page's own controls that the keyboard reaches among the picture's objects (a chooser,
    // answer boxes, signs): a key presses them as a left click does. Hidden ones are skipped.
    virtual std::vector<QWidget*> keyboardObjects(TopicPage&) { return {}; }
    // LanguageTimer has set the button tooltips for this interface language: set the tooltips of
    // the page's own controls.
    virtual void tooltipsApplied(TopicPage&, int /*interfaceLanguage*/) {}
    // ResetPage: hide what the page's own machinery shows.
    virtual void reset(TopicPage&) {}
    // A mode button has reset the page, set PageMode and started mode 1 to 5.
    virtual void modeStarted(TopicPage&, ModeId /*mode*/) {}

    // Words mode: the pointer moved over hotspot n. Return true when the page handled it; the
    // template then does nothing more.
    virtual bool hover(TopicPage&, int /*hotspot*/, QPoint /*twipsPos*/) { return false; }
    // Words mode: the pointer moved off the hotspots (the template has hidden the word label).
    virtual void pointerLeft(TopicPage&) {}
    // The item whose word the hover label shows for hotspot n.
    virtual int hoverWordItem(TopicPage&, int hotspot) { return hotspot; }
    // Words mode: the label delay has passed over hotspot n. Return true when the page shows its
    // own thing in place of the floating word label (a shop's sign, a dish); ownWordLabelShown
    // then says whether it is up, for the delay of a click's sound.
    virtual bool showOwnWordLabel(TopicPage&, int /*hotspot*/) { return false; }
    virtual bool ownWordLabelShown(TopicPage&) { return false; }
    // The ItemNumber a click on hotspot n stands for, once the topic's ignored hotspots are
    // dropped; -1 when the click does nothing in this mode.
    virtual int clickedItem(TopicPage& page, int hotspot, ModeId mode);

    // Sentences mode: sentence k is being shown (its frame, inset picture and overlays are up)
    // or taken down (Next or End).
    virtual void sentenceShown(TopicPage&, int /*sentence*/) {}
    virtual void sentenceHidden(TopicPage&, int /*sentence*/) {}

    // ---- Modes of the page's own.
    // The mode that button 1..5 starts on this page instead of the template's (the alphabet's
    // song in the Write button's place); nullptr keeps the template's mode.
    virtual std::unique_ptr<TopicMode> ownMode(TopicPage&, ModeId /*mode*/) { return nullptr; }

    // ---- The exercises (Quiz, Write, Test and the test review).
    // Item n is about to be asked, revealed or reviewed: bring it into view (Family shows the
    // person the item belongs to).
    virtual void focusItem(TopicPage&, int /*item*/) {}
    // The number of the frame or arrow that highlights item n (Family: the frame of the hotspot
    // that stands for n with the person in view).
    virtual int highlightNumber(TopicPage&, int item) { return item; }
    // Quiz and Test: a click answers with item n and is about to be judged (Shops shows the
    // clicked shop's sign in Quiz).
    virtual void answerClicked(TopicPage&, int /*item*/, ModeId /*mode*/) {}
    // Quiz: after the third wrong answer the asked item n is shown flashing (Shops shows its sign).
    virtual void answerRevealed(TopicPage&, int /*item*/) {}
    // Quiz: the screen that closes a question has closed, or Write has finished a word (Shops
    // hides the signs again).
    virtual void questionClosed(TopicPage&) {}
    // Write: mark item n for the pupil; return true when the page marks it in its own way (the
    // restaurant shows the dish), false for the template's flashing highlight. unmarkWriteItem
    // takes the page's own mark away again.
    virtual bool markWriteItem(TopicPage&, int /*item*/) { return false; }
    virtual void unmarkWriteItem(TopicPage&, int /*item*/) {}
    // A run of Quiz, Write or Test has ended, by its last screen or by the pupil (Family hides
    // the persons, the restaurant puts its page picture back). Not called when a mode button or
    // the page closing cuts a run short: reset() and unloaded() cover those.
    virtual void exerciseEnded(TopicPage&, ModeId /*mode*/) {}
};
