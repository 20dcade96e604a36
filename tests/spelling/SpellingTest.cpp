// SPDX-License-Identifier: GPL-3.0-or-later
// The French of the program checked against Debian's French dictionary: every word, sentence,
// caption, question, prompt and recording of the content tables, and the French Help pages. A
// word the dictionary does not know fails the test with where it is, unless the allow-list beside
// this file names it with a reason.
#include "AllowedWords.h"
#include "FrenchDictionary.h"
#include "FrenchTexts.h"

#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "content/Vocabulary.h"
#include "support/TestMain.h"

#include <QtTest>

#include <map>
#include <set>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

const QString AllowListPath = QStringLiteral(PARLAVISTA_SOURCE_DIR "/tests/spelling/allowed-words.txt");

// Two words that are French each alone, written apart where French joins them or in the wrong
// number: faults no dictionary of single words can see.
const char16_t* const TwoWordFaults[] = {
    u"au dessus", u"au dessous", u"par dessus", u"là bas", u"un champs", u"le champs", u"du champs",
};

// "d'oeufs" -> "oeufs": an allow-list entry names the word, whatever elided word stands before it.
QString withoutElision(const QString& word) {
    const qsizetype apostrophe = std::max(word.lastIndexOf(u'\''), word.lastIndexOf(u'’'));
    return apostrophe < 0 ? word : word.mid(apostrophe + 1);
}

// Whether the item's word is one that Write asks to type: the item's own, or that of another
// hotspot of the same object ("son oeil" on Body's hotspots 20 and 52, of which Write asks 20).
bool typedInWrite(int topicId, int item) {
    if (topicId < 0 || item < 0) return false;
    const std::optional<DrawSet>& write = writeItems(topicId);
    if (!write) return false;
    if (drawSetContains(*write, item)) return true;
    const std::optional<QString> itemWord = word(topicId, item);
    if (!itemWord || itemWord->isEmpty()) return false;
    for (int asked : drawSetItems(*write))
        if (word(topicId, asked) == itemWord) return true;
    return false;
}

// The unknown words of `texts`, one line each with where they are; the allow-list entries that
// were needed are marked in `used`.
QString unknownWords(const FrenchDictionary& dictionary, const std::vector<FrenchText>& texts, const AllowList& allowed,
                     std::set<int>* used) {
    QString report;
    std::set<std::pair<QString, QString>> reported;  // a text said in several places is named once
    for (const FrenchText& text : texts) {
        for (const QString& word : FrenchDictionary::words(text.text)) {
            if (dictionary.knows(word)) continue;
            bool allowedHere = false;
            for (const AllowedWord& entry : allowed.words) {
                if (entry.word != word && entry.word != withoutElision(word)) continue;
                if (entry.writeOnly && !typedInWrite(text.topicId, text.item)) continue;
                allowedHere = true;
                if (used) used->insert(entry.line);
            }
            if (allowedHere || !reported.insert({word, text.text}).second) continue;
            report += u"  \"%1\" in %2: \"%3\"\n"_s.arg(word, text.place, text.text.simplified());
        }
    }
    return report;
}

// QtTest cuts a long failure message: each line of the report is printed whole before the test
// fails.
void expectNoReport(const QString& what, const QString& report) {
    if (report.isEmpty()) return;
    const QStringList lines = report.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) qWarning().noquote() << line.trimmed();
    QFAIL(qPrintable(u"%1 %2, listed above"_s.arg(lines.size()).arg(what)));
}

}  // namespace

class SpellingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(dictionary_.isOpen(),
                 "Debian's French dictionary is missing: tools/install-deps.sh installs hunspell-fr");
        allowed_ = readAllowList(AllowListPath);
        QVERIFY2(allowed_.problems.isEmpty(), qPrintable(allowed_.problems));
    }

    void wordsOfAText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("elisions and hyphens stay in their word")
            << u"Qu'est-ce que c'est ? Un arc-en-ciel."_s
            << QStringList{u"Qu'est-ce"_s, u"que"_s, u"c'est"_s, u"Un"_s, u"arc-en-ciel"_s};
        QTest::newRow("punctuation, quotes and brackets part words")
            << u" Trouve \"le bœuf\".  (sur le plat…)"_s
            << QStringList{u"Trouve"_s, u"le"_s, u"bœuf"_s, u"sur"_s, u"le"_s, u"plat"_s};
        QTest::newRow("typographic apostrophe, line break")
            << u"l’œil\nde l'élève"_s << QStringList{u"l’œil"_s, u"de"_s, u"l'élève"_s};
        QTest::newRow("numbers and times are not words") << u"2:40 âge 11 12h"_s << QStringList{u"âge"_s};
        QTest::newRow("a hyphen or apostrophe at an end is dropped")
            << u"-très- 'bien'"_s << QStringList{u"très"_s, u"bien"_s};
        QTest::newRow("lettering spaced out on a sign")
            << u"S u p e r m a r c h é     S u p e r"_s << QStringList{u"Supermarché"_s, u"Super"_s};
        QTest::newRow("single-letter words stay apart") << u"Il y a"_s << QStringList{u"Il"_s, u"y"_s, u"a"_s};
        QTest::newRow("nothing to read") << u" … ! ?"_s << QStringList{};
    }
    void wordsOfAText() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(FrenchDictionary::words(text), words);
    }

    // The dictionary as this test reads it: what it must take and what it must refuse, so that
    // a check that passes means the words were looked at.
    void theDictionaryJudgesFrench_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        for (const char16_t* word : {u"l'arbre", u"l’arbre", u"qu'est-ce", u"arc-en-ciel", u"au-dessus", u"fait-il",
                                     u"îles", u"Féroé", u"bœuf", u"États-Unis", u"aujourd'hui", u"Très"})
            QTest::newRow(qPrintable(QString::fromUtf16(word))) << QString::fromUtf16(word) << true;
        for (const char16_t* word : {u"Iles", u"Faeroe", u"boeuf", u"Etats-Unis", u"chamsp", u"l'arbr", u"dessu"})
            QTest::newRow(qPrintable(QString::fromUtf16(word))) << QString::fromUtf16(word) << false;
    }
    void theDictionaryJudgesFrench() {
        QFETCH(QString, word);
        QFETCH(bool, known);
        QCOMPARE(dictionary_.knows(word), known);
    }

    // The allow-list on a small fixture: an entry for everywhere, and a write: entry that holds
    // for the word Write asks (and that word on another hotspot of the same object) but not for
    // a sentence, a prompt or an item Write never asks.
    void allowListEntriesHoldWhereTheySay() {
        const AllowList fixture{{{u"Parlavista"_s, u"a name"_s, false, 1},
                                 {u"soeur"_s, u"typed"_s, true, 2},
                                 {u"oeil"_s, u"typed"_s, true, 3},
                                 {u"oeufs"_s, u"typed"_s, true, 4}},
                                {}};
        const std::vector<FrenchText> allowed = {
            {u"caption"_s, u"Parlavista - La cuisine"_s},
            {u"Family word 1"_s, u"sa soeur"_s, topic_id::Family, 1},
            {u"Body word 52"_s, u"son oeil"_s, topic_id::Body, 52},
            {u"FoodAndDrink word 29"_s, u"une boîte d'oeufs"_s, topic_id::FoodAndDrink, 29},
        };
        std::set<int> used;
        QCOMPARE(unknownWords(dictionary_, allowed, fixture, &used), QString());
        QCOMPARE(used, (std::set<int>{1, 2, 3, 4}));
        const std::vector<FrenchText> refused = {
            {u"DiningRoom sentence 2"_s, u"Le garçon regarde sa soeur."_s},
            {u"Farm sentence 1"_s, u"Elle ramasse les oeufs."_s, topic_id::Farm, -1},
            {u"Europe word 38"_s, u"les Iles Faeroe"_s, topic_id::Europe, 38},
        };
        const QString report = unknownWords(dictionary_, refused, fixture, nullptr);
        for (const char* expected : {"\"soeur\" in DiningRoom sentence 2", "\"oeufs\" in Farm sentence 1",
                                     "\"Iles\" in Europe word 38", "\"Faeroe\" in Europe word 38"})
            QVERIFY2(report.contains(QLatin1String(expected)), qPrintable(report));
    }

    void contentTablesAreSpelt() {
        expectNoReport(u"words the French dictionary does not know"_s,
                       unknownWords(dictionary_, contentTexts(), allowed_, &used_));
    }

    void frenchHelpPagesAreSpelt() {
        const std::vector<FrenchText> texts = frenchHelpTexts();
        QVERIFY(!texts.empty());
        expectNoReport(u"words the French dictionary does not know"_s,
                       unknownWords(dictionary_, texts, allowed_, &used_));
    }

    void noTwoWordFaults() {
        std::vector<FrenchText> texts = contentTexts();
        for (FrenchText& text : frenchHelpTexts()) texts.push_back(std::move(text));
        QString report;
        for (const FrenchText& text : texts) {
            for (const char16_t* fault : TwoWordFaults) {
                const QString pattern =
                    u"\\b"_s + QRegularExpression::escape(QString::fromUtf16(fault)).replace(u"\\ "_s, u"\\s+"_s) +
                    u"\\b"_s;
                if (text.text.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)))
                    report += u"  \"%1\" in %2: \"%3\"\n"_s.arg(QString::fromUtf16(fault), text.place,
                                                                text.text.simplified());
            }
        }
        expectNoReport(u"faults of two French words"_s, report);
    }

    // Runs after the checks above have marked the entries they needed: an entry the texts no
    // longer need, or one the dictionary knows, is taken out of the list.
    void everyAllowedWordIsNeeded() {
        QString report;
        for (const AllowedWord& entry : allowed_.words) {
            if (dictionary_.knows(entry.word))
                report += u"  line %1: the dictionary knows \"%2\"\n"_s.arg(entry.line).arg(entry.word);
            else if (!used_.contains(entry.line))
                report += u"  line %1: no text writes \"%2\" where it is allowed\n"_s.arg(entry.line).arg(entry.word);
        }
        expectNoReport(u"allow-list entries to take out"_s, report);
    }

private:
    FrenchDictionary dictionary_;
    AllowList allowed_;
    std::set<int> used_;
};

PARLAVISTA_TEST(SpellingTest)
#include "SpellingTest.moc"
