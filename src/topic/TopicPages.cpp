// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/TopicPages.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "app/WindowPlacement.h"
#include "topic/ExerciseModeFactory.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/special/SpecialPages.h"

TopicPages::~TopicPages() = default;

TopicPages& TopicPages::current() {
    Program& program = Program::current();
    if (!program.topicPages) program.topicPages = std::make_unique<TopicPages>();
    return static_cast<TopicPages&>(*program.topicPages);
}

TopicPage& TopicPages::page(int topicId) {
    std::unique_ptr<TopicPage>& slot = pages_.at(size_t(topicId));
    if (!slot) {
        slot = std::make_unique<TopicPage>(topicId);
        if (const BehaviourFactory& factory = factories_.at(size_t(topicId))) {
            slot->attachBehaviour(factory(*slot));
        } else if (std::unique_ptr<PageBehaviour> own = special::behaviourFor(*slot)) {
            slot->attachBehaviour(std::move(own));
        }
        if (exerciseModes_) slot->installExerciseModes(*exerciseModes_);
    }
    return *slot;
}

TopicPage* TopicPages::existing(int topicId) const {
    if (topicId < 0 || topicId >= content::TopicCount) return nullptr;
    return pages_[size_t(topicId)].get();
}

void TopicPages::setBehaviourFactory(int topicId, BehaviourFactory factory) {
    factories_.at(size_t(topicId)) = std::move(factory);
}

void TopicPages::setExerciseModes(std::shared_ptr<const ExerciseModeFactory> factory) {
    exerciseModes_ = std::move(factory);
    if (!exerciseModes_) return;
    for (auto& page : pages_) {
        if (page) page->installExerciseModes(*exerciseModes_);
    }
}

TopicPage* openTopicPage(int topicId) {
    if (topicId < 0 || topicId >= content::TopicCount) return nullptr;
    AppState& s = appState();
    s.CurrentTopic = int16_t(topicId);
    TopicPage& page = TopicPages::current().page(topicId);
    // The window state is chosen from PagesMaximised as it was before the page loaded: loading
    // clears it until the window's first resize reports the state again.
    const bool maximised = s.PagesMaximised == True;
    page.load();
    s.PagesMaximised = maximised ? True : False;
    placement::openLikeIndex(&page);
    page.LanguageTimer.start();
    PlaySound(content::welcomeSoundName(topicId));
    page.show();
    page.applyPlacement();
    page.activateWindow();
    // The picture is decoded now, while the display server maps the window, rather than once
    // the window is on the screen and waiting to be drawn.
    page.picture1()->hasPicture();
    return &page;
}
