// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide record of shared fields that every window reads and writes, and the progress
// of the current pupil. Flags hold -1 for true and 0 for false; best scores hold -1 for none.
// What a page's mode needs for its run (the questions, the score, the answer awaited) is that
// mode's own, not here.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "content/PageFacts.h"

using content::TopicCount;

struct ProgressRecord {
    std::array<int16_t, TopicCount> Visited{};
    std::array<int16_t, TopicCount> WordsUsed{};
    std::array<int16_t, TopicCount> SentencesDone{};
    std::array<int16_t, TopicCount> BestQuiz{};
    std::array<int16_t, TopicCount> BestWrite{};
    std::array<int16_t, TopicCount> BestTest{};
    std::array<int16_t, TopicCount> TestLength{};  // not reset: read only where BestTest >= 0
};

struct AppState {
    QString AppFolder;         // the packaged content pack and the guide, ending in a separator
    QString SoundFolder;       // AppFolder + "Sounds/" (the user's and site folders come first)
    QString PictureFolder;     // AppFolder + "Pictures/" (the same)
    int16_t DialogChoice = 0;  // the button that closed the last dialog, by its code
    int16_t PagesMaximised = 0;
    int16_t InterfaceLanguage = -1;
    int16_t MusicOn = 0;
    int16_t ProgressToReport = 0;
    int16_t CurrentTopic = -1;
    QString PupilName;
    int16_t MessageAnswer = 0;
    // The shared normal-state position, in twips on the virtual desktop. Plain ints: twips of a
    // screen wider or taller than about 5,300 pixels do not fit in 16 bits.
    int WindowLeft = 0;
    int WindowTop = 0;
    ProgressRecord Progress;
};

constexpr int16_t True = -1;
constexpr int16_t False = 0;

// A new pupil: nothing visited, used or done, no best scores.
void ResetProgress(ProgressRecord& progress);

// The folder that holds the program, ending in one separator ("/" or "\" already there is kept).
QString withTrailingSeparator(const QString& folder);
