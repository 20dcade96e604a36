// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise tables: draw sets and test lengths, question wording and recordings, the
// feedback recordings, and Write mode's split of a word with its sentence start and prompt.
#include "support/TestRunner.h"

#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "content/QuestionWording.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"

#include <QtTest>

using namespace content;
using namespace Qt::StringLiterals;

// Qt Test fixture for the exercise tables. Every function under test takes a topic id, and most
// also take an item number.
class ExerciseTableTests : public QObject {
    Q_OBJECT

private slots:
    void drawSetSizes_data();
    void drawSetSizes();
    void drawSetsLeaveOutTheirExclusions();
    void questionCaptions_data();
    void questionCaptions();
    void spokenQuestionsDropTheFraming();
    void questionRecordings();
    void questionCaptionPlacement();
    void praiseByScore_data();
    void praiseByScore();
    void wrongAnswerFeedback_data();
    void wrongAnswerFeedback();
    void seasonsHints_data();
    void seasonsHints();
    void eggsSayTheirVariant();
    void writeQuestions_data();
    void writeQuestions();
    void writeHasNoQuestionWithoutAWord();
    void writeFeedback();
};

void ExerciseTableTests::drawSetSizes_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("quizCount");
    QTest::addColumn<int>("writeCount");  // -1: no Write mode
    QTest::addColumn<int>("length");
    // The item counts as the tables give them in brackets, independent of the ranges.
    const int rows[][4] = {
        {0, 32, 32, 32},  {1, 31, 31, 31},  {2, 35, 33, 34},  {3, 29, 31, 29},  {4, 31, 30, 31},  {5, 31, 31, 31},
        {6, 21, 21, 21},  {7, 33, 33, 33},  {8, 19, 19, 19},  {9, 18, 18, 18},  {10, 18, 18, 18}, {11, 27, 26, 27},
        {12, 19, 19, 19}, {13, 54, 54, 54}, {14, 24, 24, 24}, {15, 20, 20, 20}, {16, 33, 33, 33}, {17, 32, 32, 32},
        {18, 34, 27, 34}, {19, 31, 31, 31}, {20, 24, 24, 24}, {21, 25, 25, 25}, {22, 29, 29, 29}, {23, 18, 18, 18},
        {24, 27, 26, 26}, {25, 40, 40, 40}, {26, 21, 21, 21}, {27, 26, 26, 26}, {28, 31, 31, 31}, {29, 36, 36, 36},
        {30, 37, 37, 37}, {31, 30, 30, 30}, {32, 24, 24, 24}, {33, 23, 23, 23}, {34, 17, 17, 17}, {35, 26, -1, 26},
    };
    // Each row gives an id, the Quiz set size, the Write set size (-1 for Alphabet, which has no
    // Write mode) and the test length. The length can be below the set size: Kitchen draws from 35
    // but a test is 34 long, and Town draws from 27 with a length of 26.
    for (const auto& row : rows)
        QTest::newRow(qPrintable(topic(row[0]).formName)) << row[0] << row[1] << row[2] << row[3];
}

void ExerciseTableTests::drawSetSizes() {
    QFETCH(int, id);
    QFETCH(int, quizCount);
    QFETCH(int, writeCount);
    QFETCH(int, length);
    // The test set must hold as many items as the Quiz set, so it has no column of its own.
    QCOMPARE(int(drawSetItems(quizItems(id)).size()), quizCount);
    QCOMPARE(int(drawSetItems(testItems(id)).size()), quizCount);
    // writeItems converts to false for a topic without Write mode. It is only dereferenced when
    // set, and otherwise the -1 stands in the comparison.
    QCOMPARE(writeItems(id) ? int(drawSetItems(*writeItems(id)).size()) : -1, writeCount);
    QCOMPARE(testLength(id), length);
    // Every item a run can ask for has a word to ask it by.
    for (int item : drawSetItems(quizItems(id)))
        QVERIFY2(!word(id, item).value_or(QString()).isEmpty(), qPrintable(QString::number(item)));
}

