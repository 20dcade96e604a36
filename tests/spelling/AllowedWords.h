// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The allow-list beside these tests (allowed-words.txt): words the French dictionary does not
// know that the program writes all the same, each with the reason. A line holds the word, then
// its reason; "#" starts a comment line. "write:" before the word allows it only in the texts of
// an item that Write asks the pupil to type (its word, question and recordings), never in a
// sentence or elsewhere: the spelling Write's answer box can take where the dictionary wants a
// letter that no key of the box gives.
#include <QString>

#include <vector>

struct AllowedWord {
    QString word;
    QString reason;
    bool writeOnly = false;
    int line = 0;
};

struct AllowList {
    std::vector<AllowedWord> words;
    QString problems;  // lines that are not "word reason", one a line
};

AllowList readAllowList(const QString& path);
