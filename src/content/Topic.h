// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program knows about one topic, reached from one object: its catalogue record,
// words and sentences, click rules, content file names, exercise sets, accepted answers, the
// wording and recordings of its questions, how Write asks its words, where the exercise dialogs
// stand and the numbers by which its page differs from the template. The page and the exercises
// ask their topic; each table stays in the file named after it (the header included here), and
// this object only binds the topic's number to them.
#include <QString>

#include <optional>
#include <vector>

#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseDialogs.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "content/PageVariants.h"
#include "content/QuestionWording.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"

namespace content {

class Topic {
public:
    // Topic 0..35 (a number outside them gives topic 0).
    static const Topic& of(int topicId);

    int id() const { return id_; }
    const TopicRecord& record() const { return topic(id_); }
    const variants::PageVariant& variant() const { return variants::pageVariant(id_); }

    // ---- Words and sentences (Vocabulary.h).
    std::optional<QString> word(int item) const { return content::word(id_, item); }
    std::optional<QString> sentence(int sentenceIndex) const { return content::sentence(id_, sentenceIndex); }
    std::optional<QString> hotspotCaption(int item) const { return content::hotspotCaption(id_, item); }

    // ---- Content files (FileNames.h).
    QString welcomeSoundName() const { return content::welcomeSoundName(id_); }
    QString wordSoundName(int item) const { return content::wordSoundName(id_, item); }
    QString sentenceSoundName(int sentenceIndex) const { return content::sentenceSoundName(id_, sentenceIndex); }
    QString sentencePictureName(int sentenceIndex) const { return content::sentencePictureName(id_, sentenceIndex); }
    QString pagePictureName() const { return content::pagePictureName(id_); }

    // ---- Click rules (ClickRules.h).
    bool hasHotspot(int hotspot) const { return content::hasHotspot(id_, hotspot); }
    bool clickIgnored(int hotspot) const { return content::clickIgnored(id_, hotspot); }
    int itemForHotspot(int hotspot, int selectedPerson = 0) const {
        return content::itemForHotspot(id_, hotspot, selectedPerson);
    }
    bool itemClickDead(int item) const { return content::itemClickDead(id_, item); }
    bool wordsModeClickActs(int item) const { return content::wordsModeClickActs(id_, item); }
    bool hotspotClicksOutsideWordsMode() const { return content::hotspotClicksOutsideWordsMode(id_); }
    bool quizClickIgnored(int clickedItem, int questionItem) const {
        return content::quizClickIgnored(id_, clickedItem, questionItem);
    }

    // ---- Exercise sets (ExerciseSets.h).
    const DrawSet& quizItems() const { return content::quizItems(id_); }
    const DrawSet& testItems() const { return content::testItems(id_); }
    const std::optional<DrawSet>& writeItems() const { return content::writeItems(id_); }
    int testLength() const { return content::testLength(id_); }

    // ---- Asking and answering in Quiz and Test (QuestionWording.h, AcceptedAnswers.h).
    QuestionPrompt questionPrompt() const { return content::questionPrompt(id_); }
    QString questionCaption(int item) const { return content::questionCaption(id_, item); }
    int questionCaptionLeft(int labelWidth) const { return content::questionCaptionLeft(id_, labelWidth); }
    QString questionSoundName(int item) const { return content::questionSoundName(id_, item); }
    bool answerWaitAfterWordInTest() const { return content::answerWaitAfterWordInTest(id_); }
    QString laterAttemptSound() const { return content::laterAttemptSound(id_); }
    QString wrongAnswerSound() const { return content::wrongAnswerSound(id_); }
    int wrongAnswerWordDelayMs() const { return content::wrongAnswerWordDelayMs(id_); }
    std::optional<QString> wrongAnswerHint(int questionItem, int clickedItem) const {
        return content::wrongAnswerHint(id_, questionItem, clickedItem);
    }
    QString wrongAnswerWordSound(int questionItem, int clickedItem) const {
        return content::wrongAnswerWordSound(id_, questionItem, clickedItem);
    }
    bool answerAccepted(int questionItem, int answerItem) const {
        return content::answerAccepted(id_, questionItem, answerItem);
    }
    int hotspotShownWithAnswer(int item) const { return content::hotspotShownWithAnswer(id_, item); }

    // ---- Write (WriteSplit.h).
    std::optional<WriteQuestion> writeQuestion(int item) const { return content::writeQuestion(id_, item); }
    QString writeAnswerSoundName(int item) const { return content::writeAnswerSoundName(id_, item); }
    QString writeRightSound() const { return content::writeRightSound(id_); }
    int writeRightWordDelayMs() const { return content::writeRightWordDelayMs(id_); }
    QString writeRevealSound() const { return content::writeRevealSound(id_); }
    int writeRevealWordDelayMs() const { return content::writeRevealWordDelayMs(id_); }

    // ---- The exercise dialogs (ExerciseDialogs.h).
    DialogPlace dialogPlace(ExerciseDialog dialog, int item) const { return content::dialogPlace(id_, dialog, item); }
    std::optional<int> revealedQuizDialogOffset(int item) const { return content::revealedQuizDialogOffset(id_, item); }
    QString reviewOffer() const { return content::reviewOffer(id_); }

private:
    explicit Topic(int topicId) : id_(topicId) {}
    int id_;
};

}  // namespace content
