// SPDX-License-Identifier: GPL-3.0-or-later
// The word and sentence tables, the captions of hotspot labels, Shops' signs and the texts of
// the special pages: spot checks against the texts as the pupil sees them, and the structure of
// the tables (no item listed twice, every word on a hotspot).
#include "support/TestRunner.h"

#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/SpecialTexts.h"
#include "content/TopicText.h"
#include "content/Vocabulary.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace content;
using namespace Qt::StringLiterals;

// Each slot ending in _data fills a table of named rows, and QtTest then runs the slot of the same
// name once per row, fetching the columns with QFETCH. Slots without a _data partner run once and
// loop over all topics themselves.
class VocabularyTests : public QObject {
    Q_OBJECT

private slots:
    // Rows pair a topic number and item with whether word() should give a value. Listed rows may
    // still expect an empty string: Family 44, Europe 59 and 71, World 35 and 69, Farm 30 and 33.
    // Being listed with no text is therefore a different outcome from not being listed at all.
    void words_data();
    void words();
    void everyTopicHasAWordTable();
    void noItemListedTwice();
    void wordsLieOnHotspots();
    void wordsAreSingleTrimmedLines();
    void sentences_data();
    void sentences();
    void twoLineSentences();
    void captions_data();
    void captions();
    void alphabetLettersAreTheirOwnWords();
    void shopSigns_data();
    void shopSigns();
    void everySentenceShowsASign();
    void familyTexts();
    void seasonsHeadings();
    void menuHeadingTooltips();
};

namespace {

// Names for the listed column, so each row reads as a sentence instead of a bare true or false.
constexpr bool Listed = true;
constexpr bool Outside = false;

}  // namespace

