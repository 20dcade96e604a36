// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page with machinery of its own presents in place of the template's: the answers the
// template asks for at fixed points (which item a click stands for, which control highlights an
// item, whether it marks a Write item itself, the objects the keyboard reaches, a mode of its own,
// what the pointer shows in Words mode). Each answer's default is the template's own, so a
// special page overrides only what differs; a page that needs nothing more has no behaviour
// attached.
//
// What a special page hears (the page's life, the sentences, the exercises) is in
// topic/PageListeners.h: its class derives from the listeners it joins, and the page tells only
// those.
#include <QPoint>

#include <memory>
#include <vector>

#include "topic/TopicMode.h"

class QWidget;
class TopicPage;

class PageBehaviour {
public:
    virtual ~PageBehaviour() = default;

    // The page's own controls that the keyboard reaches among the picture's objects (a chooser,
    // answer boxes, signs): a key presses them as a left click does. Hidden ones are skipped.
    virtual std::vector<QWidget*> keyboardObjects(TopicPage&) { return {}; }
    // The ItemNumber a click on hotspot n stands for, once the topic's ignored hotspots are
    // dropped; -1 when the click does nothing in this mode.
    virtual int clickedItem(TopicPage& page, int hotspot, ModeId mode);
    // The number of the frame or arrow that highlights item n (Family: the frame of the hotspot
    // that stands for n with the person in view).
    virtual int highlightNumber(TopicPage&, int item) { return item; }
    // The mode that button 1..5 starts on this page instead of the template's (the alphabet's
    // song in the Write button's place); nullptr keeps the template's mode.
    virtual std::unique_ptr<TopicMode> ownMode(TopicPage&, ModeId /*mode*/) { return nullptr; }

    // ---- Write.
    // Mark item n for the pupil; return true when the page marks it in its own way (the
    // restaurant shows the dish), false for the template's flashing highlight. unmarkWriteItem
    // takes the page's own mark away again.
    virtual bool markWriteItem(TopicPage&, int /*item*/) { return false; }
    virtual void unmarkWriteItem(TopicPage&, int /*item*/) {}

    // ---- Words mode's pointer.
    // The pointer moved over hotspot n. Return true when the page handled it; Words mode then
    // does nothing more.
    virtual bool hover(TopicPage&, int /*hotspot*/, QPoint /*twipsPos*/) { return false; }
    // The pointer moved off the hotspots (Words mode has hidden the word label).
    virtual void pointerLeft(TopicPage&) {}
    // The item whose word the hover label shows for hotspot n.
    virtual int hoverWordItem(TopicPage&, int hotspot) { return hotspot; }
    // The label delay has passed over hotspot n. Return true when the page shows its own thing in
    // place of the floating word label (a shop's sign, a dish); ownWordLabelShown then says
    // whether it is up, for the delay of a click's sound.
    virtual bool showOwnWordLabel(TopicPage&, int /*hotspot*/) { return false; }
    virtual bool ownWordLabelShown(TopicPage&) { return false; }
};
