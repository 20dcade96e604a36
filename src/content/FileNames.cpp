// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a topic's content files, built by concatenation with numbers in decimal. Names
// are relative to the Sounds folder (recordings) or the Pictures folder (pictures).
#include "content/FileNames.h"

#include "content/Catalogue.h"
#include "content/ClickRules.h"

namespace content {

QString welcomeSoundName(int topicId) { return topic(topicId).welcomeSound; }

QString wordSoundName(int topicId, int item) {
    const TopicRecord& record = topic(topicId);
    const int number = wordRecordingNumber(topicId, item);
    // The stem ends in the digit 1, so items 0 to 99 give the numbers 100 to 199. Alphabet
    // numbers its recordings by character code (65 to 90) and needs no padding.
    const bool pad = record.clickRules.wordRecordingOffset == 0 && number >= 0 && number < 10;
    return record.wordSoundStem + (pad ? QStringLiteral("0") : QString()) + QString::number(number) +
           QStringLiteral(".wav");
}

QString sentenceSoundName(int topicId, int sentenceIndex) {
    const TopicRecord& record = topic(topicId);
    if (record.sentenceSoundStem.isEmpty()) return {};
    return record.sentenceSoundStem + QString::number(sentenceIndex) + QStringLiteral(".wav");
}

QString sentencePictureName(int topicId, int sentenceIndex) {
    const TopicRecord& record = topic(topicId);
    if (record.sentenceStyle != SentenceStyle::Inset) return {};
    return record.sentencePictureStem + QString::number(sentenceIndex) + record.sentencePictureExt;
}

QString pagePictureName(int topicId) { return topic(topicId).backgroundPicture; }

}  // namespace content