void ExerciseTableTests::drawSetsLeaveOutTheirExclusions() {
    // House never asks the hotspots that only cover parts of other objects.
    const DrawSet& house = quizItems(topic_id::House);
    for (int item : {5, 9, 11, 23}) QVERIFY(!drawSetContains(house, item));
    QVERIFY(drawSetContains(house, 0));
    QVERIFY(drawSetContains(house, 36));
    QVERIFY(!drawSetContains(house, 37));
    // World's range starts above 0; Kitchen's Write set starts at 2.
    QCOMPARE(drawSetItems(quizItems(topic_id::World)).front(), 4);
    QCOMPARE(drawSetItems(*writeItems(topic_id::Kitchen)).front(), 2);
    // Bathroom's Quiz and Write sets exclude different numbers.
    QVERIFY(drawSetContains(quizItems(topic_id::Bathroom), 24));
    QVERIFY(!drawSetContains(*writeItems(topic_id::Bathroom), 24));
}

// Captions keep framing spaces that differ by topic. By default there is one space before and two
// after, as for House. Body, Europe and Family have one on each side, and Shops and Town have two.
// Time, Leisure, Road and Going put the word in quotes. Alphabet has no caption.
void ExerciseTableTests::questionCaptions_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("default") << int(topic_id::House) << 2 << u" Trouve des collines.  "_s;
    QTest::newRow("one space after") << int(topic_id::Body) << 0 << u" Trouve sa tête. "_s;
    QTest::newRow("Europe") << int(topic_id::Europe) << 0 << u" Trouve la France. "_s;
    // The person named follows the Family click rules' numbering. Items 7 and 13 fall in
    // Philippe's range, 20 in Brigitte's from 15 and 40 in Robert's from 30.
    QTest::newRow("Family Brigitte") << int(topic_id::Family) << 20 << u" Trouve le frère de Brigitte. "_s;
    QTest::newRow("Family oncle") << int(topic_id::Family) << 7 << u" Trouve l'oncle de Philippe. "_s;
    QTest::newRow("Family Robert") << int(topic_id::Family) << 40 << u" Trouve la femme de Robert. "_s;
    QTest::newRow("Family ses") << int(topic_id::Family) << 13 << u" Trouve les parents de Philippe. "_s;
    QTest::newRow("Shops") << int(topic_id::Shops) << 6 << u"  Trouve un magasin de fleurs.  "_s;
    QTest::newRow("Town") << int(topic_id::Town) << 0 << u"  Trouve la rue.  "_s;
    QTest::newRow("Time weather") << int(topic_id::Time) << 3 << u" Trouve \"Il pleut\". "_s;
    QTest::newRow("Time clock") << int(topic_id::Time) << 16 << u" Trouve \"Il est midi\". "_s;
    QTest::newRow("Leisure") << int(topic_id::Leisure) << 0 << u" Trouve \"lire\".  "_s;
    QTest::newRow("Road") << int(topic_id::Road) << 16 << u" Trouve \"Carrefour\". "_s;
    QTest::newRow("Going") << int(topic_id::Going) << 6 << u" Trouve \"Elle sort.\" "_s;
    QTest::newRow("Alphabet") << int(topic_id::Alphabet) << 0 << QString();
}

void ExerciseTableTests::questionCaptions() {
    QFETCH(int, id);
    QFETCH(int, item);
    QFETCH(QString, caption);
    QCOMPARE(questionCaption(id, item), caption);
}

// The spoken text drops the outer spaces and the quotes. Going's quoted "Elle sort." is spoken as
// "Trouve Elle sort.". Alphabet gives an empty string.
void ExerciseTableTests::spokenQuestionsDropTheFraming() {
    QCOMPARE(spokenQuestion(topic_id::House, 2), u"Trouve des collines."_s);
    QCOMPARE(spokenQuestion(topic_id::Shops, 6), u"Trouve un magasin de fleurs."_s);
    QCOMPARE(spokenQuestion(topic_id::Family, 20), u"Trouve le frère de Brigitte."_s);
    QCOMPARE(spokenQuestion(topic_id::Going, 6), u"Trouve Elle sort."_s);
    QCOMPARE(spokenQuestion(topic_id::Alphabet, 0), QString());
}