void VocabularyTests::words_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("word");

    // Each row is built by this lambda so the tag and the four columns stay on one line. The tag
    // is also what QtTest prints when that row fails.
    const auto row = [](const char* name, int id, int item, bool listed, const QString& word) {
        QTest::newRow(name) << id << item << listed << word;
    };
    row("Bathroom first", 0, 0, Listed, u"le mur"_s);
    row("Bathroom last", 0, 42, Listed, u"une étagère"_s);
    row("Bathroom shared 3", 0, 3, Listed, u"le carrelage"_s);
    row("Bathroom shared 44", 0, 44, Listed, u"un homme"_s);
    // For Outside rows the word column is left empty. words() never compares it, because it only
    // reads the text when a value was expected.
    row("Bathroom 45", 0, 45, Outside, {});
    row("LivingRoom first", 1, 0, Listed, u"le papier peint"_s);
    row("LivingRoom last", 1, 30, Listed, u"des coussins"_s);
    row("LivingRoom shared 52", 1, 52, Listed, u"des coussins"_s);
    row("LivingRoom shared 43", 1, 43, Listed, u"un meuble de télé"_s);
    row("Kitchen first", 2, 0, Listed, u"le mur"_s);
    row("Kitchen last", 2, 36, Listed, u"un fer à repasser"_s);
    row("Kitchen shared 64", 2, 64, Listed, u"une poêle"_s);
    row("Kitchen shared 37", 2, 37, Listed, u"une femme"_s);
    row("Bedroom first", 3, 0, Listed, u"le mur"_s);
    row("Bedroom last", 3, 54, Listed, u"une fille"_s);
    row("Bedroom shared 65", 3, 65, Listed, u"des CD"_s);
    row("Bedroom 32", 3, 32, Outside, {});
    row("DiningRoom first", 4, 0, Listed, u"le mur"_s);
    row("DiningRoom last", 4, 55, Listed, u"un garçon"_s);
    row("DiningRoom shared 59", 4, 59, Listed, u"la rampe"_s);
    row("Family first", 5, 0, Listed, u"Philippe"_s);
    row("Family Brigitte 6", 5, 21, Listed, u"sa belle-soeur"_s);
    // Unlike the Outside rows, this expects word() to return a value that holds an empty string.
    row("Family last", 5, 44, Listed, u""_s);
    row("Pets first", 6, 0, Listed, u"un chat"_s);
    row("Pets last", 6, 20, Listed, u"un hamster"_s);
    row("Pets 7", 6, 7, Listed, u"un hérisson"_s);
    row("House first", 7, 0, Listed, u"le ciel"_s);
    row("House last", 7, 70, Listed, u"une tondeuse"_s);
    row("House shared 68", 7, 68, Listed, u"des collines"_s);
    row("House shared 39", 7, 39, Listed, u"le rebord de fenêtre"_s);
    row("House 5", 7, 5, Outside, {});
    row("House 11", 7, 11, Outside, {});
    row("Jobs1 first", 8, 0, Listed, u"un boucher"_s);
    row("Jobs1 last", 8, 19, Listed, u"un coiffeur"_s);
    row("Jobs1 12", 8, 12, Listed, u"une hôtesse de l'air"_s);
    row("Jobs1 10", 8, 10, Outside, {});
    row("Jobs2 first", 9, 0, Listed, u"une opticienne"_s);
    row("Jobs2 last", 9, 18, Listed, u"un photographe"_s);
    row("Jobs2 15", 9, 15, Outside, {});
    row("Jobs3 first", 10, 0, Listed, u"une actrice"_s);
    row("Jobs3 last", 10, 18, Listed, u"un cordonnier"_s);
    row("Jobs3 7", 10, 7, Outside, {});
    row("School first", 11, 0, Listed, u"le mur"_s);
    row("School last", 11, 76, Listed, u"un élève"_s);
    row("School shared 39", 11, 39, Listed, u"la professeur"_s);
    row("School 57", 11, 57, Listed, u"une table"_s);
    row("School 20", 11, 20, Outside, {});
    row("Subjects first", 12, 0, Listed, u"l'anglais"_s);
    row("Subjects last", 12, 18, Listed, u"la chimie"_s);
    row("Subjects 6", 12, 6, Listed, u"l'E.P.S."_s);
    row("Numbers first", 13, 0, Listed, u"un"_s);
    row("Numbers last", 13, 53, Listed, u"quatre-vingt-douze"_s);
    row("Numbers 46", 13, 46, Listed, u"mille"_s);
    row("Numbers 37", 13, 37, Listed, u"quatre-vingts"_s);
    row("Shape first", 14, 0, Listed, u"un carré jaune"_s);
    row("Shape last", 14, 23, Listed, u"un ovale bleu"_s);
    row("Time first", 15, 0, Listed, u"Il fait chaud"_s);
    row("Time last", 15, 19, Listed, u"minuit"_s);
    row("Time 16", 15, 16, Listed, u"midi"_s);
    row("Time 10", 15, 10, Listed, u"trois heures moins vingt"_s);
    row("Seasons first", 16, 0, Listed, u"le printemps"_s);
    row("Seasons last", 16, 32, Listed, u"le dix"_s);
    row("Seasons 11", 16, 11, Listed, u"août"_s);
    row("Seasons 23", 16, 23, Listed, u"le premier"_s);
    row("Body first", 17, 0, Listed, u"sa tête"_s);
    row("Body last", 17, 60, Listed, u"ses doigts"_s);
    row("Body shared 59", 17, 59, Listed, u"ses lèvres"_s);
    row("Body 32", 17, 32, Outside, {});
    row("Europe first", 18, 0, Listed, u"la France"_s);
    row("Europe shared 42", 18, 42, Listed, u"la France"_s);
    row("Europe shared 69", 18, 69, Listed, u"la France"_s);
    row("Europe shared 62", 18, 62, Listed, u"la Mer Noire"_s);
    row("Europe 63", 18, 63, Listed, u"la Manche"_s);
    row("Europe no word 59", 18, 59, Listed, u""_s);
    row("Europe no word 71", 18, 71, Listed, u""_s);
    row("World first", 19, 0, Listed, u"l'Océan Pacifique"_s);
    row("World 34", 19, 34, Listed, u"la Nouvelle-Zélande"_s);
    row("World shared 62", 19, 62, Listed, u"le Canada"_s);
    row("World 13", 19, 13, Listed, u"la Côte d'Ivoire"_s);
    row("World no word 35", 19, 35, Listed, u""_s);
    row("World no word 69", 19, 69, Listed, u""_s);
    row("World 54", 19, 54, Outside, {});
    row("Musical first", 20, 0, Listed, u"un saxophone"_s);
    row("Musical last", 20, 38, Listed, u"un basson"_s);
    row("Musical shared 35", 20, 35, Listed, u"une flûte traversière"_s);
    row("Musical 24", 20, 24, Outside, {});
    row("Leisure first", 21, 0, Listed, u"lire"_s);
    row("Leisure last", 21, 24, Listed, u"coudre"_s);
    row("Leisure 5", 21, 5, Listed, u"jouer à l'ordinateur"_s);
    row("Sport first", 22, 0, Listed, u"le base-ball"_s);
    row("Sport last", 22, 29, Listed, u"le trampoline"_s);
    row("Sport 8", 22, 8, Listed, u"le canoë"_s);
    row("Shops first", 23, 0, Listed, u"une boucherie"_s);
    row("Shops last", 23, 22, Listed, u"l'office du tourisme"_s);
    row("Shops 20", 23, 20, Listed, u"un supermarché"_s);
    row("Shops 4", 23, 4, Outside, {});
    row("Town first", 24, 0, Listed, u"la rue"_s);
    row("Town last", 24, 103, Listed, u"une église"_s);
    row("Town shared 97", 24, 97, Listed, u"une roue"_s);
    row("Town shared 61", 24, 61, Listed, u"le trottoir"_s);
    row("Town shared 39", 24, 39, Listed, u"un mur"_s);
    row("Town 100", 24, 100, Outside, {});
    row("Clothes first", 25, 0, Listed, u"une chemise"_s);
    row("Clothes last", 25, 40, Listed, u"un short"_s);
    row("Clothes shared 38", 25, 38, Listed, u"une robe"_s);
    row("Transport first", 26, 0, Listed, u"un vélo"_s);
    row("Transport last", 26, 22, Listed, u"à pied"_s);
    row("Transport 13", 26, 13, Listed, u"à cheval"_s);
    row("Transport 12", 26, 12, Outside, {});
    row("Zoo first", 27, 0, Listed, u"une girafe"_s);
    row("Zoo last", 27, 25, Listed, u"l'entrée"_s);
    row("FruitAndVeg first", 28, 0, Listed, u"une pomme"_s);
    row("FruitAndVeg last", 28, 43, Listed, u"des bananes"_s);
    row("FruitAndVeg shared 42", 28, 42, Listed, u"du céleri"_s);
    row("FruitAndVeg 41", 28, 41, Outside, {});
    row("FoodAndDrink first", 29, 0, Listed, u"du boeuf"_s);
    row("FoodAndDrink 35", 29, 35, Listed, u"un oeuf sur le plat"_s);
    row("FoodAndDrink 26", 29, 26, Listed, u"un oeuf à la coque"_s);
    row("FoodAndDrink 36", 29, 36, Outside, {});
    row("FoodAndDrink 50", 29, 50, Outside, {});
    row("Road first", 30, 0, Listed, u"Tournez à gauche"_s);
    row("Road last", 30, 39, Listed, u"Limitation de hauteur"_s);
    row("Road 13", 30, 13, Listed, u"Interdit de s'arrêter"_s);
    row("Farm first", 31, 0, Listed, u"le ciel"_s);
    row("Farm last", 31, 63, Listed, u"de la boue"_s);
    row("Farm shared 32", 31, 32, Listed, u"de la boue"_s);
    row("Farm no word 30", 31, 30, Listed, u""_s);
    row("Farm no word 33", 31, 33, Listed, u""_s);
    row("Farm 34", 31, 34, Outside, {});
    row("DepStore first", 32, 0, Listed, u"l'ascenseur"_s);
    row("DepStore last", 32, 32, Listed, u"un escalier roulant"_s);
    row("DepStore 23", 32, 23, Listed, u"le sous-sol"_s);
    row("Station first", 33, 0, Listed, u"la salle d'attente"_s);
    row("Station last", 33, 37, Listed, u"un billet"_s);
    row("Station shared 36", 33, 36, Listed, u"un passager"_s);
    row("Going first", 34, 0, Listed, u"Elle monte."_s);
    row("Going last", 34, 16, Listed, u"Il rentre à la maison."_s);
    row("Going 17", 34, 17, Outside, {});
    row("Alphabet first", 35, 0, Listed, u"A"_s);
    row("Alphabet last", 35, 25, Listed, u"Z"_s);
    row("Alphabet 26", 35, 26, Outside, {});
}

