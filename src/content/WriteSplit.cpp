// SPDX-License-Identifier: GPL-3.0-or-later
// How Write mode asks for a word on each topic: which part of the word is shown (ArticleText)
// and which is typed (TargetWord), the sentence start shown before them, and the prompt
// recording played as the word is asked.
#include "content/WriteSplit.h"

#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "content/Vocabulary.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace content {

namespace {

using namespace topic_id;

// Shared pairings: singularOrPlural and several writeQuestion cases put "C'est " with "gen201.wav"
// and "Ce sont " with "gen202.wav".
const QString CestStart = u"C'est "_s;
const QString CeSontStart = u"Ce sont "_s;
const QString SingularPrompt = u"gen201.wav"_s;
const QString PluralPrompt = u"gen202.wav"_s;

// Pads item numbers for sound file names: 7 gives "07" and 12 stays "12". Longer numbers are not
// cut, because rightJustified truncates only when asked to.
QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The first prefix that starts the word is shown, the rest typed; with none, all is typed.
WriteQuestion splitByPrefixes(const QString& word, std::initializer_list<const char16_t*> prefixes) {
    for (const char16_t* prefix : prefixes) {
        const QString p = QString::fromUtf16(prefix);
        if (word.startsWith(p)) return {{}, p, word.mid(p.size()), {}};
    }
    return {{}, {}, word, {}};
}

// The length is counted in UTF-16 units. Callers pass the length of a known start, for example 8
// for "Il fait ", so the shown part is exactly that start.
WriteQuestion cutAt(const QString& word, int length) { return {{}, word.left(length), word.mid(length), {}}; }

// Items whose word is plural: "Ce sont " with "gen202.wav". Bathroom's "le carrelage" (2) and
// Musical's "une cornemuse" (19) are singular words and are asked with "C'est " like the other
// singular items; "Ce sont le carrelage" would teach wrong French.
ItemRanges pluralItems(int topicId) {
    switch (topicId) {
        case Bathroom:
            return {26, 30, 36};
        case LivingRoom:
            return {15, 16, 18, 22, 24, 30};
        case Kitchen:
            return {5, 8, 18, 22, 32};
        case Bedroom:
            return {8, 15, 19, 22, 23};
        case DiningRoom:
            return {0, 8, 14, 15};
        case House:
            return {2};
        case School:
            return {6, 14, 15};
        case Europe:
            return {19};
        case World:
            return {6};
        case Town:
            return {16, 25};
        case FruitAndVeg:
            return {3, 6, 7, 9, 15, 16, R(24, 26), 29, 30};
        case FoodAndDrink:
            return {3, 12, 25};
        case Farm:
            return {11, 18, 20, 25, 26};
        case Station:
            return {3, 4};
        default:
            return {};
    }
}

// Jobs: items asked with "Elle est " (the others with "Il est ").
ItemRanges elleItems(int topicId) {
    switch (topicId) {
        case Jobs1:
            return {5, 11, 12, 17};
        case Jobs2:
            return {0, 1, 6, 7, R(14, 17)};
        case Jobs3:
            return {R(0, 5), 10};
        default:
            return {};
    }
}

// "C'est " or "Ce sont " with the matching prompt.
void singularOrPlural(WriteQuestion& question, bool plural) {
    question.sentenceStart = plural ? CeSontStart : CestStart;
    question.promptSound = plural ? PluralPrompt : SingularPrompt;
}

// Tests run in order and the first match wins. "Il p", "Il n" and "Il g" keep "Il " shown. Items
// 10, 12, 15 and 18 drop the first 13 characters behind a fixed "Il est trois heures ", and item
// 11 does the same behind "Trois heures ". Any other word is typed whole after a shown "Il est ".
WriteQuestion timeSplit(int item, const QString& word) {
    if (word.startsWith(u"Il fait ")) return cutAt(word, 8);
    if (word.startsWith(u"Il y a ")) return cutAt(word, 7);
    if (word.startsWith(u"Il p") || word.startsWith(u"Il n") || word.startsWith(u"Il g")) return cutAt(word, 3);
    if (item == 11) return {{}, u"Trois heures "_s, word.mid(13), {}};
    if (item == 10 || item == 12 || item == 15 || item == 18) return {{}, u"Il est trois heures "_s, word.mid(13), {}};
    return {{}, u"Il est "_s, word, {}};
}

// "Interdit de " must come before "Interdit ", or "Interdit de dépasser" would show only "Interdit
// ". Items 4, 15, 27 and 34 get fixed splits. The rest try "Limitation de " and are otherwise
// typed whole.
WriteQuestion roadSplit(int item, const QString& word) {
    for (const char16_t* prefix : {u"Interdit de ", u"Attention, ", u"Route ", u"Fin d'", u"Interdit ", u"Passage "}) {
        if (word.startsWith(QString::fromUtf16(prefix)))
            return cutAt(word, static_cast<int>(QString::fromUtf16(prefix).size()));
    }
    switch (item) {
        case 4:
            return {{}, u"Sortie d'"_s, u"école"_s, {}};
        case 15:
            return {{}, u"Succession de "_s, u"virages"_s, {}};
        case 27:
            return {{}, u"Circulation dans les "_s, u"deux sens"_s, {}};
        case 34:
            return {{}, u"Emplacement pour "_s, u"pique-nique"_s, {}};
        default:
            break;
    }
    return splitByPrefixes(word, {u"Limitation de "});
}

// "un pot de " and "un bol de " are both 10 characters, so one cut serves both. Container starts
// are tried before generalSplit so that "des tranches de " wins over the bare "des ". An empty
// shown part means no container matched.
WriteQuestion foodSplit(int item, const QString& word) {
    for (const char16_t* prefix : {u"un pot de ", u"un bol de "})
        if (word.startsWith(QString::fromUtf16(prefix))) return cutAt(word, 10);
    if (item == 29) return {{}, u"une boîte d'"_s, u"oeufs"_s, {}};
    WriteQuestion container =
        splitByPrefixes(word, {u"des tranches de ", u"une assiette de ", u"un verre de ", u"une tasse de ",
                               u"un paquet de ", u"une boîte de ", u"un morceau de "});
    if (!container.articleText.isEmpty()) return container;
    return generalSplit(word);
}

// "un magasin de " is 14 characters, so "un magasin de jouets" shows that start and asks "jouets".
// Items 22 and 3 get fixed splits; other words lose only their article.
WriteQuestion shopsSplit(int item, const QString& word) {
    if (word.startsWith(u"un magasin de ")) return cutAt(word, 14);
    if (item == 22) return {{}, u"l'"_s, u"office du tourisme"_s, {}};
    if (item == 3) return {{}, u"une maison de "_s, u"la presse"_s, {}};
    return splitByPrefixes(word, {u"la ", u"un ", u"une "});
}

// Works in two passes: the subject first, then "va " or "vont " from the remainder, and the two
// are joined as the shown part. For example, "Elle va devant." shows "Elle va " and asks
// "devant."; the subject "Elle " picks Going003.wav. Any other subject, or none, gives prompt 5.
WriteQuestion goingSplit(const QString& word) {
    WriteQuestion question = splitByPrefixes(word, {u"Elles ", u"Elle ", u"Ils ", u"Il "});
    const QString subject = question.articleText;
    const WriteQuestion verb = splitByPrefixes(question.targetWord, {u"va ", u"vont "});
    question.articleText = subject + verb.articleText;
    question.targetWord = verb.targetWord;
    const int prompt = subject == u"Il " ? 2 : subject == u"Elle " ? 3 : subject == u"Ils " ? 4 : 5;
    question.promptSound = u"Going\\Going00"_s + QString::number(prompt) + u".wav"_s;
    return question;
}

// Item 12 gets no "C'est " but still receives the month phrase, so its start is just "le mois de
// ". Item 9 gets "C'est le mois de " and Seasons003.wav, item 2 gets "C'est " and Seasons002.wav,
// and items from 23 on get Seasons005.wav.
WriteQuestion seasonsQuestion(int item, const QString& word) {
    WriteQuestion question = splitByPrefixes(word, {u"le ", u"la ", u"un ", u"du ", u"l'"});
    question.sentenceStart = item == 12 ? QString() : CestStart;
    if (item == 7 || item == 11 || item == 13)
        question.sentenceStart += u"le mois d'"_s;
    else if (item >= 4 && item <= 15)
        question.sentenceStart += u"le mois de "_s;
    const int prompt = item <= 3 ? 2 : item <= 15 ? 3 : item <= 22 ? 4 : 5;
    question.promptSound = u"Seasons\\Seasons00"_s + QString::number(prompt) + u".wav"_s;
    return question;
}

// "son " and "ses " are 4 characters; any other start is cut at 3. The shown part stays empty.
// "ses …" gives "Ce sont ses " with gen204.wav.
WriteQuestion familyQuestion(const QString& word) {
    // The possessive is cut off and becomes part of the sentence start.
    const bool plural = word.startsWith(u"ses ");
    const int cut = word.startsWith(u"son ") || plural ? 4 : 3;
    const QString possessive = word.left(cut);
    return {
        (plural ? CeSontStart : CestStart) + possessive, {}, word.mid(cut), plural ? u"gen204.wav"_s : u"gen203.wav"_s};
}

// The longer rayon starts come first, so "le rayon d'appareils électriques" shows "le rayon d'".
// Words without a rayon start fall back to plain articles.
WriteQuestion depStoreQuestion(int item, const QString& word) {
    WriteQuestion question = splitByPrefixes(word, {u"le rayon pour ", u"le rayon d'", u"le rayon "});
    if (question.articleText.isEmpty())
        question = splitByPrefixes(word, {u"le ", u"la ", u"un ", u"l'", u"les ", u"une "});
    if (word.startsWith(u"le rayon"))
        question.promptSound = u"DepStore\\DepStore002.wav"_s;
    else
        question.promptSound = item <= 20 ? SingularPrompt : u"DepStore\\DepStore003.wav"_s;
    return question;
}

}  // namespace