void ExerciseTableTests::questionRecordings() {
    // A question recording is folder, backslash, prefix, "3" and the item in two digits. House 6
    // gives House306 and Bathroom 0 gives Bath300.
    QCOMPARE(questionSoundName(topic_id::House, 6), u"House\\House306.wav"_s);
    QCOMPARE(questionSoundName(topic_id::LivingRoom, 12), u"Living\\Living312.wav"_s);
    QCOMPARE(questionSoundName(topic_id::Bathroom, 0), u"Bathroom\\Bath300.wav"_s);
    // Six topics say "Trouve" followed by the word, and the five below play a question recording.
    // Only Time and Going of the three checked wait after the word in a test.
    for (int id :
         {topic_id::Numbers, topic_id::Leisure, topic_id::Road, topic_id::Alphabet, topic_id::Time, topic_id::Going})
        QVERIFY2(questionPrompt(id) == QuestionPrompt::TrouveThenWord, qPrintable(topic(id).formName));
    for (int id : {topic_id::House, topic_id::Family, topic_id::Shops, topic_id::Seasons, topic_id::FoodAndDrink})
        QVERIFY2(questionPrompt(id) == QuestionPrompt::QuestionSound, qPrintable(topic(id).formName));
    QVERIFY(answerWaitAfterWordInTest(topic_id::Time));
    QVERIFY(answerWaitAfterWordInTest(topic_id::Going));
    QVERIFY(!answerWaitAfterWordInTest(topic_id::Numbers));
}

void ExerciseTableTests::questionCaptionPlacement() {
    // House puts a 2000-wide caption at 5990. Europe puts it at 560. A 3400-wide Europe caption
    // would land further left and is held at 30.
    QCOMPARE(questionCaptionLeft(topic_id::House, 2000), 5990);
    QCOMPARE(questionCaptionLeft(topic_id::Europe, 2000), 560);
    QCOMPARE(questionCaptionLeft(topic_id::Europe, 3400), 30);  // not less than 30
}

// Every row fits a rule where the last two digits are the score divided by three, rounded down. So
// 8 gives 2 and gen102, 29 gives 9 and gen109, and 30 gives gen110. The row name spells 8 as a
// sum.
void ExerciseTableTests::praiseByScore_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("sound");
    QTest::newRow("3") << 3 << u"gen101.wav"_s;
    QTest::newRow("8 (3 + 2 + 3)") << 8 << u"gen102.wav"_s;
    QTest::newRow("27") << 27 << u"gen109.wav"_s;
    QTest::newRow("29") << 29 << u"gen109.wav"_s;
    QTest::newRow("30") << 30 << u"gen110.wav"_s;
}

void ExerciseTableTests::praiseByScore() {
    QFETCH(int, score);
    QFETCH(QString, sound);
    QCOMPARE(scoreSoundName(score), sound);
}

// Each row gives a wrong-answer sound, the delay before the word in milliseconds, and the sound
// for a later attempt. Numbers, Leisure and Road use gen003 after 1100, and Alphabet uses gen003
// after 1200. The rest use gen001 after 600. Only Town plays gen207a on a later attempt.
void ExerciseTableTests::wrongAnswerFeedback_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("later");
    QTest::newRow("House") << int(topic_id::House) << u"gen001.wav"_s << 600 << u"gen207.wav"_s;
    QTest::newRow("Numbers") << int(topic_id::Numbers) << u"gen003.wav"_s << 1100 << u"gen207.wav"_s;
    QTest::newRow("Leisure") << int(topic_id::Leisure) << u"gen003.wav"_s << 1100 << u"gen207.wav"_s;
    QTest::newRow("Road") << int(topic_id::Road) << u"gen003.wav"_s << 1100 << u"gen207.wav"_s;
    QTest::newRow("Alphabet") << int(topic_id::Alphabet) << u"gen003.wav"_s << 1200 << u"gen207.wav"_s;
    QTest::newRow("Town") << int(topic_id::Town) << u"gen001.wav"_s << 600 << u"gen207a.wav"_s;
    QTest::newRow("Time") << int(topic_id::Time) << u"gen001.wav"_s << 600 << u"gen207.wav"_s;
}

void ExerciseTableTests::wrongAnswerFeedback() {
    QFETCH(int, id);
    QFETCH(QString, wrong);
    QFETCH(int, delay);
    QFETCH(QString, later);
    QCOMPARE(wrongAnswerSound(id), wrong);
    QCOMPARE(wrongAnswerWordDelayMs(id), delay);
    QCOMPARE(laterAttemptSound(id), later);
}