// Presence is compared first, and the text is compared only when a value is expected. This means
// *found is never dereferenced on an empty optional.
void VocabularyTests::words() {
    QFETCH(int, id);
    QFETCH(int, item);
    QFETCH(bool, listed);
    QFETCH(QString, word);
    const std::optional<QString> found = content::word(id, item);
    QCOMPARE(found.has_value(), listed);
    if (listed) QCOMPARE(*found, word);
}

// Each registered topic must have at least one word item. The failure message names the topic's
// form so the topic missing a table is identified.
void VocabularyTests::everyTopicHasAWordTable() {
    // A topic whose table was not registered would give no words at all.
    for (const TopicRecord& record : topics()) QVERIFY2(!wordItems(record.id).empty(), qPrintable(record.formName));
    // Both neighbours of the valid range, -1 and TopicCount, must give no word instead of reading
    // another topic's table.
    QVERIFY(!word(-1, 0));
    QVERIFY(!word(TopicCount, 0));
}

// Counts every item number a topic uses across its four kinds of rows: word rows (after
// expansion), captioned rows, sign rows and family rows. Any count other than one fails. Sentence
// indices are checked separately, since set::insert reports false in .second when the index is
// already present.
void VocabularyTests::noItemListedTwice() {
    // An item in two rows would take whichever word was read first.
    for (int id = 0; id < TopicCount; ++id) {
        // The text tables are indexed by topic number. The loop keeps id within 0 to TopicCount -
        // 1, so the cast to size_t never wraps.
        const tables::TopicText& t = tables::topicTexts()[std::size_t(id)];
        std::map<int, int> listed;
        for (const tables::WordRow& row : t.words)
            for (int item : expandItems(row.items)) ++listed[item];
        for (const tables::CaptionRow& row : t.captioned) ++listed[row.item];
        for (const tables::SignRow& row : t.signs) ++listed[row.item];
        for (const tables::FamilyRow& row : t.family)
            for (int person = 0; person < 3; ++person) ++listed[familyItem(row.hotspot, person)];
        // The std::map is visited in ascending item order, so failures are reported from the
        // lowest item number upward.
        for (const auto& [item, times] : listed)
            QVERIFY2(times == 1, qPrintable(topic(id).formName + u" item "_s + QString::number(item)));
        std::set<int> sentences;
        for (const tables::SentenceRow& row : t.sentences)
            QVERIFY2(sentences.insert(row.index).second, qPrintable(topic(id).formName));
    }
}

