// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `TopicPage`: the one page template behind all 36 topics. A page is configured by its topic's
// catalogue record, word and sentence tables, its row of page variants and its layout file; a
// topic with machinery of its own attaches a PageBehaviour. The page shows the topic's picture
// with invisible hotspots ClickFrame(n) over its objects, highlight frames Shape2(n) and arrows
// Arrow(n), sentence frames Shape1(k), the inset box or the overlay pictures of Sentences mode,
// the floating word label `Label`, and the button bar Buttons(0..5) with the mode marker Shape3.
//
// Each mode button starts one mode object (TopicMode): Words and Sentences are the template's own
// (WordsMode, SentencesMode); Quiz, Write and Test come from the exercise module through
// TopicPages, and a special page may put a mode of its own in a button's place.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/Timer.h"
#include "app/WindowPlacement.h"
#include "content/PageFacts.h"
#include "content/PageVariants.h"
#include "content/Topic.h"
#include "topic/PageBehaviour.h"
#include "topic/PageLayout.h"
#include "topic/PageListeners.h"
#include "topic/TopicMode.h"

namespace content {
struct TopicRecord;
}
class Button;
class CaptionLabel;
class ObjectKeys;
class PictureBox;
class RoundedShape;
class SentencesDialog;
class SentencesMode;
class ExerciseModeFactory;
class WordLabel;
class WordsMode;

class TopicPage : public PlacedWindow {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 6;
    // The page picture Picture1 (twips).
    static constexpr int PictureWidth = content::PictureWidth;
    static constexpr int PictureHeight = content::PictureHeight;
    // The inset box's Top in Sentences mode.
    static constexpr int InsetTop = 2640;

    // Builds the page of topic 0..35 hidden, with the geometry of its layout file.
    explicit TopicPage(int topicId, QWidget* parent = nullptr);
    ~TopicPage() override;

    int topicId() const { return topicId_; }
    // Everything the program knows about the page's topic.
    const content::Topic& topic() const { return content::Topic::of(topicId_); }
    const content::TopicRecord& record() const;
    const variants::PageVariant& variant() const { return variant_; }
    // The page's layout file, read the first time something asks for it.
    const layout::PageLayout& pageLayout() const;
    // What the layout file had that the page could not use (the page ignores it).
    const QStringList& layoutProblems() const;

    // ---- Fields of the page. What one mode needs for its run is that mode's own.
    QString CurrentWord;             // what WordList gave for the last look-up
    ModeId PageMode = ModeId::None;  // the mode whose button was pressed last, None outside them
    int16_t LastMouseButton = 0;     // the button last pressed on a hotspot (1 left, 2 right, 4 middle)
    // Rotation memories of Quiz and Write: one flag per item number up to the page's highest
    // hotspot; cleared each time the page is opened.
    std::vector<int16_t> QuizUsed;
    std::vector<int16_t> WriteUsed;
    int16_t QuizUsedCount = 0;
    int16_t WriteUsedCount = 0;

    // ---- Timers of the page and of its Words and Sentences modes (one-shot). The exercise
    // modes own theirs.
    Timer LanguageTimer;  // 20 ms after opening: tooltips, then Words mode
    Timer LabelTimer1;    // Words: hover delay before the word label
    Timer SoundTimer1;    // Words: delay before the word sound
    Timer LabelTimer2;    // Sentences: shows the sentence
    Timer SoundTimer2;    // Sentences: delay before the sentence sound
    Timer TimerContinue;  // Sentences: wait after the sound, then the dialog

