// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a topic's content files, relative to the Sounds folder (recordings) or the
// Pictures folder (pictures), in the backslash form the catalogue keeps.
#include <QString>

namespace content {

// File names, relative to the Sounds folder (recordings) or the Pictures folder (pictures).
QString welcomeSoundName(int topicId);
// Word recording of item n: stem, a "0" below 10, n, ".wav" (House 6: "House\House106.wav").
// Alphabet appends the character code n + 65 instead ("Alphabet\Alphabet65.wav").
QString wordSoundName(int topicId, int item);
// Sentence recording of sentence s: stem, s, ".wav"; "" for a topic without sentences.
QString sentenceSoundName(int topicId, int sentenceIndex);
// Picture of sentence s on an Inset topic: stem, s, extension; "" for other topics.
QString sentencePictureName(int topicId, int sentenceIndex);
// The page picture loaded with the page; "" for none.
QString pagePictureName(int topicId);

}  // namespace content