// Checks both directions between words and hotspots: every word item has a hotspot, and the
// hotspots without a word item are exactly the listed exceptions.
void VocabularyTests::wordsLieOnHotspots() {
    // Every listed item has a hotspot (Family's items are numbered by person instead), and the
    // only hotspots without an entry are Body's Write-mode hotspot, World 54 and the headings,
    // joining words and dotted lines of the restaurant's menu.
    std::map<int, std::vector<int>> withoutEntry = {
        {topic_id::Body, {32}},
        {topic_id::World, {54}},
        {topic_id::FoodAndDrink, {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
    };
    // withoutEntry[record.id] uses operator[], so a topic not in the map gets an empty vector.
    // This requires such topics to have no hotspot without a word item.
    for (const TopicRecord& record : topics()) {
        // Family is skipped because its items are numbered by person rather than by hotspot. Its
        // size is checked on its own below.
        if (record.id == topic_id::Family) continue;
        const std::vector<int> items = wordItems(record.id);
        for (int item : items)
            QVERIFY2(hasHotspot(record.id, item), qPrintable(record.formName + u" item "_s + QString::number(item)));
        std::vector<int> missing;
        for (int hotspot : record.hotspotItems)
            if (!std::binary_search(items.begin(), items.end(), hotspot)) missing.push_back(hotspot);
        // missing is built in the order of record.hotspotItems and compared as a whole vector. The
        // exceptions in withoutEntry must therefore be written in that same order. For
        // FoodAndDrink this is items 36 to 50, the same items words_data lists as Outside.
        QVERIFY2(missing == withoutEntry[record.id], qPrintable(record.formName));
    }
    // 45 items is consistent with words_data, where Family's items run from 0 ("Philippe") to 44.
    QCOMPARE(wordItems(topic_id::Family).size(), std::size_t(45));
}

// Every item returned by wordItems is dereferenced without a check, so each must have a word. A
// word equal to its trimmed self has no leading or trailing whitespace. Line feeds are allowed in
// sentences but not in words.
void VocabularyTests::wordsAreSingleTrimmedLines() {
    for (const TopicRecord& record : topics()) {
        for (int item : wordItems(record.id)) {
            const QString w = *word(record.id, item);
            QVERIFY2(w == w.trimmed() && !w.contains(u'\n'), qPrintable(w));
        }
    }
}

// Sentence rows give the topic, the sentence index and the exact text shown. The comparison is
// character for character, so spacing around line feeds and doubled spaces matter.
void VocabularyTests::sentences_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, int id, int index, const QString& text) {
        QTest::newRow(name) << id << index << text;
    };
    row("Bathroom", 0, 0, u"L'homme se rase."_s);
    row("LivingRoom", 1, 7, u"Il est sept heures."_s);
    row("Kitchen", 2, 6, u"Elle essaie d'atteindre le frigo."_s);
    row("Bedroom", 3, 0, u"Cette fille est assise sur la moquette."_s);
    row("DiningRoom", 4, 5, u"Il n'y a rien dans l'assiette."_s);
    row("Family", 5, 7, u"Robert et Marie-Claire ont cinq petits-enfants."_s);
    // The stored text keeps a space on each side of the line feed.
    row("Pets two lines", 6, 4, u"Les cobayes, les gerbilles, les hamsters \n et les souris sont des rongeurs."_s);
    row("Pets 7", 6, 7, u"Les grenouilles aiment l'eau aussi."_s);
    row("House 3", 7, 3, u"La mer est au-delà des collines."_s);
    row("House 7", 7, 7, u"La table et les chaises sont sur la terrasse."_s);
    row("Jobs1", 8, 3, u"Un coiffeur coupe les cheveux."_s);
    row("Jobs2", 9, 3, u"La prof travaille dans une école."_s);
    row("Jobs3", 10, 7, u"Un agent de police arrête des voleurs."_s);
    row("School 6", 11, 6, u"Les ciseaux sont à côté du globe."_s);
    row("Subjects", 12, 5, u"En cours d'art dramatique on apprend à faire du théâtre."_s);
    row("Numbers", 13, 3, u"Douze divisé par deux font six."_s);
    row("Shape", 14, 7, u"Voici une sphère, un cylindre et un cône."_s);
    row("Time", 15, 3, u"Il est deux heures de l'après-midi."_s);
    row("Seasons", 16, 4, u"Février a 28 jours, et 29 dans une année bissextile."_s);
    row("Body", 17, 7, u"Il n'a pas de cheveux - il est chauve."_s);
    row("Europe two lines", 18, 1,
        u"Le Royaume-Uni comprend l'Angleterre, l'Écosse, \n le Pays de Galles et l'Irlande du Nord."_s);
    row("World", 19, 2, u"Et ça c'est l'Amérique du Nord."_s);
    row("Musical", 20, 6, u"Le chef d'orchestre se sert d'une baguette."_s);
    row("Leisure", 21, 7, u"Elle se sert de laine et d'aiguilles à tricoter."_s);
    row("Sport", 22, 7, u"On joue au badminton avec des raquettes et un volant."_s);
    row("Shops two lines", 23, 2, u"On va à l'agence de voyages pour \n faire une réservation pour des vacances."_s);
    row("Town", 24, 5, u"Dans le parc de jeux il y a des balançoires et un toboggan."_s);
    row("Clothes", 25, 5, u"Il porte de grandes chaussures."_s);
    row("Transport", 26, 1, u"Il va au collège à pied."_s);
    row("Zoo", 27, 4, u"Le léopard a une très longue queue."_s);
    // Unlike the Pets sentence, there is no space after the line feed here.
    row("FruitAndVeg two lines", 28, 4, u"Les pommes de terre et les carottes \npoussent sous la terre."_s);
    row("FruitAndVeg 3", 28, 3, u"Les raisins poussent sur une vigne."_s);
    // Two spaces between the sentences are expected as stored. Any collapsing of whitespace in the
    // table would fail this row.
    row("FoodAndDrink double space", 29, 5, u"Il a assez mangé.  Il n'en peut plus."_s);
    row("Road", 30, 7, u"Sortez ici pour aller à Avignon."_s);
    row("Farm", 31, 3, u"Le tracteur laboure le champ."_s);
    row("DepStore", 32, 6, u"Elles boivent quelque chose."_s);
    row("Station", 33, 7, u"Voici le wagon-couchettes."_s);
    row("Going", 34, 3, u"Il maintient l'échelle."_s);
}