    // ---- Controls.
    PictureBox* picture1() const { return picture1_; }
    CaptionLabel* clickFrame(int n) const;                      // nullptr where the page has no such hotspot
    RoundedShape* shape2(int n) const;                          // highlight frame
    PictureBox* arrow(int n) const;                             // highlight arrow
    RoundedShape* shape1(int k) const;                          // sentence frame
    PictureBox* insetBox() const { return inset_; }             // Picture2 on inset pages
    PictureBox* insetPicture() const { return insetPicture_; }  // Picture3 on inset pages
    PictureBox* overlay(const QString& name) const;             // Picture2..4 on House and Town
    WordLabel* label() const { return label_; }
    Button* button(int i) const { return buttons_.at(size_t(i)); }
    Button* button(ModeId mode) const { return button(int(mode)); }
    RoundedShape* shape3() const { return shape3_; }
    // The Sentences dialog, made the first time it is asked for.
    SentencesDialog* sentencesDialog() const;
    // Every hotspot by item number (made now if the page has not made them yet).
    const std::map<int, CaptionLabel*>& hotspots() const;
    // Whether the hotspots are made yet (asking for them makes them).
    bool hotspotsMade() const { return hotspotsBuilt_; }
    // The keyboard of the picture's objects: the hotspots and the page's own controls over the
    // picture, one Tab stop before the buttons (left to right, as they stand).
    ObjectKeys& objectKeys() const { return *objectKeys_; }
    // The objects the keyboard reaches in the present mode (hidden ones are skipped later).
    std::vector<QWidget*> keyboardObjects() const;
    // The item number of hotspot ClickFrame(n) `object`; -1 for any other control.
    int hotspotNumber(const QWidget* object) const;
    // The keyboard focus goes to the picture's object focused last (the first after the page
    // opened), or to the picture itself while it has none.
    void focusPicture();

    // ---- Operations.
    // Load steps, each time the page is opened.
    void load();
    // The page goes (Menu button or close box): every timer stops and what the modes showed is
    // hidden; a sound that plays goes on. Then the index comes back.
    void unload(bool byMenuButton);
    // WordList(n): CurrentWord := the word of item n ("" for an item without a word); a number
    // outside the topic's table leaves it as it was.
    void WordList(int n);
    // The highlight of item n (an arrow, a frame or none, by the page's variant; a special page
    // may say which control highlights an item).
    QWidget* highlight(int n);
    void showHighlight(int n);
    void hideHighlight(int n);
    void toggleHighlight(int n);
    // Hides every frame and arrow of the page's items.
    void hideHighlights();
    // Shows or hides hotspot n (a hotspot the topic uses in some modes only).
    void setHotspotVisible(int n, bool visible);
    // Stops the mode timers and hides everything the modes show.
    void ResetPage();
    // A click on Buttons(i): the mode switch.
    void modeButtonClicked(int i);
    void modeButtonClicked(ModeId mode) { modeButtonClicked(int(mode)); }
    // The page picture of the topic, shown in Picture1 (a behaviour may have replaced it).
    void showPagePicture();
    // Another picture of the Pictures folder in Picture1 (the restaurant's picture per mode);
    // showPagePicture puts the page's own back.
    void showPicture(const QString& name);
    // Hides Picture2 and the overlays, the sentence frames and the word label.
    void hideSentenceDisplays();
    // Lets go of every decoded picture of the page (a closed page keeps none).
    void releasePictures();

    // A special page's behaviour: what it presents (PageBehaviour) and the listeners it derives
    // from (PageListeners.h), which the page then tells what happens.
    void attachBehaviour(std::unique_ptr<PageBehaviour> behaviour);
    PageBehaviour& behaviour() { return *behaviour_; }
    // The listeners of the attached behaviour; one that does nothing where it joins none.
    PageLifeListener& pageLife() { return *pageLife_; }
    SentenceListener& sentenceListener() { return *sentenceListener_; }
    ExerciseListener& exerciseListener() { return *exerciseListener_; }
    // Gives the page its Quiz, Write and Test modes (a mode the page's behaviour supplies itself
    // is kept). Any run of the modes replaced is stopped first.
    void installExerciseModes(const ExerciseModeFactory& factory);
    // The object of mode 1..5 (nullptr for none), and of the mode the page is in.
    TopicMode* mode(int i) const;
    TopicMode* mode(ModeId m) const { return mode(int(m)); }
    TopicMode* activeMode() const { return mode(PageMode); }