// The rows put Seasons items in groups: seasons from 0 (3 is one too), months 4 to 15, days 16 to
// 22 and dates from 23. The hint follows the question's group: 006 for a season, 007 for a month,
// 008 for a day and 009 for a date. It is given only when the click lands in a different group.
void ExerciseTableTests::seasonsHints_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("hint");  // empty: the usual wrong-answer feedback
    QTest::newRow("season, month clicked") << 0 << 5 << u"Seasons\\Seasons006.wav"_s;
    QTest::newRow("season, other season") << 0 << 3 << QString();
    QTest::newRow("month, day clicked") << 7 << 18 << u"Seasons\\Seasons007.wav"_s;
    QTest::newRow("month, season clicked") << 4 << 3 << u"Seasons\\Seasons007.wav"_s;
    QTest::newRow("month, other month") << 7 << 15 << QString();
    QTest::newRow("day, date clicked") << 16 << 30 << u"Seasons\\Seasons008.wav"_s;
    QTest::newRow("day, other day") << 22 << 16 << QString();
    QTest::newRow("date, month clicked") << 23 << 15 << u"Seasons\\Seasons009.wav"_s;
    QTest::newRow("date, other date") << 32 << 23 << QString();
}

void ExerciseTableTests::seasonsHints() {
    QFETCH(int, question);
    QFETCH(int, clicked);
    QFETCH(QString, hint);
    // value_or turns "no hint" into an empty string, which matches the rows that expect the usual
    // feedback.
    QCOMPARE(wrongAnswerHint(topic_id::Seasons, question, clicked).value_or(QString()), hint);
    // Other topics have no hints.
    QVERIFY(!wrongAnswerHint(topic_id::House, question, clicked));
}

// The recording is named from the last argument's item: folder, prefix, "1" and two digits, so
// House 6 gives House106. FoodAndDrink 26 and 35 take the "a" recording only when paired with each
// other, in either order. Alphabet 1 gives Alphabet66, which is 'A' + 1.
void ExerciseTableTests::eggsSayTheirVariant() {
    QCOMPARE(wrongAnswerWordSound(topic_id::FoodAndDrink, 35, 26), u"FoodAndDrink\\FoodAndDrink126a.wav"_s);
    QCOMPARE(wrongAnswerWordSound(topic_id::FoodAndDrink, 26, 35), u"FoodAndDrink\\FoodAndDrink135a.wav"_s);
    QCOMPARE(wrongAnswerWordSound(topic_id::FoodAndDrink, 0, 26), u"FoodAndDrink\\FoodAndDrink126.wav"_s);
    QCOMPARE(wrongAnswerWordSound(topic_id::House, 2, 6), u"House\\House106.wav"_s);
    QCOMPARE(wrongAnswerWordSound(topic_id::Alphabet, 0, 1), u"Alphabet\\Alphabet66.wav"_s);
}