// An expected optional holding the text is compared to the result, so a missing sentence fails as
// an inequality rather than a crash.
void VocabularyTests::sentences() {
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(sentence(id, index), std::optional<QString>(text));
}

// Collects every (topic, sentence) pair whose text holds exactly one line feed, and requires that
// set to be exactly the four expected pairs.
void VocabularyTests::twoLineSentences() {
    // Four sentences are shown on two lines, split by one line feed; no other text has one.
    std::set<std::pair<int, int>> twoLines;
    for (const TopicRecord& record : topics()) {
        for (int s : sentenceIndices(record.id)) {
            // Dereferenced without a check because the indices come from sentenceIndices, so each
            // is expected to have text.
            const int feeds = int(sentence(record.id, s)->count(u'\n'));
            // Fails on any sentence split into three or more lines, before the set comparison is
            // reached.
            QVERIFY(feeds <= 1);
            if (feeds == 1) twoLines.insert({record.id, s});
        }
    }
    // Comparing whole sets fails both on an extra two-line sentence and on one of the four losing
    // its line feed.
    const std::set<std::pair<int, int>> expected = {
        {topic_id::Pets, 4}, {topic_id::Europe, 1}, {topic_id::Shops, 2}, {topic_id::FruitAndVeg, 4}};
    QCOMPARE(twoLines, expected);
}

