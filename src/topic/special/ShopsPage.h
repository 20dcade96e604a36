// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shops: each shop has its sign Label1(n), on its fascia board, hidden until wanted. In Words
// mode the sign takes the place of the floating word label: resting on a shop shows its sign,
// and a click on a shop or on its sign says the shop's word. Sentences mode shows each sentence's
// sign with its frame; the quiz shows the sign of the shop clicked and of the shop revealed, and
// every question closed hides them again. A click on a visible sign counts, in every mode, as a
// click on its shop.
#include <map>

#include "topic/PageBehaviour.h"
#include "topic/PageListeners.h"

class CaptionLabel;

namespace special {

class ShopsPage final : public PageBehaviour,
                        public PageLifeListener,
                        public SentenceListener,
                        public ExerciseListener {
public:
    CaptionLabel* sign(int item) const;
    void hideSigns();

    void hotspotsMade(TopicPage& page) override;
    // The signs, among the picture's objects while they show.
    std::vector<QWidget*> keyboardObjects(TopicPage&) override;
    void reset(TopicPage&) override { hideSigns(); }
    void unloaded(TopicPage&) override { hideSigns(); }
    bool hover(TopicPage& page, int hotspot, QPoint twipsPos) override;
    void pointerLeft(TopicPage&) override { hideSigns(); }
    bool showOwnWordLabel(TopicPage&, int hotspot) override;
    bool ownWordLabelShown(TopicPage&) override;
    void sentenceShown(TopicPage&, int sentence) override;
    void sentenceHidden(TopicPage&, int) override { hideSigns(); }
    void answerClicked(TopicPage&, int item, ModeId mode) override;
    void answerRevealed(TopicPage&, int item) override { showSign(item); }
    void questionClosed(TopicPage&) override { hideSigns(); }

private:
    void showSign(int item);

    std::map<int, CaptionLabel*> signs_;
};

}  // namespace special