// Each row gives a topic, an item, the sentence start, the article text, the target word to type
// and the prompt sound. The lambda keeps each row on one line, and using namespace topic_id lets
// ids appear bare. By the rows, gen201 goes with "C'est " and gen202 with "Ce sont ". gen203
// covers Family son/sa and Farm fermier, and gen204 covers Family ses. gen205 goes with "Il est"
// and gen206 with "Elle est".
void ExerciseTableTests::writeQuestions_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("prompt");
    const auto row = [](const char* name, int id, int item, const QString& start, const QString& article,
                        const QString& target, const QString& prompt) {
        QTest::newRow(name) << id << item << start << article << target << prompt;
    };
    using namespace topic_id;
    row("une pelouse", House, 3, u"C'est "_s, u"une "_s, u"pelouse"_s, u"gen201.wav"_s);
    row("plural", House, 2, u"Ce sont "_s, u"des "_s, u"collines"_s, u"gen202.wav"_s);
    row("l'", Kitchen, 21, u"C'est "_s, u"l'"_s, u"évier"_s, u"gen201.wav"_s);
    row("de la", FoodAndDrink, 24, u"C'est "_s, u"de la "_s, u"limonade"_s, u"gen201.wav"_s);
    // Family puts the possessive into the sentence start and leaves the article empty.
    row("Family son", Family, 2, u"C'est son "_s, QString(), u"frère"_s, u"gen203.wav"_s);
    row("Family sa", Family, 1, u"C'est sa "_s, QString(), u"soeur"_s, u"gen203.wav"_s);
    row("Family ses", Family, 13, u"Ce sont ses "_s, QString(), u"parents"_s, u"gen204.wav"_s);
    row("Jobs elle", Jobs1, 5, u"Elle est "_s, u"une "_s, u"bibliothécaire"_s, u"gen206.wav"_s);
    row("Jobs il", Jobs1, 0, u"Il est "_s, u"un "_s, u"boucher"_s, u"gen205.wav"_s);
    row("Jobs3 elle", Jobs3, 10, u"Elle est "_s, u"une "_s, u"journaliste"_s, u"gen206.wav"_s);
    // The Numbers target is read from the word table, so this row follows whatever word holds for
    // item 3.
    row("Numbers", Numbers, 3, u"C'est "_s, QString(), *word(Numbers, 3), u"gen006.wav"_s);
    // Time has no sentence start. Its lead-in sits in the article part, and the target may be
    // several words. Weather items use Time002 and clock items use Time003.
    row("Time et quart", Time, 15, QString(), u"Il est trois heures "_s, u"et quart"_s, u"Time\\Time003.wav"_s);
    row("Time moins le quart", Time, 11, QString(), u"Trois heures "_s, u"moins le quart"_s, u"Time\\Time003.wav"_s);
    row("Time midi", Time, 16, QString(), u"Il est "_s, u"midi"_s, u"Time\\Time003.wav"_s);
    row("Time il fait", Time, 0, QString(), u"Il fait "_s, u"chaud"_s, u"Time\\Time002.wav"_s);
    row("Time il y a", Time, 9, QString(), u"Il y a "_s, u"des nuages"_s, u"Time\\Time002.wav"_s);
    row("Time il pleut", Time, 3, QString(), u"Il "_s, u"pleut"_s, u"Time\\Time002.wav"_s);
    row("Seasons season", Seasons, 0, u"C'est "_s, u"le "_s, u"printemps"_s, u"Seasons\\Seasons002.wav"_s);
    row("Seasons avril", Seasons, 7, u"C'est le mois d'"_s, QString(), u"avril"_s, u"Seasons\\Seasons003.wav"_s);
    row("Seasons mai", Seasons, 8, u"C'est le mois de "_s, QString(), u"mai"_s, u"Seasons\\Seasons003.wav"_s);
    // Unlike avril and mai, septembre's start has no "C'est ".
    row("Seasons septembre", Seasons, 12, u"le mois de "_s, QString(), u"septembre"_s, u"Seasons\\Seasons003.wav"_s);
    row("Seasons day", Seasons, 16, u"C'est "_s, QString(), u"lundi"_s, u"Seasons\\Seasons004.wav"_s);
    row("Seasons date", Seasons, 23, u"C'est "_s, u"le "_s, u"premier"_s, u"Seasons\\Seasons005.wav"_s);
    row("Body ses", Body, 6, u"Ce sont "_s, u"ses "_s, u"doigts"_s, u"gen202.wav"_s);
    row("Body sa", Body, 0, u"C'est "_s, u"sa "_s, u"tête"_s, u"gen201.wav"_s);
    row("Europe", Europe, 19, u"Ce sont "_s, u"les "_s, u"Pays-Bas"_s, u"Europe\\Europe002.wav"_s);
    row("Musical", Musical, 0, u"C'est "_s, u"un "_s, u"saxophone"_s, u"Music\\Music002.wav"_s);
    // Two singular words that the plural lists name are asked in the singular.
    row("Bathroom le carrelage", Bathroom, 2, u"C'est "_s, u"le "_s, u"carrelage"_s, u"gen201.wav"_s);
    row("Musical une cornemuse", Musical, 19, u"C'est "_s, u"une "_s, u"cornemuse"_s, u"Music\\Music002.wav"_s);
    row("Leisure aller", Leisure, 1, u"C'est "_s, u"aller "_s, u"au cinéma"_s, u"Leisure\\Leisure002.wav"_s);
    row("Leisure whole", Leisure, 0, u"C'est "_s, QString(), u"lire"_s, u"Leisure\\Leisure002.wav"_s);
    row("Sport", Sport, 7, u"C'est "_s, u"le "_s, u"foot"_s, u"Sport\\Sport002.wav"_s);
    row("Shops magasin", Shops, 6, u"C'est "_s, u"un magasin de "_s, u"fleurs"_s, u"Shops\\Shops002.wav"_s);
    row("Shops office", Shops, 22, u"C'est "_s, u"l'"_s, u"office du tourisme"_s, u"gen201.wav"_s);
    row("Shops presse", Shops, 3, u"C'est "_s, u"une maison de "_s, u"la presse"_s, u"Shops\\Shops002.wav"_s);
    row("Shops une", Shops, 0, u"C'est "_s, u"une "_s, u"boucherie"_s, u"Shops\\Shops002.wav"_s);
    row("Clothes une", Clothes, 38, u"C'est "_s, u"une "_s, u"robe"_s, u"gen201.wav"_s);
    row("Clothes des", Clothes, 22, u"Ce sont "_s, u"des "_s, u"gants"_s, u"gen202.wav"_s);
    // The Transport and Station rows build the expected article and target with generalSplit on
    // the word. They check that writeQuestion uses that split for these items rather than fixed
    // text.
    row("Transport", Transport, 0, u"C'est "_s, generalSplit(*word(Transport, 0)).articleText,
        generalSplit(*word(Transport, 0)).targetWord, u"gen201.wav"_s);
    // FoodAndDrink container phrases such as "un bol de" and "une boîte d'" go into the article,
    // leaving only the food to type.
    row("Food bol", FoodAndDrink, 10, u"C'est "_s, u"un bol de "_s, u"soupe"_s, u"gen201.wav"_s);
    row("Food oeufs", FoodAndDrink, 29, u"C'est "_s, u"une boîte d'"_s, u"oeufs"_s, u"gen201.wav"_s);
    row("Food assiette", FoodAndDrink, 17, u"C'est "_s, u"une assiette de "_s, u"frites"_s, u"gen201.wav"_s);
    row("Food plural", FoodAndDrink, 3, u"Ce sont "_s, u"des "_s, u"sandwichs"_s, u"gen202.wav"_s);
    // Road has no sentence start. Any phrase before the target goes in the article, and Carrefour
    // has none.
    row("Road prefix", Road, 6, QString(), u"Interdit de "_s, u"tourner à gauche"_s, u"Road\\Road002.wav"_s);
    row("Road école", Road, 4, QString(), u"Sortie d'"_s, u"école"_s, u"Road\\Road002.wav"_s);
    row("Road deux sens", Road, 27, QString(), u"Circulation dans les "_s, u"deux sens"_s, u"Road\\Road002.wav"_s);
    row("Road Carrefour", Road, 16, QString(), QString(), u"Carrefour"_s, u"Road\\Road002.wav"_s);
    row("Farm fermier", Farm, 23, u"C'est "_s, u"le "_s, u"fermier"_s, u"gen203.wav"_s);
    row("Farm plural", Farm, 11, u"Ce sont "_s, u"des "_s, u"poules"_s, u"gen202.wav"_s);
    // The department rows use DepStore002, the floor row uses DepStore003, and the lift uses
    // gen201.
    row("DepStore rayon pour", DepStore, 4, QString(), u"le rayon pour "_s, u"enfants"_s,
        u"DepStore\\DepStore002.wav"_s);
    row("DepStore rayon d'", DepStore, 16, QString(), u"le rayon d'"_s, u"appareils électriques"_s,
        u"DepStore\\DepStore002.wav"_s);
    row("DepStore l'", DepStore, 0, QString(), u"l'"_s, u"ascenseur"_s, u"gen201.wav"_s);
    row("DepStore floor", DepStore, 22, QString(), u"le "_s, u"rez-de-chaussée"_s, u"DepStore\\DepStore003.wav"_s);
    row("Station plural", Station, 3, u"Ce sont "_s, generalSplit(*word(Station, 3)).articleText,
        generalSplit(*word(Station, 3)).targetWord, u"gen202.wav"_s);
    // Going's prompt follows the subject phrase: Il uses 002, Elle va uses 003, Ils vont uses 004
    // and Elles uses 005.
    row("Going vont", Going, 12, QString(), u"Ils vont "_s, u"en France."_s, u"Going\\Going004.wav"_s);
    row("Going elles", Going, 4, QString(), u"Elles "_s, u"traversent."_s, u"Going\\Going005.wav"_s);
    row("Going elle va", Going, 7, QString(), u"Elle va "_s, u"en dessous."_s, u"Going\\Going003.wav"_s);
    row("Going il", Going, 1, QString(), u"Il "_s, u"descend."_s, u"Going\\Going002.wav"_s);
}