// Captions are the text drawn on a hotspot, which can differ from its word. Numbers shows digits,
// for example 1 000 with a space. Time shows clock times: noon and midnight are both captioned
// 12:00, though their words are "midi" and "minuit". Seasons shows day and date abbreviations.
// Menu items 36 to 50 have captions but no words.
void VocabularyTests::captions_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("captioned");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* name, int id, int item, bool captioned, const QString& caption) {
        QTest::newRow(name) << id << item << captioned << caption;
    };
    // Rows with captioned false expect hotspotCaption to give no value, for example the weather
    // items of Time and House's items.
    row("Numbers 0", 13, 0, true, u"1"_s);
    row("Numbers 46", 13, 46, true, u"1 000"_s);
    row("Numbers 48", 13, 48, true, u"1 000 000"_s);
    row("Numbers 49", 13, 49, true, u"65"_s);
    row("Numbers 53", 13, 53, true, u"92"_s);
    row("Numbers 54", 13, 54, false, {});
    row("Time weather", 15, 0, false, {});
    row("Time 10", 15, 10, true, u"2:40"_s);
    row("Time noon", 15, 16, true, u"12:00"_s);
    row("Time midnight", 15, 19, true, u"12:00"_s);
    row("Seasons spring", 16, 0, false, {});
    row("Seasons January", 16, 4, true, u"1"_s);
    row("Seasons Monday", 16, 16, true, u"l"_s);
    row("Seasons Tuesday", 16, 17, true, u"ma"_s);
    row("Seasons first", 16, 23, true, u"1er"_s);
    row("Seasons tenth", 16, 32, true, u"10"_s);
    row("Alphabet A", 35, 0, true, u"A"_s);
    row("Menu beef", 29, 0, true, u"boeuf"_s);
    // The bracket belongs to the caption, so a menu line's parenthesis can be split across two
    // hotspots, 35 and 26.
    row("Menu 26", 29, 26, true, u"à la coque)"_s);
    row("Menu 35", 29, 35, true, u"(sur le plat"_s);
    row("Menu 36", 29, 36, true, u"Petit déjeuner"_s);
    row("Menu 41", 29, 41, true, u"LA CARTE"_s);
    row("Menu 45", 29, 45, true, u"ou"_s);
    row("Menu 50", 29, 50, true, u"..........."_s);
    row("House", 7, 0, false, {});
}

