#pragma once
// The entry points of the exercise modes that a topic page calls: Quiz, StartWrite and StartTest
// from the mode buttons 3, 4 and 5 (after ResetPage, PageMode, the marker and the question label
// are set), and CheckAnswer from a hotspot click in Quiz and Test mode.
//
// Quiz, Write and Test are not built yet. Until the exercise module sets these functions they are
// empty, and the three mode buttons stop after the template's part of the mode switch: the page
// shows the marker and waits, and hotspot clicks in those modes do nothing.
#include <functional>

class TopicPage;

struct ExerciseEntryPoints {
    std::function<void(TopicPage&)> Quiz;
    std::function<void(TopicPage&)> StartWrite;
    std::function<void(TopicPage&)> StartTest;
    std::function<void(TopicPage&)> CheckAnswer;
};
