// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers by which the 36 topic pages differ from the page template: how each item is
// highlighted, where the sentence and question labels go, the inset box, the overlay pictures of
// the sentence run, and the small differences of the button bar, the marker and the word label.
// One row per topic; the page template reads its row and nothing else decides these things.
// (Qt Core only, one of the content tables, so the content builder can use it too.)
#include <QString>

#include <vector>

#include "content/ItemRange.h"

namespace variants {

enum class Highlight { None, Frame, Arrow };

// Sentences mode's inset box Picture2 and the sentence picture Picture3 inside it (twips).
struct InsetBox {
    int width = 0;
    int height = 0;
    int pictureLeft = 0;
    int pictureTop = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool exists() const { return width > 0; }
};

// Where the sentence label goes.
enum class SentenceLabel {
    UnderInset,     // centred under the inset box, at sentenceLabelTop
    WindowCentred,  // centred on the window, at sentenceLabelTop
    AboveFrame,     // centred over the sentence's frame Shape1(k), frameLabelGap above it
};

// An overlay picture shown over the scene with one sentence (House and Town).
struct Overlay {
    QString name;  // "Picture2", "Picture3" or "Picture4"
    int sentence = 0;
};

// A sentence whose label Top is fixed (Shops' two-line sentence 2).
struct FixedLabelTop {
    int sentence = 0;
    int top = 0;
};

struct PageVariant {
    int topicId = -1;

    // Highlights: an item of `arrows` is highlighted by Arrow(n), one of `frames` by Shape2(n);
    // `none` lists items never highlighted; every other item has no highlight either.
    content::ItemRanges frames;
    content::ItemRanges arrows;
    content::ItemRanges none;

    // Sentences mode.
    SentenceLabel sentenceLabel = SentenceLabel::AboveFrame;
    InsetBox inset;
    int sentenceLabelTop = 0;             // UnderInset and WindowCentred
    int frameLabelGap = 420;              // AboveFrame: the label's distance above the frame
    bool frameLeftClamp = true;           // AboveFrame: Left is at least 30
    int sentenceRightEdge = 0;            // the sentence label's right clamp; 0 for none
    std::vector<int> framelessSentences;  // sentences whose frame is not shown (it still places the label)
    std::vector<Overlay> overlays;
    std::vector<FixedLabelTop> fixedLabelTops;

    // The word label's Top in Quiz and in Test mode.
    int quizLabelTop = 8610;
    int testLabelTop = 8610;

    // The template's other differences.
    bool verticalButtonBar = false;            // Europe: the buttons stand in a column at the right edge
    bool markerInWriteMode = false;            // Europe, Town: the marker frames "Ecrire" too
    unsigned labelBackgroundBgr = 0x00E0FFFF;  // the word label's background (&H00BBGGRR)
    int wordLabelRightEdge = 13890;            // Words mode: the label's right edge at most here
    bool hasSoundTimer7 = false;               // the exercises of these pages speak the item's own word
    bool captionedHotspots = false;            // Numbers, Alphabet: a page without a picture, whose hotspots
                                               // are cards printed with their caption

    // Words mode.
    content::ItemRanges fullStopItems;      // Time: the label reads " " + word + ". "
    bool labelForEmptyWord = false;         // Time: the label is shown even for an empty word
    content::ItemRanges hoverWithoutLabel;  // Farm 30, 31: hovering does not start LabelTimer1
    bool hoverShowsNothing = false;         // Alphabet: hovering does nothing at all
    int fixedWordSoundDelay = 0;            // Alphabet 20, FoodAndDrink 100; 0: 20 or 200 by the label
    bool clickLeavesLabelTimer = false;     // Alphabet: a click does not touch LabelTimer1
};

// The row of topic 0..35.
const PageVariant& pageVariant(int topicId);

// The highlight of item n on the page.
Highlight highlightOf(const PageVariant& variant, int item);

// Whether sentence k of the page shows the overlay `name`.
bool overlayShownWith(const PageVariant& variant, const QString& name, int sentence);
// Whether the page has the overlay picture `name` at all.
bool hasOverlay(const PageVariant& variant, const QString& name);

// The controls of a page's own machinery that its layout file places (the "controls" section):
// Family's chooser panel "Chooser", name tags "PersonLabel(p)", person pictures "Image1(p)" and
// sentence tags "SentenceLabel(k)"; the restaurant's answer boxes "QuizFrame(n)" and dish box
// "Picture5"; the shop signs "Label1(n)"; the Seasons headings "Label1" to "Label4". Empty for
// the other pages.
std::vector<QString> ownControlNames(int topicId);
bool isOwnControl(int topicId, const QString& name);

}  // namespace variants