// None of these prefixes is the start of another ("le " cannot match "les …"), so at most one
// matches. For example, "de l'herbe" shows "de l'" and asks "herbe"; a word with none of these
// starts is typed whole.
WriteQuestion generalSplit(const QString& word) {
    return splitByPrefixes(word,
                           {u"le ", u"la ", u"un ", u"du ", u"l'", u"les ", u"une ", u"des ", u"de l'", u"de la "});
}

// Returns nothing when the topic has no write items or the word is missing or empty. The plural
// flag is worked out for every topic, but only some branches use it.
std::optional<WriteQuestion> writeQuestion(int topicId, int item) {
    if (!writeItems(topicId)) return std::nullopt;
    const std::optional<QString> found = word(topicId, item);
    if (!found || found->isEmpty()) return std::nullopt;
    const QString& w = *found;
    const bool plural = containsItem(pluralItems(topicId), item);
    WriteQuestion question;
    switch (topicId) {
        case Family:
            return familyQuestion(w);
        case Pets:
        case Subjects:
        case Shape:
        case Zoo:
            question = generalSplit(w);
            singularOrPlural(question, false);
            return question;
        case Jobs1:
        case Jobs2:
        case Jobs3: {
            question = generalSplit(w);
            const bool elle = containsItem(elleItems(topicId), item);
            question.sentenceStart = elle ? u"Elle est "_s : u"Il est "_s;
            question.promptSound = elle ? u"gen206.wav"_s : u"gen205.wav"_s;
            return question;
        }
        case Numbers:
            return WriteQuestion{CestStart, {}, w, u"gen006.wav"_s};
        case Time:
            question = timeSplit(item, w);
            question.promptSound = item >= 10 ? u"Time\\Time003.wav"_s : u"Time\\Time002.wav"_s;
            return question;
        case Seasons:
            return seasonsQuestion(item, w);
        case Body:
            // The shown part is 4 characters for "son " and "ses ", and 3 otherwise. Only "ses "
            // makes the question plural.
            question = w.startsWith(u"son ") || w.startsWith(u"ses ") ? cutAt(w, 4) : cutAt(w, 3);
            singularOrPlural(question, question.articleText == u"ses ");
            return question;
        case Europe:
        case Musical:
            question = generalSplit(w);
            question.sentenceStart = plural ? CeSontStart : CestStart;
            question.promptSound = topicId == Europe ? u"Europe\\Europe002.wav"_s : u"Music\\Music002.wav"_s;
            return question;
        case Leisure:
            // "aller", "jouer" and "faire" are cut after 6 characters: the verb plus the character
            // after it.
            question = w.startsWith(u"aller") || w.startsWith(u"jouer") || w.startsWith(u"faire")
                           ? cutAt(w, 6)
                           : WriteQuestion{{}, {}, w, {}};
            return WriteQuestion{CestStart, question.articleText, question.targetWord, u"Leisure\\Leisure002.wav"_s};
        case Sport:
            question = splitByPrefixes(w, {u"le ", u"la ", u"l'"});
            return WriteQuestion{CestStart, question.articleText, question.targetWord, u"Sport\\Sport002.wav"_s};
        case Shops: {
            question = shopsSplit(item, w);
            // These six items take the generic "gen201.wav"; every other shop takes Shops002.wav.
            const bool generic = item == 2 || item == 5 || item == 9 || item == 19 || item == 21 || item == 22;
            return WriteQuestion{CestStart, question.articleText, question.targetWord,
                                 generic ? SingularPrompt : u"Shops\\Shops002.wav"_s};
        }
        case Clothes:
            question = generalSplit(w);
            // Plural here follows the "des " start, not pluralItems, which has no Clothes entry.
            singularOrPlural(question, w.startsWith(u"des "));
            return question;
        case Transport:
            // "C'est " is said as it is on every other topic that writes it.
            question = generalSplit(w);
            question.sentenceStart = CestStart;
            question.promptSound = SingularPrompt;
            return question;
        case FoodAndDrink:
            question = foodSplit(item, w);
            singularOrPlural(question, plural);
            return question;
        case Road:
            question = roadSplit(item, w);
            question.promptSound = u"Road\\Road002.wav"_s;
            return question;
        case Farm:
            question = generalSplit(w);
            singularOrPlural(question, plural);
            if (item == 23) question.promptSound = u"gen203.wav"_s;
            return question;
        case DepStore:
            return depStoreQuestion(item, w);
        case Going:
            return goingSplit(w);
        default:  // the rooms, House, School, World, Town, FruitAndVeg, Station
            question = generalSplit(w);
            singularOrPlural(question, plural);
            return question;
    }
}

// Numbers has its own right-answer sound and a longer wait, 850 ms against 500 ms.
QString writeRightSound(int topicId) { return topicId == Numbers ? u"gen005.wav"_s : u"gen002.wav"_s; }

int writeRightWordDelayMs(int topicId) { return topicId == Numbers ? 850 : 500; }

// Only Numbers and Road have a reveal sound. writeRevealWordDelayMs then waits 550 ms, and 500 ms
// when the sound is empty.
QString writeRevealSound(int topicId) { return topicId == Numbers || topicId == Road ? u"gen007.wav"_s : QString(); }

int writeRevealWordDelayMs(int topicId) { return writeRevealSound(topicId).isEmpty() ? 500 : 550; }

QString writeWrongCheckSound() { return u"Uhu.wav"_s; }

// Leisure uses its own answer stem; every other topic uses its catalogue word stem.
QString writeSoundStem(int topicId) {
    return topicId == Leisure ? u"Leisure\\Leisure4"_s : topic(topicId).wordSoundStem;
}

// For example, item 7 of Leisure gives "Leisure\Leisure407.wav".
QString writeAnswerSoundName(int topicId, int item) { return writeSoundStem(topicId) + twoDigits(item) + u".wav"_s; }

}  // namespace content
