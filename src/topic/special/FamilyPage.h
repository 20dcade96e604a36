// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family page: one picture of three generations, seen from one of three persons at a time.
// The pupil chooses Philippe, Brigitte or Robert in the chooser panel (Words mode only), and each
// of the 15 hotspots then stands for item hotspot + 15 × SelectedPerson, the relative as that
// person names them ("son père" of Philippe is "son frère" of Brigitte). The exercises bring the
// person of each item into view; Sentences mode walks from Philippe to Brigitte to Robert, with a
// tag beside the relative each sentence names.
//
// Controls, made where the page layout places them (one the layout leaves out is not there):
//  - Chooser: the panel with the heading Label1, the option buttons Option1(0..2) and the Polish
//    picture of the heading (PolishHint);
//  - PersonLabel(p): the name tag under person p;
//  - Image1(p): the picture that marks person p; Image1(3) marks Robert with his wife;
//  - SentenceLabel(k): the tags the sentences show ("âge 11", "Jules", ...).
#include <QPointer>

#include <array>
#include <cstdint>

#include "content/SpecialTexts.h"
#include "topic/PageBehaviour.h"
#include "topic/PageListeners.h"

class CaptionLabel;
class PictureBox;
class PolishHint;
class QFrame;
class QRadioButton;
class QWidget;

namespace special {

class FamilyPage final : public PageBehaviour,
                         public PageLifeListener,
                         public SentenceListener,
                         public ExerciseListener {
public:
    static constexpr int PersonCount = content::family::PersonCount;
    static constexpr int PictureCount = PersonCount + 1;  // the three persons, and Robert's couple
    static constexpr int SentenceTagCount = 7;
    // Moving over the heading in Polish shows its picture after this long.
    static constexpr int HintDelayMs = 700;

    explicit FamilyPage(TopicPage& page);
    ~FamilyPage() override;

    // 0 Philippe, 1 Brigitte, 2 Robert; 3 in Sentences mode while Robert's couple is in view.
    int16_t SelectedPerson = 0;

    // The controls; nullptr where the layout has none.
    QFrame* chooser() const;
    CaptionLabel* heading() const;
    QRadioButton* option(int person) const;
    PictureBox* polishPicture() const;
    PolishHint* hint() const;
    CaptionLabel* personLabel(int person) const;
    PictureBox* image1(int picture) const;
    CaptionLabel* sentenceLabel(int k) const;

    // The person whose part of the family item n belongs to.
    static int personOfItem(int item);

    void hotspotsMade(TopicPage&) override { nameHotspots(); }
    void loaded(TopicPage& page) override;
    void unloaded(TopicPage& page) override;
    // The chooser's options, among the picture's objects.
    std::vector<QWidget*> keyboardObjects(TopicPage&) override;
    void tooltipsApplied(TopicPage& page, int interfaceLanguage) override;
    void reset(TopicPage& page) override;
    void modeStarted(TopicPage& page, ModeId mode) override;
    int hoverWordItem(TopicPage& page, int hotspot) override;
    int clickedItem(TopicPage& page, int hotspot, ModeId mode) override;
    void sentenceShown(TopicPage& page, int sentence) override;
    void sentenceHidden(TopicPage& page, int sentence) override;
    void focusItem(TopicPage& page, int item) override;
    int highlightNumber(TopicPage& page, int item) override;
    void exerciseEnded(TopicPage& page, ModeId mode) override;

private:
    void buildChooser(TopicPage& page);
    void buildTags(TopicPage& page);
    void buildPictures(TopicPage& page);
    // Option i chosen: the person's picture is shown in place of the last one's.
    void choose(int person);
    // Only this picture and this name tag of the persons are shown (-1: none).
    void showOnly(int picture, int nameTag);
    void hideSentenceTags();
    void hideEverything();
    void showOpeningHint();
    // Each hotspot is named for a screen reader by the relative as the person in view names them.
    void nameHotspots();

    TopicPage& page_;

    QPointer<QFrame> chooser_;
    QPointer<CaptionLabel> heading_;
    std::array<QPointer<QRadioButton>, PersonCount> options_{};
    QPointer<PictureBox> polishPicture_;
    QPointer<PolishHint> hint_;
    std::array<QPointer<CaptionLabel>, PersonCount> personLabels_{};
    std::array<QPointer<PictureBox>, PictureCount> pictures_{};
    std::array<QPointer<CaptionLabel>, SentenceTagCount> sentenceLabels_{};
    // The page has just been opened: in Polish the heading's picture shows with the chooser until
    // the pupil moves over the page or chooses a person.
    bool opening_ = false;
};

}  // namespace special