void ExerciseTableTests::writeQuestions() {
    QFETCH(int, id);
    QFETCH(int, item);
    QFETCH(QString, start);
    QFETCH(QString, article);
    QFETCH(QString, target);
    QFETCH(QString, prompt);
    // QVERIFY returns from the test on failure, so the dereferences below run only for a present
    // question.
    const std::optional<WriteQuestion> question = writeQuestion(id, item);
    QVERIFY(question);
    QCOMPARE(question->sentenceStart, start);
    QCOMPARE(question->articleText, article);
    QCOMPARE(question->targetWord, target);
    QCOMPARE(question->promptSound, prompt);
    // What is shown and typed ends in the word (Time's clocks also show "Il est"; a few items of
    // Shops, FoodAndDrink and Road have a split of their own).
    if (id != topic_id::Time && id != topic_id::Shops && id != topic_id::FoodAndDrink && id != topic_id::Road)
        QVERIFY((question->leadIn() + question->targetWord).endsWith(*word(id, item)));
}

void ExerciseTableTests::writeHasNoQuestionWithoutAWord() {
    QVERIFY(!writeQuestion(topic_id::Alphabet, 0));  // no Write mode
    QVERIFY(!writeQuestion(topic_id::Family, 11));   // no word
    QVERIFY(!writeQuestion(topic_id::House, 99));    // outside the table
    // Every item a Write run can ask has a question with something to type.
    for (int id = 0; id < TopicCount; ++id) {
        // The loop covers only topics with a Write set, and every item that set can draw.
        if (!writeItems(id)) continue;
        for (int item : drawSetItems(*writeItems(id))) {
            const std::optional<WriteQuestion> question = writeQuestion(id, item);
            const QString where = topic(id).formName + u' ' + QString::number(item);
            // QVERIFY2 returns on failure, so question is present whenever the line below reads
            // it.
            QVERIFY2(question && !question->targetWord.isEmpty(), qPrintable(where));
            // "Ce sont " only ever leads into a plural word.
            if (question->sentenceStart.startsWith(u"Ce sont"_s)) {
                const QString w = *word(id, item);
                QVERIFY2(w.startsWith(u"des "_s) || w.startsWith(u"les "_s) || w.startsWith(u"ses "_s),
                         qPrintable(where));
            }
        }
    }
}

