// SPDX-License-Identifier: GPL-3.0-or-later
// How Quiz and Test put a question to the pupil and answer a wrong or late answer, per topic.
#include "content/QuestionWording.h"

#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/SpecialTexts.h"
#include "content/Vocabulary.h"

#include <array>

using namespace Qt::StringLiterals;

namespace content {

namespace {

using namespace topic_id;

// Pads to at least two digits without cutting: 7 gives "07", 12 gives "12", 123 stays "123".
QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The caption's frame: lead + (quotation marks around) the word + tail.
struct CaptionForm {
    const char16_t* lead;
    bool quoted;
    const char16_t* tail;
};

// The three forms differ only in spacing: OneSpaceForm has one space after the full stop instead
// of two, and SignForm has two spaces before "Trouve".
constexpr CaptionForm DefaultForm{u" Trouve ", false, u".  "};
constexpr CaptionForm OneSpaceForm{u" Trouve ", false, u". "};
constexpr CaptionForm SignForm{u"  Trouve ", false, u".  "};

CaptionForm captionForm(int topicId) {
    switch (topicId) {
        case School:
        case Subjects:
        case Numbers:
        case Shape:
        case Seasons:
        case Body:
        case Europe:
        case World:
        case Musical:
        case Family:
            return OneSpaceForm;
        case Shops:
        case Town:
            return SignForm;
        case Leisure:
            return {u" Trouve ", true, u".  "};
        case Road:
        case Time:
            return {u" Trouve ", true, u". "};
        case Going:
            // Going's tail has no full stop; spokenQuestion adds one.
            return {u" Trouve ", true, u" "};
        default:
            return DefaultForm;
    }
}

// Family: the possessive turned into an article and the person's name added ("son frère" of
// item 20 gives "le frère de Brigitte").
QString familyQuestionWord(int item, const QString& word) {
    QString phrase;
    // Item 7 drops its first four characters, so "son oncle" becomes "l'oncle"; the last branch
    // drops the three of "sa ".
    if (item == 7)
        phrase = u"l'"_s + word.mid(4);  // son oncle
    else if (word.startsWith(u"son "))
        phrase = u"le "_s + word.mid(4);
    else if (word.startsWith(u"ses "))
        phrase = u"les "_s + word.mid(4);
    else
        phrase = u"la "_s + word.mid(3);  // sa
    // Items 0 to 14 go with person 0, 15 to 29 with person 1 and 30 upward with person 2, so item
    // 20 takes personNames()[1].
    const int person = item < 15 ? 0 : item < 30 ? 1 : 2;
    return phrase + u" de "_s + family::personNames()[static_cast<std::size_t>(person)];
}

QString questionWord(int topicId, int item) {
    // A missing word gives an empty string, so the caption still has its lead and tail.
    const QString plain = word(topicId, item).value_or(QString());
    if (topicId == Family) return familyQuestionWord(item, plain);
    // Time items from 10 up are prefixed with "Il est "; items 0 to 9 stay bare.
    if (topicId == Time && item >= 10) return u"Il est "_s + plain;
    return plain;
}

}  // namespace

// Alphabet has no caption. Other topics get lead, optional quotes, word and tail: a Road word W
// gives ' Trouve "W". '.
QString questionCaption(int topicId, int item) {
    if (topicId == Alphabet) return {};
    const CaptionForm form = captionForm(topicId);
    const QString quote = form.quoted ? u"\""_s : QString();
    return QString::fromUtf16(form.lead) + quote + questionWord(topicId, item) + quote + QString::fromUtf16(form.tail);
}

QString spokenQuestion(int topicId, int item) {
    // Quotes are removed and simplified() trims and collapses spaces: ' Trouve "W". ' becomes
    // "Trouve W."; an empty caption stays empty with no full stop added.
    QString spoken = questionCaption(topicId, item).remove(u'"').simplified();
    if (!spoken.isEmpty() && !spoken.endsWith(u'.')) spoken += u'.';
    return spoken;
}

QuestionPrompt questionPrompt(int topicId) {
    switch (topicId) {
        case Numbers:
        case Leisure:
        case Road:
        case Alphabet:
        case Time:
        case Going:
            return QuestionPrompt::TrouveThenWord;
        default:
            return QuestionPrompt::QuestionSound;
    }
}

QString questionSoundName(int topicId, int item) {
    const TopicRecord& record = topic(topicId);
    // Folder, backslash, prefix, the digit 3 and the two-digit item: item 5 gives
    // folder\prefix305.wav.
    return record.contentFolder + u'\\' + record.soundPrefix + u'3' + twoDigits(item) + u".wav"_s;
}

bool answerWaitAfterWordInTest(int topicId) { return topicId == Time || topicId == Going; }

int questionCaptionLeft(int topicId, int labelWidth) {
    if (topicId == Europe) {
        // Europe centres the caption on x = 1560 and keeps Left at least 30; every other topic
        // centres it on a width of 13980, so a 3000-wide label gets Left 5490.
        const int left = 1560 - labelWidth / 2;
        return left < 30 ? 30 : left;
    }
    return (13980 - labelWidth) / 2;
}

// Integer division by 3 chooses the praise: score 30 gives gen110.wav, scores 9 to 11 give
// gen103.wav.
QString scoreSoundName(int score) { return u"gen1"_s + twoDigits(score / 3) + u".wav"_s; }

QString laterAttemptSound(int topicId) { return topicId == Town ? u"gen207a.wav"_s : u"gen207.wav"_s; }

QString wrongAnswerSound(int topicId) {
    switch (topicId) {
        case Numbers:
        case Leisure:
        case Road:
        case Alphabet:
            return u"gen003.wav"_s;
        default:
            return u"gen001.wav"_s;
    }
}

// The delays pair with wrongAnswerSound: 1100 for the gen003.wav topics, 1200 for Alphabet, which
// also uses gen003.wav, and 600 after gen001.wav.
int wrongAnswerWordDelayMs(int topicId) {
    switch (topicId) {
        case Numbers:
        case Leisure:
        case Road:
            return 1100;
        case Alphabet:
            return 1200;
        default:
            return 600;
    }
}

// A hint comes only when the click falls outside the asked item's group: asking month 5 and
// clicking season 2 gives Seasons007.wav; a click inside the group gives std::nullopt.
std::optional<QString> wrongAnswerHint(int topicId, int questionItem, int clickedItem) {
    if (topicId != Seasons) return std::nullopt;
    // Groups: seasons 0-3, months 4-15, days 16-22, dates 23-32.
    const bool inMonths = clickedItem >= 4 && clickedItem <= 15;
    const bool inDays = clickedItem >= 16 && clickedItem <= 22;
    if (questionItem <= 3 && clickedItem > 3) return u"Seasons\\Seasons006.wav"_s;
    if (questionItem >= 4 && questionItem <= 15 && !inMonths) return u"Seasons\\Seasons007.wav"_s;
    if (questionItem >= 16 && questionItem <= 22 && !inDays) return u"Seasons\\Seasons008.wav"_s;
    if (questionItem >= 23 && clickedItem < 23) return u"Seasons\\Seasons009.wav"_s;
    return std::nullopt;
}

QString wrongAnswerWordSound(int topicId, int questionItem, int clickedItem) {
    // On FoodAndDrink, clicking 26 when 35 is asked, or 35 when 26 is asked, plays stem + two
    // digits + "a.wav" rather than the usual word recording.
    const bool eggForEgg = (questionItem == 35 && clickedItem == 26) || (questionItem == 26 && clickedItem == 35);
    if (topicId == FoodAndDrink && eggForEgg) return topic(topicId).wordSoundStem + twoDigits(clickedItem) + u"a.wav"_s;
    return wordSoundName(topicId, clickedItem);
}

}  // namespace content