    WordsMode& words() { return *words_; }
    SentencesMode& sentences() { return *sentences_; }

    // The pupil answers with item n in Quiz or Test mode, as a left click on its hotspot does:
    // the way a page's own answer boxes answer (the restaurant's). Other modes ignore it.
    void answer(int item);

    // ---- Mouse events of the page's controls (the hotspots and the label forward theirs).
    void hotspotMouseDown(int hotspot, int button);
    void hotspotClicked(int hotspot);
    void hotspotMouseMoved(int hotspot, QPoint twipsPos);
    // The pointer moved over the window background, Picture1 outside the hotspots or the label.
    void pointerOffHotspots();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildButtonBar();
    void buildKeys();
    // A key has moved to `object`, or is about to press it: in Words mode a hotspot is entered
    // as the pointer enters it, so that its word shows.
    void objectFocusedByKey(QWidget* object);
    void buildInsetBox();
    void stackSmallHotspotsOnTop() const;
    void printCaption(CaptionLabel* hotspot, const QString& caption) const;
    void fitCaptions() const;
    void applyTooltips();
    void placeMarker(ModeId mode);
    void stopAllTimers();
    void setWriteOnlyHotspotVisible(bool visible);

    int topicId_;
    const variants::PageVariant& variant_;
    void readLayout() const;
    mutable bool layoutRead_ = false;
    mutable layout::PageLayout layout_;
    mutable QStringList layoutProblems_;
    QString shownPicture_;

    PictureBox* picture1_ = nullptr;
    // The hotspots are made right after the page's first paint, so that the picture and the
    // buttons show as soon as they can, or earlier when something asks for one: nothing can
    // point at them before the page is seen.
    void buildHotspots() const;
    mutable bool hotspotsBuilt_ = false;
    mutable std::map<int, CaptionLabel*> hotspots_;
    // The highlight frames and arrows are made the first time one is asked for: a page opened
    // and left in Words mode never needs them.
    void buildHighlights() const;
    mutable bool highlightsBuilt_ = false;
    mutable std::map<int, RoundedShape*> frames_;
    mutable std::map<int, PictureBox*> arrows_;
    // The sentence frames and the overlay pictures, which only Sentences mode shows, are made
    // the first time one is asked for.
    void buildSentenceFrames() const;
    mutable bool sentenceFramesBuilt_ = false;
    mutable std::map<int, RoundedShape*> sentenceFrames_;
    mutable RoundedShape* lowestSentenceFrame_ = nullptr;
    PictureBox* inset_ = nullptr;
    PictureBox* insetPicture_ = nullptr;
    mutable std::map<QString, PictureBox*> overlays_;
    mutable PictureBox* lowestOverlay_ = nullptr;
    WordLabel* label_ = nullptr;
    std::array<Button*, ButtonCount> buttons_{};
    RoundedShape* shape3_ = nullptr;
    mutable SentencesDialog* dialog_ = nullptr;
    ObjectKeys* objectKeys_ = nullptr;

    int labelButton_ = 0;  // the button last pressed on the label

    void stopModes();

    std::unique_ptr<PageBehaviour> behaviour_;
    PageLifeListener* pageLife_ = nullptr;
    SentenceListener* sentenceListener_ = nullptr;
    ExerciseListener* exerciseListener_ = nullptr;
    void findListeners();
    // modes_[i] runs mode button i (index 0, the Menu button, has none).
    std::array<std::unique_ptr<TopicMode>, ButtonCount> modes_;
    // Which buttons run a mode of the page's behaviour (the exercise modes leave those alone).
    std::array<bool, ButtonCount> ownModes_{};
    WordsMode* words_ = nullptr;
    SentencesMode* sentences_ = nullptr;
};
