#pragma once
// What a page with machinery of its own adds to the page template. The template calls these
// hooks at fixed points; a page that needs nothing more has no behaviour attached. Each hook's
// default is the template's own behaviour, so a special page overrides only what differs.
#include <QPoint>

class TopicPage;

class PageBehaviour {
public:
    virtual ~PageBehaviour() = default;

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
    virtual void modeStarted(TopicPage&, int /*mode*/) {}

    // Words mode: the pointer moved over hotspot n. Return true when the page handled it; the
    // template then does nothing more.
    virtual bool hover(TopicPage&, int /*hotspot*/, QPoint /*twipsPos*/) { return false; }
    // Words mode: the pointer moved off the hotspots (the template has hidden the word label).
    virtual void pointerLeft(TopicPage&) {}
    // The item whose word the hover label shows for hotspot n.
    virtual int hoverWordItem(TopicPage&, int hotspot) { return hotspot; }
    // The ItemNumber a click on hotspot n stands for, once the topic's ignored hotspots are
    // dropped; -1 when the click does nothing in this mode.
    virtual int clickedItem(TopicPage& page, int hotspot, int mode);
    // Words mode: a click on item n. Return true when the page handled it.
    virtual bool wordsClick(TopicPage&, int /*item*/) { return false; }

    // Sentences mode: sentence k is being shown (its frame, inset picture and overlays are up)
    // or taken down (Next or End).
    virtual void sentenceShown(TopicPage&, int /*sentence*/) {}
    virtual void sentenceHidden(TopicPage&, int /*sentence*/) {}
};