// Same pattern as words(): presence first, then the text, only when a caption is expected.
void VocabularyTests::captions() {
    QFETCH(int, id);
    QFETCH(int, item);
    QFETCH(bool, captioned);
    QFETCH(QString, caption);
    const std::optional<QString> found = hotspotCaption(id, item);
    QCOMPARE(found.has_value(), captioned);
    if (captioned) QCOMPARE(*found, caption);
}

// u'A' + item gives the letters A to Z for items 0 to 25. Both the word and the caption must equal
// that single letter.
void VocabularyTests::alphabetLettersAreTheirOwnWords() {
    for (int item = 0; item < 26; ++item) {
        const QString letter(QChar(u'A' + item));
        QCOMPARE(word(topic_id::Alphabet, item), std::optional<QString>(letter));
        QCOMPARE(hotspotCaption(topic_id::Alphabet, item), std::optional<QString>(letter));
    }
}

// Items are Shops' item numbers. The supermarket sign is the spaced-out name, then 22 spaces, then
// the name again. The listed items without a shop must give no sign; item 4 is also Outside in
// words_data.
void VocabularyTests::shopSigns_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("hasSign");
    QTest::addColumn<QString>("sign");
    QTest::newRow("butcher") << 0 << true << u"Boucherie"_s;
    QTest::newRow("hairdresser") << 2 << true << u"Salon de Coiffure"_s;
    QTest::newRow("newsagent") << 3 << true << u"Presse"_s;
    QTest::newRow("travel agency") << 9 << true << u"Agence de Voyages"_s;
    QTest::newRow("supermarket") << 20 << true
                                 << u"S u p e r m a r c h é"_s + QString(22, u' ') + u"S u p e r m a r c h é"_s;
    QTest::newRow("tourist office") << 22 << true << u"Office du Tourisme"_s;
    for (int item : {4, 11, 14, 16, 17, 23})
        QTest::newRow(qPrintable(u"no shop "_s + QString::number(item))) << item << false << QString();
}

// Same presence-then-text pattern as captions() and words().
void VocabularyTests::shopSigns() {
    QFETCH(int, item);
    QFETCH(bool, hasSign);
    QFETCH(QString, sign);
    const std::optional<QString> found = shopSign(item);
    QCOMPARE(found.has_value(), hasSign);
    if (hasSign) QCOMPARE(*found, sign);
}

