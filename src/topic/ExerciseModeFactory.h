// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a topic page gets its Quiz, Write and Test modes. The exercise modes are built on the page
// template, so the template cannot make them itself: the place where the program is put together
// gives the pages a factory (see TopicPages::setExerciseModes).
#include <memory>

#include "topic/TopicMode.h"

class TopicPage;

class ExerciseModeFactory {
public:
    virtual ~ExerciseModeFactory() = default;
    // The mode object for button `mode` (3 Quiz, 4 Write, 5 Test) of the page; nullptr when the
    // page has no such mode yet (the button then only switches the mode).
    virtual std::unique_ptr<TopicMode> make(TopicPage& page, ModeId mode) const = 0;
};
