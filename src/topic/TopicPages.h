// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic windows of the run: each is made the first time its topic is opened and kept, hidden,
// when the pupil goes back to the index. They belong to the running Program and go with it.
#include <QObject>

#include <array>
#include <functional>
#include <memory>

#include "content/Catalogue.h"

class ExerciseModeFactory;
class PageBehaviour;
class TopicPage;

class TopicPages : public QObject {
    Q_OBJECT
public:
    using BehaviourFactory = std::function<std::unique_ptr<PageBehaviour>(TopicPage&)>;

    ~TopicPages() override;

    // The pages of the running program.
    static TopicPages& current();

    // The page of the topic, made now if it does not exist yet.
    TopicPage& page(int topicId);
    // The page if it was made already, else nullptr.
    TopicPage* existing(int topicId) const;

    // The machinery a page attaches to the template, in place of its own (topic/special), for
    // pages made from now on (tests attach their own).
    void setBehaviourFactory(int topicId, BehaviourFactory factory);
    // Quiz, Write and Test, for every page (made already or later).
    void setExerciseModes(std::shared_ptr<const ExerciseModeFactory> factory);

private:
    // The factory outlives the pages, whose modes it made.
    std::shared_ptr<const ExerciseModeFactory> exerciseModes_;
    std::array<BehaviourFactory, content::TopicCount> factories_;
    std::array<std::unique_ptr<TopicPage>, content::TopicCount> pages_;
};

// Opens topic 0..35 as the index does: the page is loaded, takes the window state that
// PagesMaximised gives, its LanguageTimer is started (20 ms later it sets the button tooltips and
// enters Words mode), the topic's welcome recording is played and the page is shown. Sets
// CurrentTopic. Marking the topic visited, the music, the index's own steps and hiding the index
// are the index's part. Returns nullptr for a number outside 0..35.
TopicPage* openTopicPage(int topicId);
