// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every French text the program shows or speaks, found through its own tables, each with where it
// comes from: the topics' titles, words, sentences, captions and signs, the special pages' texts,
// the exercises' questions, Write's lead-ins and answers, the list of recordings, and the French
// Help pages.
#include <QString>

#include <vector>

struct FrenchText {
    QString place;  // where the text is, as a person would look for it ("Farm word 13")
    QString text;
    // The topic and item the text asks or names (a word, its question, its recordings); -1 for a
    // text that belongs to no item (a sentence, a prompt, a title).
    int topicId = -1;
    int item = -1;
};

// The texts of the content tables and of the recordings list.
std::vector<FrenchText> contentTexts();
// The titles and texts of the Help pages shown in French.
std::vector<FrenchText> frenchHelpTexts();
