// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The restaurant. The page picture follows the mode: in Words mode a blank menu card on which
// the hotspots ClickFrame(0..50) are the printed menu itself (dishes and drinks 0-35, headings
// 36-41, joining words and dotted lines 42-50); in Write mode the restaurant seen from the
// kitchen; in every other mode the restaurant with its dishes.
//
//  - Words: resting on a dish or drink of the menu shows its picture in the dish box Picture5
//    (the picture box Picture4 inside it) in place of the floating word label; the other texts
//    and the card itself only clear the box. The headings 36-41 carry their translation as a
//    tooltip; in Polish, "Petit déjeuner" and "Casse-croûte" show theirs as a picture instead.
//  - Quiz and Test: the pupil answers by clicking the answer boxes QuizFrame(n) over the dishes
//    of the restaurant picture, with any mouse button.
//  - Write: the dish asked for is shown in the dish box, which stands on the kitchen's table.
//
// Each control the layout does not place is simply not there.
#include <QPoint>
#include <map>

#include "app/Timer.h"
#include "topic/PageBehaviour.h"
#include "topic/PageListeners.h"

class CaptionLabel;
class PictureBox;
class PolishHint;

namespace special {

class FoodAndDrinkPage final : public PageBehaviour, public PageLifeListener, public ExerciseListener {
public:
    static constexpr int DishCount = 36;  // menu entries 0-35 are dishes and drinks
    static constexpr int FirstHeading = 36;
    static constexpr int LastHeading = 41;  // "LA CARTE"
    static constexpr int PlaceDelayMs = 20;
    static constexpr int HintDelayMs = 700;
    static constexpr int HintBelowPointer = 315;
    // Where the dish box stands, from the page picture's top left corner (twips).
    static constexpr QPoint WordsDishPlace{1260, 1320};
    static constexpr QPoint WriteDishPlace{5580, 3240};

    explicit FoodAndDrinkPage(TopicPage& page);
    ~FoodAndDrinkPage() override;

    // Started as the page opens: it places the dish box once, 20 ms later.
    Timer Timer1;

    PictureBox* dishBox() const { return dishBox_; }  // Picture5; nullptr where the layout has none
    PictureBox* dish() const { return dish_; }        // Picture4, inside the dish box
    CaptionLabel* answerBox(int item) const;          // QuizFrame(n); nullptr where there is none
    PictureBox* polishHeading(int heading) const;     // Polish(36), Polish(37)
    // The item whose picture the dish box shows; -1 while it is empty.
    int dishShown() const { return dishItem_; }

    static QString dishPictureName(int item);

    void loaded(TopicPage&) override;
    void unloaded(TopicPage&) override;
    // The answer boxes, among the picture's objects.
    std::vector<QWidget*> keyboardObjects(TopicPage&) override;
    void tooltipsApplied(TopicPage&, int interfaceLanguage) override;
    void reset(TopicPage&) override;
    void modeStarted(TopicPage& page, ModeId mode) override;
    bool hover(TopicPage& page, int hotspot, QPoint twipsPos) override;
    void pointerLeft(TopicPage&) override { clearDish(); }
    void hotspotsMade(TopicPage& page) override;
    bool showOwnWordLabel(TopicPage&, int hotspot) override;
    bool ownWordLabelShown(TopicPage&) override { return dishItem_ >= 0; }
    bool markWriteItem(TopicPage&, int item) override;
    void unmarkWriteItem(TopicPage&, int) override { hideDishBox(); }
    void exerciseEnded(TopicPage& page, ModeId mode) override;

private:
    void printMenu(TopicPage& page);
    void placeDishBox(QPoint twipsPlace);
    void showDish(int item);
    void clearDish();
    void hideDishBox();
    void hideAll(TopicPage& page);

    PictureBox* dishBox_ = nullptr;
    PictureBox* dish_ = nullptr;
    int dishItem_ = -1;
    std::map<int, CaptionLabel*> answerBoxes_;
    std::map<int, PictureBox*> polish_;
    PolishHint* hint_ = nullptr;
};

}  // namespace special