// Every sentence in Shops' sequence must map to a shop that has a sign. The spot checks then pin
// the mapping for particular sentences.
void VocabularyTests::everySentenceShowsASign() {
    for (int s : topic(topic_id::Shops).sentenceSequence) {
        const int shop = shopSignForSentence(s);
        QVERIFY2(shopSign(shop).has_value(), qPrintable(QString::number(s)));
    }
    QCOMPARE(shopSignForSentence(0), 5);
    // Sentence 2, about the travel agency, maps to the sign of shop item 9.
    QCOMPARE(*shopSign(shopSignForSentence(2)), u"Agence de Voyages"_s);
    QCOMPARE(shopSignForSentence(7), 20);
    // Sentence 8 maps to -1, meaning no shop.
    QCOMPARE(shopSignForSentence(8), -1);
}

// Leading and trailing spaces in the heading and tooltips are part of the expected text. The
// Polish tooltip is checked as empty while polishHint is set.
void VocabularyTests::familyTexts() {
    QCOMPARE(family::chooserHeading(), u" Choisis une personne!"_s);
    QCOMPARE(family::personNames()[1], u"Brigitte"_s);
    QCOMPARE(family::sentenceTags()[0], u"âge 11"_s);
    QCOMPARE(family::sentenceTags()[6], u"Marie-Claire"_s);
    const LanguageTexts tips = family::chooserHeadingTooltips();
    QCOMPARE(tips.english, u" Choose a person "_s);
    QCOMPARE(tips.german, u" Wähle eine Person! "_s);
    QCOMPARE(tips.spanish, u" Eige una persona "_s);
    QVERIFY(tips.polishHint);
    QVERIFY(tips.polish.isEmpty());
}

// Checks headings by position: 0 is the months and 3 the seasons. Exactly one heading has
// polishHint set, and since index 0 has it, no other may.
void VocabularyTests::seasonsHeadings() {
    const auto& headings = seasons::headings();
    QCOMPARE(headings[0].caption, u"Les mois:"_s);
    QVERIFY(headings[0].tooltips.polishHint);
    QCOMPARE(headings[1].tooltips.spanish, u" días "_s);
    QCOMPARE(headings[3].caption, u"Les saisons:"_s);
    QCOMPARE(headings[3].tooltips.polish, u" Pory roku "_s);
    // count_if over all headings makes the test fail if another heading gains polishHint.
    QCOMPARE(std::count_if(headings.begin(), headings.end(),
                           [](const seasons::Heading& h) { return h.tooltips.polishHint; }),
             1);
}

// Menu items 35 and 42 have no heading tooltips, while 36, 37, 38 and 41 do. polishHint is set on
// 36 and 37 but not on 38, which carries Polish text instead.
void VocabularyTests::menuHeadingTooltips() {
    QVERIFY(!food::menuHeadingTooltips(35));
    QVERIFY(!food::menuHeadingTooltips(42));
    QVERIFY(food::menuHeadingTooltips(36)->polishHint);
    QVERIFY(food::menuHeadingTooltips(37)->polishHint);
    QCOMPARE(food::menuHeadingTooltips(37)->german, u" Imbisse "_s);
    QCOMPARE(food::menuHeadingTooltips(38)->polish, u" Obiad "_s);
    QVERIFY(!food::menuHeadingTooltips(38)->polishHint);
    QCOMPARE(food::menuHeadingTooltips(41)->english, u" Menu "_s);
    QCOMPARE(food::menuHeadingTooltips(41)->german, u" die Speisekarte "_s);
}

// Registers the class with the macro from support/TestRunner.h. The .moc include below supplies
// the Q_OBJECT code for a class declared in this .cpp file.
PARLAVISTA_TEST(VocabularyTests)

#include "VocabularyTests.moc"
