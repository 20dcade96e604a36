// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every recording the program can ask for, with what it says: the list from which the content
// builder makes the default recordings and against which the content pack is checked.
#include <QString>

#include <optional>
#include <vector>

namespace content {

enum class RecordingKind {
    Welcome,   // the topic's title, played as the topic opens
    Word,      // an item's word (Words mode, exercise answers, Write's answer recording)
    Sentence,  // a sentence of Sentences mode
    Question,  // a spoken Quiz and Test question (" Trouve ...")
    Prompt,    // the exercises' prompts, praise and hints, shared or of one topic
    Effect,    // a short sound that is not speech ("Click.wav", "Uhu.wav")
    Silence,   // "Blank.wav", played to stop a sound
    Music,     // the background music
    Song,      // the Alphabet page's song
};

struct Recording {
    QString name;  // as the program names it, relative to the Sounds folder ("House\House106.wav")
    QString text;  // what it says, as the program shows it; a description for effects and music
    RecordingKind kind = RecordingKind::Word;
    int topicId = -1;  // -1 for the shared files in the Sounds folder itself
    // The recording this one is a copy of, "" for none: a hotspot that has no word plays the
    // click ("Click.wav").
    QString sameAs{};
};

// Speech made from its text (welcome, words, sentences, questions, prompts).
bool isSpeech(RecordingKind kind);

// Every recording, each name once: per topic its welcome, words, sentences, questions and own
// prompts, then the shared prompts, effects, silence, music and song.
const std::vector<Recording>& allRecordings();

}  // namespace content
