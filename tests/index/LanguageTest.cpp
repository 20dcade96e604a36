// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: the tooltip tables in every language, when they are applied, the
// language chooser, and the choice remembered between runs.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "app/Controls.h"
#include "app/Language.h"
#include "app/LanguageBox.h"
#include "app/LingoSelector.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "help/HelpWindow.h"
#include "index/FakePrintDevice.h"
#include "index/GetNameDialog.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// The tooltips the language tables set, as the program must show them (English, French,
// German, Spanish, Polish).
struct TableRow {
    // The part before the first dot names the window Started::control looks in; the rest is the
    // child's object name, so "Help.ComBack" means the child "ComBack" of the Help window.
    const char* control;
    // One text per language code 0 to 4, in the order of LanguageNames; an empty text means that
    // language leaves the tooltip blank, as the French column does in every row.
    const char16_t* texts[5];
};
// Tests pick rows by position: ExpectedTable[3] is the Exit button and ExpectedTable[6] the name
// box's cancel button, so a row inserted above them changes what those checks expect.
const TableRow ExpectedTable[] = {
    {"IndexPage.Buttons(0)", {u" Music on/off ", u"", u" Musik an/aus ", u" Música Si/No ", u" Muzyka tak/nie? "}},
    {"IndexPage.Buttons(1)",
     {u" Print Report ", u"", u" einen Bericht drucken ", u" Imprimir informe ", u" Drukuj raport "}},
    {"IndexPage.Buttons(2)", {u" Notes ", u"", u" Anleitung ", u" Ayuda ", u" Instrukcja "}},
    {"IndexPage.Buttons(3)", {u" Exit ", u"", u" Beenden ", u" Salida ", u" Koniec "}},
    {"GetName.Label1", {u" What is your name? ", u"", u" Wie heißt du? ", u" ¿Cuál es su nombre? ", u""}},
    {"GetName.Command1", {u" OK ", u"", u" okay ", u"", u""}},
    {"GetName.Command2", {u" Cancel ", u"", u" Abbrechen ", u" Cancelar ", u"Anuluj"}},
    {"Help.ComBack", {u" Back ", u"", u" Zurück ", u" Atrás ", u" Poprzedni "}},
    {"Help.ComNext", {u" Next ", u"", u" Weiter ", u" Siguiente ", u""}},
    {"Help.ComClose", {u" Close ", u"", u" Schließen ", u" Terminar ", u" Zamknij "}},
    {"QuizForm.Command1", {u" Next ", u"", u" Weiter ", u" Siguiente ", u" Try again "}},
    {"QuizForm.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
    {"Writer.Command1", {u" Help me ", u"", u" Hilf-mir! ", u" Ayuda! ", u""}},
    {"Writer.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
    {"WriterForm.Command1", {u" Next ", u"", u" Weiter ", u" Siguiente ", u""}},
    {"WriterForm.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
};
// Used only to name data rows; index i here is language code i and column i of TableRow::texts.
const char* const LanguageNames[5] = {"English", "French", "German", "Spanish", "Polish"};

// A shell started in a fresh program, with the print dialog of the tests.
struct Started {
    // Declared before shell, so the program exists when the shell is built and is destroyed after
    // it.
    TestProgram t;
    Shell shell{std::make_unique<FakePrintDevice>(QString())};
    // Start-up runs in the constructor, so each test begins after the program's first reading of
    // the remembered language and its first tables.
    Started() { shell.start(); }

    // A control of the shared table by its "Window.Control" name; nullptr for windows the
    // program does not have yet.
    QWidget* control(const QString& name) const {
        // section('.', 0, 0) keeps the text before the first dot and section('.', 1) everything
        // after it, dots included.
        const QString window = name.section('.', 0, 0);
        const QString child = name.section('.', 1);
        // QuizForm, Writer and WriterForm match no branch, so their rows give nullptr and callers
        // must handle that.
        QWidget* top = nullptr;
        if (window == "IndexPage") top = shell.index();
        if (window == "GetName") top = shell.getName();
        if (window == "Help") top = shell.help();
        // findChild searches the whole tree under the window and returns the first widget with
        // that object name.
        return top ? top->findChild<QWidget*>(child) : nullptr;
    }
};

// Records the pointer of a window each time its own tooltip changes (while a table is applied).
class PointerProbe : public QWidget {
public:
    // The probe only watches the window it is given; it does not take ownership of it.
    explicit PointerProbe(QWidget* window) : window_(window) {}
    QList<Qt::CursorShape> seen;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTipChange) {
            // WA_SetCursor is set only once a cursor was set on the window, so a window with no
            // cursor of its own is recorded as the arrow.
            seen << (window_->testAttribute(Qt::WA_SetCursor) ? window_->cursor().shape() : Qt::ArrowCursor);
        }
        // Passing the event on keeps QWidget's own handling of the tooltip change.
        return QWidget::event(e);
    }

private:
    QWidget* window_;
};

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so a language remembered by one test, such as
    // chosenLanguageIsTheNextRunsLanguage, cannot reach the next.
    void init() { clearTestSettings(); }

    // 16 rows times 5 languages give 80 data rows, named like "IndexPage.Buttons(0) German".
    void everyRowOfTheTableInEveryLanguage_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        for (const TableRow& row : ExpectedTable) {
            for (int code = 0; code < 5; ++code) {
                QTest::addRow("%s %s", row.control, LanguageNames[code])
                    << QString::fromLatin1(row.control) << code << QString::fromUtf16(row.texts[code]);
            }
        }
    }
    void everyRowOfTheTableInEveryLanguage() {
        QFETCH(QString, control);
        QFETCH(int, language);
        QFETCH(QString, expected);
        // A fresh program per data row, so no table applied by an earlier row is still in force.
        Started s;
        QWidget* widget = s.control(control);
        // Windows not built yet are represented by a control bound by name, as they will bind.
        QWidget probe;
        // Only the QuizForm, Writer and WriterForm rows reach this branch; the probe stands for
        // their control under the same "Window.Control" name.
        if (!widget) {
            // Bound before the table is applied, so applying it must also set tooltips on controls
            // bound by name.
            s.t.program().tooltips.bind(control, &probe);
            widget = &probe;
        }
        ApplyLanguageTable(language);
        QCOMPARE(widget->toolTip(), expected);
        // Codes above 4 count as Polish.
        if (language == 4) {
            ApplyLanguageTable(7);
            QCOMPARE(widget->toolTip(), expected);
        }
    }

    void topicLabelsCarryTheirTitleInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        for (int code = 0; code < 5; ++code) QTest::newRow(LanguageNames[code]) << code;
    }
    void topicLabelsCarryTheirTitleInEveryLanguage() {
        QFETCH(int, language);
        Started s;
        ApplyLanguageTable(language);
        for (int t = 0; t < content::TopicCount; ++t) {
            const content::TopicRecord& topic = content::topic(t);
            // Indexed by language code; the French slot is an empty string, so in French no topic
            // label has a tooltip.
            const QString titles[5] = {topic.titleEnglish, QString(), topic.titleGerman, topic.titleSpanish,
                                       topic.titlePolish};
            QCOMPARE(s.shell.index()->pageSelector(t)->toolTip(), titles[language]);
        }
        // The column headings keep their English tooltips in every language.
        QCOMPARE(s.shell.index()->heading(0)->toolTip(), QStringLiteral(" Home and family "));
        QCOMPARE(s.shell.index()->heading(1)->toolTip(), QStringLiteral(" Education and leisure "));
        QCOMPARE(s.shell.index()->heading(2)->toolTip(), QStringLiteral(" Out and about "));
    }

    void topicTitleSpotChecks_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        // Topic and language are indices; the expected texts keep their outer spaces, and the
        // Seasons title its double space, and are compared exactly.
        QTest::newRow("Bathroom English") << 0 << 0 << " The Bathroom ";
        QTest::newRow("Bathroom German") << 0 << 2 << " Das Badezimmer ";
        QTest::newRow("Bathroom Spanish") << 0 << 3 << " El baño ";
        QTest::newRow("Seasons English") << 16 << 0 << " Seasons, Months,  Days and Dates ";
        QTest::newRow("living room Polish") << 1 << 4 << " Pokój dzienny ";
        QTest::newRow("house Polish") << 7 << 4 << " Dom i Ogród ";
        // French leaves the topic labels without a tooltip.
        QTest::newRow("living room French") << 1 << 1 << "";
        // Each of these topics expects an empty tooltip in Polish, as the row name says.
        for (int t : IndexPage::PolishPictureTopics)
            QTest::addRow("topic %d Polish: picture instead", t) << t << 4 << "";
    }
    void topicTitleSpotChecks() {
        QFETCH(int, topic);
        QFETCH(int, language);
        QFETCH(QString, expected);
        Started s;
        ApplyLanguageTable(language);
        QCOMPARE(s.shell.index()->pageSelector(topic)->toolTip(), expected);
    }

    void firstRunIsEnglishUntilATopicOpens() {
        Started s;
        // -1 means no language chosen; start-up then leaves the English tooltips in place.
        QCOMPARE(int(s.t.state().InterfaceLanguage), -1);
        QCOMPARE(s.shell.index()->button(0)->toolTip(), QStringLiteral(" Music on/off "));
        QCOMPARE(s.shell.index()->pageSelector(3)->toolTip(), QStringLiteral(" The Bedroom "));
    }

    void openingATopicAppliesTheTableOfTheInterfaceLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("exitTooltip");
        QTest::addColumn<QString>("bedroomTooltip");
        // No language chosen behaves as French here: both tooltips empty.
        QTest::newRow("none chosen: French") << -1 << ""
                                             << "";
        QTest::newRow("English") << 0 << " Exit "
                                 << " The Bedroom ";
        QTest::newRow("French") << 1 << ""
                                << "";
        QTest::newRow("German") << 2 << " Beenden "
                                << " Das Schlafzimmer ";
        QTest::newRow("Spanish") << 3 << " Salida " << content::topic(3).titleSpanish;
        QTest::newRow("Polish") << 4 << " Koniec " << content::topic(3).titlePolish;
    }
    void openingATopicAppliesTheTableOfTheInterfaceLanguage() {
        QFETCH(int, language);
        QFETCH(QString, exitTooltip);
        QFETCH(QString, bedroomTooltip);
        Started s;
        // A no-op opener, so OpenTopic applies the table without building a topic page.
        s.shell.index()->setTopicOpener([](int) {});
        // Set directly in the state, with no chooser and nothing stored in the settings.
        s.t.state().InterfaceLanguage = int16_t(language);
        // Opening topic 5 is what applies the table; the checks below look at other controls, the
        // Exit button and topic 3, to show the whole program changed.
        s.shell.index()->OpenTopic(5);
        QCOMPARE(s.shell.index()->button(3)->toolTip(), exitTooltip);
        QCOMPARE(s.shell.index()->pageSelector(3)->toolTip(), bedroomTooltip);
        // Row 6 is the name box's cancel button; a language below 0 is looked up in column 1, the
        // French one.
        QCOMPARE(s.shell.getName()->cancelButton()->toolTip(),
                 QString::fromUtf16(ExpectedTable[6].texts[language < 0 ? 1 : language]));
    }

    // The name box and Help are made on first use, after start-up applied its tables: each must
    // show the table applied last, not the English one of start-up.
    void dialogsMadeOnFirstUseShowTheLastAppliedTable_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 5; ++language) QTest::newRow(LanguageNames[language]) << language;
    }
    void dialogsMadeOnFirstUseShowTheLastAppliedTable() {
        QFETCH(int, language);
        Started s;
        s.t.clock.advance(8000);  // the splash sequence to its button
        // Neither dialog exists yet, so the lookups in the loop below are what build them.
        QVERIFY(!s.shell.hasGetName());
        QVERIFY(!s.shell.hasHelp());
        ApplyLanguageTable(language);
        int checked = 0;
        for (const TableRow& row : ExpectedTable) {
            const QString name = QString::fromLatin1(row.control);
            if (!name.startsWith("GetName.") && !name.startsWith("Help.")) continue;
            QWidget* control = s.control(name);
            QVERIFY2(control, row.control);
            QCOMPARE(control->toolTip(), QString::fromUtf16(row.texts[language]));
            ++checked;
        }
        // Three GetName rows and three Help rows; fewer would mean rows were skipped without a
        // check.
        QCOMPARE(checked, 6);
        // The next table reaches them as it reaches the index.
        const int next = language == 2 ? 3 : 2;
        ApplyLanguageTable(next);
        QCOMPARE(s.shell.getName()->cancelButton()->toolTip(), QString::fromUtf16(ExpectedTable[6].texts[next]));
    }

    void chooserLayout() {
        TestProgram t;
        // Only German's flag picture is written, so the loop checks one flag with an icon and four
        // showing their name instead.
        t.writeFile("Pictures/Flags/German.gif", TestProgram::png(40, 30));
        LingoSelector chooser;
        QCOMPARE(chooser.objectName(), QStringLiteral("LingoSelector"));
        QVERIFY(chooser.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(chooser.size(), twips::size(5490, 2055));
        LanguageBox* box = chooser.languageBox();
        QCOMPARE(box->geometry(), twips::rect(0, 0, 5535, 2055));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
        const char* flagNames[5] = {"ComEnglish", "ComFrench", "ComGerman", "ComSpanish", "ComPolish"};
        // The first four flags stand 1080 twips apart: 240, 1320, 2400, 3480, then 4560 for the
        // narrower Polish flag.
        const int flagLeft[5] = {240, 1320, 2400, 3480, 4560};
        const int flagWidth[5] = {615, 615, 615, 615, 585};
        const char16_t* names[5] = {u"English", u"Français", u"Deutsch", u"Español", u"Polski"};
        const int labelLeft[5] = {210, 1200, 2310, 3390, 4500};
        const int labelWidth[5] = {735, 900, 855, 855, 735};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(box->flag(i)->objectName(), QLatin1String(flagNames[i]));
            QCOMPARE(box->flag(i)->geometry(), twips::rect(flagLeft[i], 240, flagWidth[i], 465));
            QCOMPARE(box->label(i)->objectName(), QStringLiteral("LanguageLabel(%1)").arg(i));
            QCOMPARE(box->label(i)->text(), QString::fromUtf16(names[i]));
            QCOMPARE(box->label(i)->geometry(), twips::rect(labelLeft[i], 840, labelWidth[i], 375));
            QCOMPARE(box->label(i)->font().family(), QStringLiteral("Comic Sans MS"));
            // The German flag has its picture; the others, missing, show the language's name.
            if (i == 2) {
                QVERIFY(!box->flag(i)->icon().isNull());
                QVERIFY(box->flag(i)->text().isEmpty());
            } else {
                QVERIFY(box->flag(i)->icon().isNull());
                QCOMPARE(box->flag(i)->text(), QString::fromUtf16(names[i]));
            }
        }
        QCOMPARE(chooser.cancelButton()->objectName(), QStringLiteral("ComCancel"));
        QCOMPARE(chooser.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(chooser.cancelButton()->geometry(), twips::rect(2040, 1320, 1335, 570));
    }

    void choosingALanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("byLabel");
        for (int code = 0; code < 5; ++code) {
            QTest::addRow("%s by its flag", LanguageNames[code]) << code << false;
            QTest::addRow("%s by its name", LanguageNames[code]) << code << true;
        }
    }
    void choosingALanguage() {
        QFETCH(int, language);
        QFETCH(bool, byLabel);
        Started s;
        LingoSelector* chooser = s.shell.help()->lingoSelector();
        // The probe watches the chooser's cursor, the pointer the pupil sees while choosing.
        PointerProbe probe(chooser);
        // One text per language, so every table applied changes the probe's tooltip and records
        // the chooser's cursor at that moment.
        s.t.program().tooltips.bind(&probe, {"e", "f", "g", "s", "p"});
        // Only changes caused by the choice below are counted.
        probe.seen.clear();
        bool closed = false;
        // Reset to 0, so the 1 checked afterwards shows the choice set it.
        s.t.state().DialogChoice = 0;
        // The callback runs when the chooser closes.
        chooser->ask([&] { closed = true; });
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->windowModality(), Qt::ApplicationModal);
        LanguageBox* box = chooser->languageBox();
        if (byLabel) {
            // Both the flag and the name choose; each language is run both ways.
            QTest::mouseClick(box->label(language), Qt::LeftButton);
        } else {
            QTest::mouseClick(box->flag(language), Qt::LeftButton);
        }
        QVERIFY(closed);
        QVERIFY(!chooser->isVisible());
        // 1 after a language is chosen; cancelling gives 2.
        QCOMPARE(int(s.t.state().DialogChoice), 1);
        QCOMPARE(int(s.t.state().InterfaceLanguage), language);
        // The choice is also stored for the next run.
        QCOMPARE(language::readRemembered(), language);
        // Row 3 is the Exit button.
        QCOMPARE(s.shell.index()->button(3)->toolTip(), QString::fromUtf16(ExpectedTable[3].texts[language]));
        // The table was applied under the hourglass, and the pointer is back to the default.
        QCOMPARE(probe.seen, QList<Qt::CursorShape>{Qt::WaitCursor});
        QCOMPARE(chooser->cursor().shape(), Qt::ArrowCursor);
    }

    // Each control that had an English tooltip must end empty: applying French clears the previous
    // text rather than leaving it.
    void choosingFrenchAfterEnglishLeavesNoTooltip() {
        Started s;
        LingoSelector* chooser = s.shell.help()->lingoSelector();
        chooser->ask({});
        QTest::mouseClick(chooser->languageBox()->flag(0), Qt::LeftButton);
        chooser->ask({});
        QTest::mouseClick(chooser->languageBox()->flag(1), Qt::LeftButton);
        for (const TableRow& row : ExpectedTable) {
            // Controls of windows Started does not reach are skipped.
            if (QWidget* w = s.control(QString::fromLatin1(row.control))) QVERIFY2(w->toolTip().isEmpty(), row.control);
        }
        for (int t = 0; t < content::TopicCount; ++t) QVERIFY(s.shell.index()->pageSelector(t)->toolTip().isEmpty());
    }

    void cancellingTheChooserChangesNothing() {
        Started s;
        LingoSelector* chooser = s.shell.help()->lingoSelector();
        bool closed = false;
        chooser->ask([&] { closed = true; });
        QTest::mouseClick(chooser->cancelButton(), Qt::LeftButton);
        QVERIFY(closed);
        QVERIFY(!chooser->isVisible());
        // 2 marks the chooser closed by Cancel.
        QCOMPARE(int(s.t.state().DialogChoice), 2);
        QCOMPARE(int(s.t.state().InterfaceLanguage), -1);
        QCOMPARE(language::readRemembered(), -1);
        QCOMPARE(s.shell.index()->button(3)->toolTip(), QStringLiteral(" Exit "));
    }

    void chosenLanguageIsTheNextRunsLanguage() {
        {
            Started s;
            LingoSelector* chooser = s.shell.help()->lingoSelector();
            chooser->ask({});
            QTest::mouseClick(chooser->languageBox()->flag(3), Qt::LeftButton);
        }
        // init runs once per test function, so the value stored above is still there for this
        // start-up to read.
        Started next;
        QCOMPARE(int(next.t.state().InterfaceLanguage), 3);
        QCOMPARE(next.shell.index()->button(3)->toolTip(), QStringLiteral(" Salida "));
        QCOMPARE(next.shell.getName()->question()->toolTip(), QStringLiteral(" ¿Cuál es su nombre? "));
    }

    void rememberedValueReadBack_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        for (int code = 0; code < 5; ++code) QTest::addRow("%s", LanguageNames[code]) << QVariant(code) << code;
        QTest::newRow("nothing") << QVariant() << -1;
        // Only 0 to 4 are languages; 5 and the negative values give none chosen.
        QTest::newRow("5") << QVariant(5) << -1;
        QTest::newRow("-1") << QVariant(-1) << -1;
        QTest::newRow("-2") << QVariant(-2) << -1;
        QTest::newRow("text") << QVariant("polski") << -1;
        QTest::newRow("fraction") << QVariant("2.5") << -1;
        QTest::newRow("empty") << QVariant("") << -1;
        // Values of other types: a whole number counts, anything else is none chosen.
        QTest::newRow("text with spaces") << QVariant(" 3 ") << 3;
        QTest::newRow("bytes") << QVariant(QByteArray("4")) << 4;
        QTest::newRow("whole real number") << QVariant(2.0) << 2;
        QTest::newRow("real number") << QVariant(2.5) << -1;
        QTest::newRow("true") << QVariant(true) << -1;
        QTest::newRow("list") << QVariant(QStringList{"1", "2"}) << -1;
        QTest::newRow("rectangle") << QVariant(QRect(1, 2, 3, 4)) << -1;
        // 65538 is 65536 + 2; a reading cut to 16 bits would see 2, so the whole value must be
        // checked against the range.
        QTest::newRow("65538, 2 in 16 bits") << QVariant(65538) << -1;
        // The same case in 32 bits: 4294967298 is 2^32 + 2.
        QTest::newRow("2 + 2^32, 2 in 32 bits") << QVariant(qlonglong(4294967298LL)) << -1;
        QTest::newRow("hexadecimal") << QVariant("0x2") << -1;
    }
    void rememberedValueReadBack() {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        // An invalid variant stores nothing, so the "nothing" row reads settings cleared by init.
        if (stored.isValid()) {
            QSettings settings;
            settings.setValue("InterfaceLanguage", stored);
            // Written to disk before readRemembered looks at the file.
            settings.sync();
        }
        QCOMPARE(language::readRemembered(), language);
    }

    void corruptSettingsGiveNoLanguage_data() {
        QTest::addColumn<QByteArray>("contents");
        // The length is passed because the bytes hold a zero byte; without it the array would end
        // there.
        QTest::newRow("binary garbage") << QByteArray("\x01\xff\xfe[\x00\x13InterfaceLanguage\x02", 22);
        QTest::newRow("broken section after the value") << QByteArray("InterfaceLanguage=2\n[General\nx");
        QTest::newRow("truncated") << QByteArray("[General]\nInterfaceLanguage");
        QTest::newRow("a value of an unknown type")
            << QByteArray("[General]\nInterfaceLanguage=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5Junk\\0\\x2)\n");
        QTest::newRow("a rectangle") << QByteArray("[General]\nInterfaceLanguage=@Rect(1 2 3 4)\n");
        QTest::newRow("a list") << QByteArray("[General]\nInterfaceLanguage=1, 2\n");
        QTest::newRow("a huge number") << QByteArray("[General]\nInterfaceLanguage=99999999999999999999\n");
        QTest::newRow("2 + 2^32") << QByteArray("[General]\nInterfaceLanguage=4294967298\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("a PNG picture") << TestProgram::png(16, 16);
    }
    void corruptSettingsGiveNoLanguage() {
        QFETCH(QByteArray, contents);
        // The file QSettings uses for this program; its folder is made in case it is not there
        // yet.
        const QString path = QSettings().fileName();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        // The start-up reads it (the first reading in the program: later ones in the same
        // program see the settings library's cached copy) and keeps the English tooltips.
        Started s;
        QCOMPARE(int(s.t.state().InterfaceLanguage), -1);
        QCOMPARE(s.shell.index()->button(3)->toolTip(), QStringLiteral(" Exit "));
        // Removed so the next row starts from its own contents.
        QFile::remove(path);
    }

    // The language code finds the file itself; equality ties its reads and writes to the file
    // these tests write.
    void theSettingsFileIsTheOneQSettingsUses() { QCOMPARE(language::settingsPath(), QSettings().fileName()); }

    // Something other than a small regular file where the settings belong is neither read nor
    // written: reading a pipe would wait for ever, a huge file is not the program's.
    void settingsThatAreNotASmallFileAreLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a 1 MB file") << "huge";
    }
    void settingsThatAreNotASmallFileAreLeftAlone() {
        QFETCH(QString, kind);
        const QString path = language::settingsPath();
        // mkfifo fails on a path that already exists, so any earlier file is removed first.
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        if (kind == "pipe") {
            // Owner read and write only; 0 means the pipe was made.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 30 bytes times 40000 is 1,200,000 bytes, over 1 MB, and its text names German, so a
            // reading would give 2.
            file.write(QByteArray("[General]\nInterfaceLanguage=2\n").repeated(40000));
        }
        // Type and size are taken before, to show afterwards that neither remembering nor start-up
        // wrote to the path.
        const QFileInfo before(path);
        // -1 although the text names German: the file is not read.
        QCOMPARE(language::readRemembered(), -1);
        // Must not replace the pipe or the big file; the reading after it is still -1.
        language::remember(3);
        QCOMPARE(language::readRemembered(), -1);
        {
            Started s;  // the start-up goes on with no language
            QCOMPARE(int(s.t.state().InterfaceLanguage), -1);
        }
        const QFileInfo after(path);
        // For the pipe isFile is false both times; for the big file the size is unchanged.
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
        QFile::remove(path);
    }

    void settingsWithoutReadPermissionGiveNoLanguage() {
        // Root reads a file whatever its permission bits, so the test would prove nothing.
        if (::geteuid() == 0) QSKIP("run as root, every file can be read");
        const QString path = QSettings().fileName();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nInterfaceLanguage=2\n");
        file.close();
        // An empty set clears every permission bit, the owner's read included.
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        {
            Started s;
            QCOMPARE(int(s.t.state().InterfaceLanguage), -1);
            QCOMPARE(s.shell.index()->button(3)->toolTip(), QStringLiteral(" Exit "));
        }
        // Removal depends on the folder's permissions, not the file's, so it works on the
        // unreadable file.
        QFile::remove(path);
    }

    void unreadableSettingsGiveNoLanguage() {
        // A folder where the settings file should be: nothing can be read or stored.
        const QString path = QSettings().fileName();
        QFile::remove(path);
        // A folder made at the file's own path.
        QVERIFY(QDir().mkpath(path));
        // Storing fails there, so the reading after it is still -1.
        language::remember(2);
        QCOMPARE(language::readRemembered(), -1);
        // Removed so later tests can make the settings file again.
        QVERIFY(QDir(path).removeRecursively());
    }
};

PARLAVISTA_TEST(LanguageTest)
#include "LanguageTest.moc"