// The right-answer sound is gen002, while Numbers plays gen005 and says the word after 850. Road
// reveals with gen007 after 550. House has no reveal sound and a 500 delay. Leisure's Write
// answers use a 4 series. House falls back to its word recording, the same name that
// wrongAnswerWordSound gives.
void ExerciseTableTests::writeFeedback() {
    QCOMPARE(writeRightSound(topic_id::House), u"gen002.wav"_s);
    QCOMPARE(writeRightSound(topic_id::Numbers), u"gen005.wav"_s);
    QCOMPARE(writeRightWordDelayMs(topic_id::Numbers), 850);
    QCOMPARE(writeRevealSound(topic_id::Road), u"gen007.wav"_s);
    QCOMPARE(writeRevealWordDelayMs(topic_id::Road), 550);
    QCOMPARE(writeRevealSound(topic_id::House), QString());
    QCOMPARE(writeRevealWordDelayMs(topic_id::House), 500);
    QCOMPARE(writeAnswerSoundName(topic_id::Leisure, 1), u"Leisure\\Leisure401.wav"_s);
    QCOMPARE(writeAnswerSoundName(topic_id::House, 6), u"House\\House106.wav"_s);
}

PARLAVISTA_TEST(ExerciseTableTests)

#include "ExerciseTableTests.moc"
