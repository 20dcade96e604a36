// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/WordsMode.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

// The timers belong to the page, and this mode points their handlers at itself. The sound delay
// starts at the hidden-label value, but click sets the real interval each time.
WordsMode::WordsMode(TopicPage& page) : page_(page) {
    page_.LabelTimer1.setInterval(LabelDelayMs);
    page_.LabelTimer1.setHandler([this] { showLabel(); });
    page_.SoundTimer1.setInterval(SoundDelayHiddenMs);
    page_.SoundTimer1.setHandler([this] { playWord(); });
}

void WordsMode::hover(int hotspot, QPoint twipsPos) {
    // A special page that takes the move returns true, and the mode then does nothing with it.
    if (page_.behaviour().hover(page_, hotspot, twipsPos)) return;
    const variants::PageVariant& variant = page_.variant();
    if (variant.hoverShowsNothing) return;
    WordLabel* label = page_.label();
    // Moving inside the same hotspot while its label shows changes nothing, so the label stays
    // where it was first placed.
    if (hotspot == HoverItem && label->isVisible()) return;
    if (hotspot != HoverItem) {
        // A word sound still waiting for the previous object is dropped.
        page_.SoundTimer1.stop();
        page_.LabelTimer1.stop();
    }
    // The position is kept relative to the hotspot. showLabel later adds it to the click frame's
    // top-left corner.
    PointerX = int16_t(twipsPos.x());
    PointerY = int16_t(twipsPos.y());
    label->setCaption(QString());
    // Each movement restarts the label delay, except while a clicked word's sound is waiting.
    if (!page_.SoundTimer1.enabled()) page_.LabelTimer1.stop();
    label->hide();
    HoverItem = int16_t(hotspot);
    // Hotspots listed in hoverWithoutLabel keep the label hidden, because no label delay is
    // started for them.
    if (!content::containsItem(variant.hoverWithoutLabel, hotspot)) page_.LabelTimer1.start();
}

void WordsMode::stop() {
    page_.SoundTimer1.stop();
    page_.LabelTimer1.stop();
}

void WordsMode::pointerLeft() {
    WordLabel* label = page_.label();
    label->setCaption(QString());
    label->hide();
    page_.SoundTimer1.stop();
    page_.LabelTimer1.stop();
    page_.behaviour().pointerLeft(page_);
}

void WordsMode::click(int item) {
    const variants::PageVariant& variant = page_.variant();
    AppState& s = appState();
    NextSoundFile = page_.topic().wordSoundName(item);
    // A label drawn by the page's own machinery counts as shown too.
    const bool labelUp = page_.label()->isVisible() || page_.behaviour().ownWordLabelShown(page_);
    int delay = labelUp ? SoundDelayShownMs : SoundDelayHiddenMs;
    // A positive fixedWordSoundDelay replaces both the 20 ms and the 200 ms delay.
    if (variant.fixedWordSoundDelay > 0) delay = variant.fixedWordSoundDelay;
    // Setting the interval restarts a delay already counting (a second click).
    page_.SoundTimer1.setInterval(delay);
    // Marking the topic only happens for a CurrentTopic inside the array.
    if (s.CurrentTopic >= 0 && s.CurrentTopic < TopicCount) s.Progress.WordsUsed[size_t(s.CurrentTopic)] = True;
    page_.SoundTimer1.start();
    // A label delay already counting is not restarted; a shown label is rebuilt in its place.
    if (!variant.clickLeavesLabelTimer) page_.LabelTimer1.start();
}

QString WordsMode::labelText(int item, const QString& word) const {
    const bool fullStop = content::containsItem(page_.variant().fullStopItems, item);
    // For example, the word "chat" gives " chat ", or " chat. " when the item is in fullStopItems.
    return QStringLiteral(" ") + word + (fullStop ? QStringLiteral(". ") : QStringLiteral(" "));
}

void WordsMode::showLabel() {
    // The label timer fires only once per start. HoverItem is read when it fires, so the label
    // shows the hotspot the pointer is on at that moment.
    page_.LabelTimer1.stop();
    const int hotspot = HoverItem;
    if (page_.behaviour().showOwnWordLabel(page_, hotspot)) return;
    page_.WordList(page_.behaviour().hoverWordItem(page_, hotspot));
    if (page_.CurrentWord.isEmpty() && !page_.variant().labelForEmptyWord) return;
    CaptionLabel* frame = page_.clickFrame(hotspot);
    if (!frame) return;

    WordLabel* label = page_.label();
    label->setFittedCaption(labelText(hotspot, page_.CurrentWord));
    // With a frame Top of 1000 and PointerY 200, the label's Top is 780. It is measured after
    // setFittedCaption, so the right-edge clamp uses the label's fitted width.
    int top = twips::top(frame) + PointerY - LabelAbovePointer;
    if (top < LabelMinTop) top = LabelMinTop;
    int left = twips::left(frame) + PointerX + LabelRightOfPointer;
    const int rightEdge = page_.variant().wordLabelRightEdge;
    if (left > rightEdge - twips::width(label)) left = rightEdge - twips::width(label);
    twips::move(label, left, top);
    label->show();
}

void WordsMode::playWord() {
    // Stopping the timer first plays the word only once per click.
    page_.SoundTimer1.stop();
    PlaySound(NextSoundFile);
}
