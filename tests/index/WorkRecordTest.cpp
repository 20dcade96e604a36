// SPDX-License-Identifier: GPL-3.0-or-later
// The work record: the name box, the print dialog, the printed page read back from a PDF, the
// "Bulletin" and exit flows with "New user?", and what happens when a step is cancelled or the
// print job fails.
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "app/Controls.h"
#include "app/Exit.h"
#include "app/MessagesDialog.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "index/FakePrintDevice.h"
#include "index/GetNameDialog.h"
#include "index/IndexPage.h"
#include "index/QtPrintDevice.h"
#include "index/RecordDocument.h"
#include "index/Shell.h"
#include "index/WorkRecord.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// Printed records are kept beside the test program, to be looked at.
QString artefact(const QString& name) {
    // Creates the artefacts folder on every call (mkpath succeeds when it already exists) and
    // returns the full path for name inside it; files written there stay after the test ends.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Waits at most 60 seconds. On a timeout, or when the program cannot be started, it returns an
// empty string, so callers get a single empty line and their comparisons fail instead of hanging.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text as pdftotext lays it out, one string per line, pages separated by "\f".
QStringList pdfLines(const QString& pdf) { return run("pdftotext", {"-layout", pdf, "-"}).split('\n'); }

// Drops lines that hold only whitespace, so these lists no longer show blank-line spacing; the
// checks on empty lines use the unfiltered list instead.
QStringList nonEmpty(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) kept << line;
    }
    return kept;
}

// Words of the PDF with their boxes (points), page by page.
struct Word {
    int page;
    double x;
    double y;
    double right;
    QString text;
};
// The pattern matches either the start of a page element or a whole word element. page starts at
// -1, so the first page tag makes it 0 and each word is filed under the page tag seen most
// recently.
QList<Word> pdfWords(const QString& pdf) {
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    QList<Word> words;
    int page = -1;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = m.captured(4);
        // "&amp;" is replaced last so that an escaped entity such as "&amp;lt;" becomes the
        // literal "&lt;" and is not turned into "<" by a second pass.
        text.replace("&quot;", "\"")
            .replace("&apos;", "'")
            .replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&amp;", "&");
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text});
    }
    return words;
}
// Returns a pointer into words, which stays valid only while that list is alive and unchanged.
// Returns nullptr when no word from index from onwards matches exactly.
const Word* firstWord(const QList<Word>& words, const QString& text, int from = 0) {
    for (int i = from; i < words.size(); ++i) {
        if (words[i].text == text) return &words[i];
    }
    return nullptr;
}

// Types text into a control key by key, as a keyboard does (letters with their key codes).
void typeText(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        // ASCII letters map to their Qt letter key, e.g. 'm' becomes 'M' (77), 77 - 'A' = 12,
        // giving Qt::Key_A + 12 = Qt::Key_M. Other ASCII characters use their own code, which Qt's
        // key codes share (space is 32, Qt::Key_Space). Characters outside ASCII, such as 'é'
        // (upper-case form 201), get key 0 and reach the control only through the event text.
        const int key = c.isLetter() && c.toUpper().unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                        : c.unicode() < 128                         ? c.toUpper().unicode()
                                                                    : 0;
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
        // sendEvent delivers each event at once, so the control has handled one character before
        // the next is sent.
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
}

// A started shell whose print dialog the test drives, printing into `pdf`.
struct Started {
    TestProgram t;
    FakePrintDevice* device;
    Shell shell;
    explicit Started(const QString& pdf = QString())
        : device(new FakePrintDevice(pdf)), shell(std::unique_ptr<PrintDevice>(device)) {
        shell.start();
        // The index's topic opener is replaced by one that ignores the topic number it is given.
        shell.index()->setTopicOpener([](int) {});
        shell.index()->show();
        // The PDF is removed after start-up, so a file left by an earlier run cannot make a later
        // existence check pass.
        if (!pdf.isEmpty()) QFile::remove(pdf);
    }
    IndexPage* index() const { return shell.index(); }
    GetNameDialog* getName() const { return shell.getName(); }
    MessagesDialog* messages() const { return shell.messages(); }

    void typeName(const QString& name) const { typeText(getName()->text(), name); }
    // The name must be typed before the click, because OK stays disabled while the name box is
    // empty.
    void confirmName(const QString& name) const {
        typeName(name);
        QTest::mouseClick(getName()->okButton(), Qt::LeftButton);
    }
};

// Several topics: one only visited, one with every activity, a test with no right answer.
void fillSeveralTopics(AppState& s) {
    auto& p = s.Progress;
    p.Visited[3] = -1;
    p.Visited[7] = -1;
    p.WordsUsed[7] = -1;
    p.SentencesDone[7] = -1;
    p.BestQuiz[7] = 24;
    p.BestWrite[7] = 9;
    p.BestTest[7] = 28;
    p.TestLength[7] = 31;
    p.Visited[16] = -1;
    p.BestTest[16] = 0;
    p.TestLength[16] = 12;
    p.Visited[30] = -1;
    p.BestQuiz[30] = 30;
    p.WordsUsed[30] = -1;
    // Done but never visited since the last new user: not printed.
    p.BestQuiz[12] = 15;
}

}  // namespace

class WorkRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so settings stored by one test cannot reach the next.
    void init() { clearTestSettings(); }

    void numbersAsLinePrintingWritesThem() {
        // Non-negative numbers get a space where a minus sign would go, and every number is
        // followed by a space: 24 gives " 24 " and -3 gives "-3 ".
        QCOMPARE(printedNumber(0), QStringLiteral(" 0 "));
        QCOMPARE(printedNumber(24), QStringLiteral(" 24 "));
        QCOMPARE(printedNumber(-3), QStringLiteral("-3 "));
    }

    void linesOfARecordWithSeveralTopics() {
        TestProgram t;
        fillSeveralTopics(t.state());
        const auto lines = workRecordLines(t.state().Progress, "Marie Claire", "13/12/2026");
        QStringList printed;
        for (const RecordLine& line : lines) {
            // A line with column 0 is shown as an empty string, so blank lines appear in the list
            // as "". Other lines are shown as style letter, column and text.
            printed << (line.column ? QStringLiteral("%1|%2|%3")
                                          .arg(line.style == RecordLine::Style::Title ? "T" : "B")
                                          .arg(line.column)
                                          .arg(line.text)
                                    : QString());
        }
        // The title is at column 8, headers at 10 and activities at 15. The four topics follow in
        // index order (3, 7, 16, 30), each followed by one blank line, and topic 3 gets a title
        // only. The double spaces around each score match printedNumber's padding: "Best score: "
        // + " 24 " + " sur 30.". Quiz and writing scores are out of 30, while test scores use
        // TestLength (31 and 12).
        const QStringList expected = {
            "T|8|\"Parlavista\" Work Record",
            "",
            "",
            "B|10|Date: 13/12/2026",
            "",
            "B|10|Name: Marie Claire",
            "",
            "",
            "B|10|Page Title: La chambre",
            "",
            "B|10|Page Title: La maison et le jardin",
            "B|15|Listened to words",
            "B|15|Sentences exercise completed.",
            "B|15|Quiz.  Best score:  24  sur 30.",
            "B|15|Writing.  Best score:  9  sur 30.",
            "B|15|Test.  Best score:  28  out of 31.",
            "",
            "B|10|Page Title:     Les saisons, les mois,   les jours et les dates",
            "B|15|Test.  Best score:  0  out of 12.",
            "",
            "B|10|Page Title: Sur la route",
            "B|15|Listened to words",
            "B|15|Quiz.  Best score:  30  sur 30.",
            "",
        };
        QCOMPARE(printed, expected);
    }

    void nameBoxLayout() {
        TestProgram t;
        GetNameDialog box;
        QCOMPARE(box.objectName(), QStringLiteral("GetName"));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        // Sizes and positions are given in twips and converted by the twips helpers.
        QCOMPARE(box.size(), twips::size(3345, 1770));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(255, 255, 224));
        const QSize screen = twips::screenSize();
        // The box is centred on the screen in twips. For example, a screen 15360 twips wide gives
        // (15360 - 3345) / 2 = 6007 after integer division.
        QCOMPARE(box.pos(), twips::point((screen.width() - 3345) / 2, (screen.height() - 1770) / 2));
        QCOMPARE(box.question()->text(), QStringLiteral("Comment t'appelles-tu?"));
        QCOMPARE(box.question()->geometry(), twips::rect(120, 60, 3015, 375));
        QWidget* picture1 = box.findChild<QWidget*>("Picture1");
        QCOMPARE(picture1->geometry(), twips::rect(120, 480, 3135, 465));
        QCOMPARE(box.text()->parentWidget(), picture1);
        QCOMPARE(box.text()->geometry(), twips::rect(30, 15, 2865, 345));
        QVERIFY(!box.text()->hasFrame());
        QCOMPARE(box.findChild<QWidget*>("Shape1")->geometry(), twips::rect(15, 0, 3330, 1755));
        QCOMPARE(box.okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(box.okButton()->geometry(), twips::rect(360, 1080, 1095, 495));
        // OK starts disabled, since the name box starts empty.
        QVERIFY(!box.okButton()->isEnabled());
        QCOMPARE(box.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(box.cancelButton()->geometry(), twips::rect(1920, 1080, 1095, 495));
        QCOMPARE(box.namePolish()->geometry(), twips::rect(1800, 360, 1425, 255));
        QVERIFY(box.namePolish()->isHidden());
    }

    // Only a letter at the start of the name or after a space is made upper case. Apostrophes and
    // hyphens do not start a word, letters already in capitals stay, and accented letters and
    // digits are left unchanged.
    void namesGetACapitalAtEachWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("all lower case") << "jean marc"
                                        << "Jean Marc";
        QTest::newRow("capitals kept") << "jEAN"
                                       << "JEAN";
        QTest::newRow("apostrophe is no word start") << "o'neil"
                                                     << "O'neil";
        QTest::newRow("hyphen is no word start") << "anne-marie"
                                                 << "Anne-marie";
        QTest::newRow("leading space") << " x"
                                       << " X";
        QTest::newRow("double space") << "ab  cd"
                                      << "Ab  Cd";
        QTest::newRow("accented letter left") << "élise"
                                              << "élise";
        QTest::newRow("digits left") << "2b"
                                     << "2b";
    }
    void namesGetACapitalAtEachWord() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        TestProgram t;
        GetNameDialog box;
        box.ask({});
        typeText(box.text(), typed);
        QCOMPARE(box.text()->text(), name);
        // Any typed text enables OK, even text that was left unchanged, such as "2b".
        QVERIFY(box.okButton()->isEnabled());
    }

    void pastedTextIsLeftAsItIs() {
        TestProgram t;
        GetNameDialog box;
        box.ask({});
        QGuiApplication::clipboard()->setText("jean marc");
        // Some platforms have no working clipboard; when the text cannot be read back, the test is
        // skipped instead of failing.
        if (QGuiApplication::clipboard()->text() != "jean marc") QSKIP("no clipboard on this platform");
        // A pasted name keeps its lower-case letters, unlike the same text typed key by key.
        box.text()->paste();
        QCOMPARE(box.text()->text(), QStringLiteral("jean marc"));
    }

    // With an empty name, Return neither closes the box nor calls the callback, and DialogChoice
    // keeps its earlier value. Once a name is typed, keypad Enter acts like OK.
    void enterActsAsOkOnlyWithAName() {
        TestProgram t;
        GetNameDialog box;
        bool closed = false;
        t.state().DialogChoice = 0;
        box.ask([&] { closed = true; });
        QTest::keyClick(box.text(), Qt::Key_Return);
        QVERIFY(!closed);
        QVERIFY(box.isVisible());
        QCOMPARE(int(t.state().DialogChoice), 0);
        QVERIFY(box.text()->text().isEmpty());
        typeText(box.text(), "zoe");
        QTest::keyClick(box.text(), Qt::Key_Enter);
        QVERIFY(closed);
        QCOMPARE(int(t.state().DialogChoice), 1);
        QCOMPARE(t.state().PupilName, QStringLiteral("Zoe"));
    }

    // DialogChoice becomes 1 for OK and 2 for Cancel. After each close the box clears its text,
    // disables OK and puts the focus back on the text field, ready for the next ask. Cancel keeps
    // the name stored earlier ("Paul").
    void okAndCancel() {
        TestProgram t;
        GetNameDialog box;
        box.ask({});
        typeText(box.text(), "paul");
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(int(t.state().DialogChoice), 1);
        QCOMPARE(t.state().PupilName, QStringLiteral("Paul"));
        QVERIFY(box.text()->text().isEmpty());
        QVERIFY(!box.okButton()->isEnabled());
        QCOMPARE(box.focusWidget(), box.text());

        box.ask({});
        typeText(box.text(), "lea");
        QTest::mouseClick(box.cancelButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(int(t.state().DialogChoice), 2);
        QCOMPARE(t.state().PupilName, QStringLiteral("Paul"));
        QVERIFY(box.text()->text().isEmpty());
        QVERIFY(!box.okButton()->isEnabled());

        // Closed by the window system: as Cancel.
        t.state().DialogChoice = 0;
        box.ask({});
        // A close from outside the buttons is counted as Cancel (choice 2).
        box.close();
        QCOMPARE(int(t.state().DialogChoice), 2);
    }

    // French and Polish get an empty tooltip. With -1 (no language chosen) the tooltip keeps the
    // text that language table 3 set.
    void nameQuestionTooltipByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("English") << 0 << " What is your name? ";
        QTest::newRow("French") << 1 << "";
        QTest::newRow("German") << 2 << " Wie heißt du? ";
        QTest::newRow("Spanish") << 3 << " Cuál es tu nombre? ";
        QTest::newRow("Polish") << 4 << "";
        QTest::newRow("none chosen: as the table left it") << -1 << " ¿Cuál es su nombre? ";
    }
    void nameQuestionTooltipByLanguage() {
        QFETCH(int, language);
        QFETCH(QString, tooltip);
        Started s;
        // The table is applied again after OpenTopic, so the tooltip that is checked is whatever
        // bulletin sets for InterfaceLanguage on top of table 3.
        ApplyLanguageTable(3);
        s.t.state().InterfaceLanguage = int16_t(language);
        s.index()->OpenTopic(1);
        ApplyLanguageTable(3);
        s.index()->bulletin();
        QVERIFY(s.getName()->isVisible());
        QCOMPARE(s.getName()->question()->toolTip(), tooltip);
    }

    void bulletinPrintsTheRecord() {
        const QString pdf = artefact("work-record-several-topics.pdf");
        Started s(pdf);
        AppState& state = s.t.state();
        state.InterfaceLanguage = 0;
        // The record button stays disabled until a topic has been opened.
        QVERIFY(!s.index()->button(1)->isEnabled());
        s.index()->OpenTopic(3);
        QVERIFY(s.index()->button(1)->isEnabled());
        fillSeveralTopics(state);

        s.index()->show();
        QTest::mouseClick(s.index()->button(1), Qt::LeftButton);
        QVERIFY(s.getName()->isVisible());
        QCOMPARE(s.getName()->windowModality(), Qt::ApplicationModal);
        // The print dialog opens only after the name is confirmed, and it is owned by the index
        // page.
        QCOMPARE(s.device->shown, 0);
        s.confirmName("marie claire");
        QCOMPARE(s.device->shown, 1);
        QCOMPARE(s.device->owner(), s.index());
        // The PDF is written only when the print dialog is confirmed. A successful print sets
        // ProgressToReport to 0 and then asks "New user?"; "No" closes that question.
        QVERIFY(!QFile::exists(pdf));
        s.device->confirm();
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(int(state.ProgressToReport), 0);
        QCOMPARE(int(state.DialogChoice), 1);
        QVERIFY(s.messages()->isVisible());
        QCOMPARE(s.messages()->question()->text(), QStringLiteral("New user?"));
        QTest::mouseClick(s.messages()->noButton(), Qt::LeftButton);

        // The printed date uses the system locale's short format, so the expected line is built
        // the same way.
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        const QStringList lines = pdfLines(pdf);
        const QStringList printed = nonEmpty(lines);
        const QStringList expected = {
            "\"Parlavista\" Work Record",
            "Date: " + date,
            "Name: Marie Claire",
            "Page Title: La chambre",
            "Page Title: La maison et le jardin",
            "Listened to words",
            "Sentences exercise completed.",
            "Quiz.  Best score:  24  sur 30.",
            "Writing.  Best score:  9  sur 30.",
            "Test.  Best score:  28  out of 31.",
            "Page Title:     Les saisons, les mois,   les jours et les dates",
            "Test.  Best score:  0  out of 12.",
            "Page Title: Sur la route",
            "Listened to words",
            "Quiz.  Best score:  30  sur 30.",
        };
        // pdftotext lays words out by their positions, one space between words; the spaces
        // themselves are checked on the word boxes (printedSpacesAreKept).
        QStringList simplified;
        for (const QString& line : printed) simplified << line.simplified();
        QStringList expectedSimplified;
        for (const QString& line : expected) expectedSimplified << line.simplified();
        QCOMPARE(simplified, expectedSimplified);

        // Columns, in the layout pdftotext reads: the headers share one column, the activities
        // sit further right, the title a little left of the headers.
        auto column = [&](const QString& start) {
            for (const QString& line : printed) {
                if (line.trimmed().startsWith(start)) return int(line.indexOf(start));
            }
            return -1;
        };
        const int header = column("Date:");
        QCOMPARE(column("Name:"), header);
        QCOMPARE(column("Page Title: La chambre"), header);
        QCOMPARE(column("Page Title: Sur la route"), header);
        // Headers are at column 10 and activities at column 15, so the activities must sit more
        // than two characters to the right.
        QVERIFY(column("Listened") > header + 2);
        QCOMPARE(column("Quiz."), column("Listened"));
        QCOMPARE(column("Test."), column("Listened"));
        QVERIFY(column("\"Parlavista\"") <= header);
        // Empty lines: two after the title, one between date and name, two before the topics,
        // one after each topic.
        auto indexOf = [&](const QString& start) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].simplified().startsWith(start.simplified())) return i;
            }
            return -1;
        };
        QCOMPARE(indexOf("Name:") - indexOf("Date:"), 2);
        QCOMPARE(indexOf("Page Title: La maison") - indexOf("Page Title: La chambre"), 2);
        QCOMPARE(indexOf("Page Title: Sur") - indexOf("Test.  Best score:  0"), 2);
    }

    void printedColumnsAreCharacterWidths() {
        const QString pdf = artefact("work-record-columns.pdf");
        Started s(pdf);
        s.t.state().Progress.Visited[7] = -1;
        s.t.state().Progress.WordsUsed[7] = -1;
        s.index()->OpenTopic(7);
        s.index()->bulletin();
        s.confirmName("Ali");
        s.device->confirm();
        QVERIFY(QFile::exists(pdf));

        QPrinter& printer = s.device->printer();
        // Font metrics taken on the printer are in device units; dividing by resolution / 72 turns
        // them into points, the unit pdftotext reports.
        const double perPoint = printer.resolution() / 72.0;
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        QFont body("Times New Roman");
        body.setPointSizeF(12);
        QFont title = body;
        title.setPointSizeF(14);
        title.setBold(true);
        const double w12 = QFontMetricsF(body, &printer).averageCharWidth() / perPoint;
        const double w14 = QFontMetricsF(title, &printer).averageCharWidth() / perPoint;

        const QList<Word> words = pdfWords(pdf);
        const Word* heading = firstWord(words, "\"Parlavista\"");
        const Word* date = firstWord(words, "Date:");
        const Word* page = firstWord(words, "Page");
        const Word* listened = firstWord(words, "Listened");
        QVERIFY(heading && date && page && listened);
        // Column n begins n - 1 average character widths from the printable edge: the title at
        // column 8 is at 7 × w14, the headers at column 10 at 9 × w12, and the activities at
        // column 15 at 14 × w12. Each position must be within half a point.
        QVERIFY2(qAbs(heading->x - (area.left() + 7 * w14)) < 0.5, qPrintable(QString::number(heading->x)));
        QVERIFY2(qAbs(date->x - (area.left() + 9 * w12)) < 0.5, qPrintable(QString::number(date->x)));
        QVERIFY(qAbs(page->x - date->x) < 0.5);
        QVERIFY2(qAbs(listened->x - (area.left() + 14 * w12)) < 0.5, qPrintable(QString::number(listened->x)));
        // The first line starts 900 twips (45 points) below the top of the printable area.
        QVERIFY2(qAbs(heading->y - (area.top() + 45)) < 3, qPrintable(QString::number(heading->y)));
        QVERIFY(date->y > heading->y);
    }

    void printedSpacesAreKept() {
        const QString pdf = artefact("work-record-spaces.pdf");
        Started s(pdf);
        s.index()->OpenTopic(16);
        auto& p = s.t.state().Progress;
        p.BestQuiz[16] = 24;
        p.BestTest[16] = 0;
        p.TestLength[16] = 12;
        s.index()->bulletin();
        s.confirmName("Ali");
        s.device->confirm();

        QPrinter& printer = s.device->printer();
        QFont body("Times New Roman");
        body.setPointSizeF(12);
        // The width of one space in the 12-point body font, converted to points like the column
        // widths.
        const double space = QFontMetricsF(body, &printer).horizontalAdvance(' ') / (printer.resolution() / 72.0);
        const QList<Word> words = pdfWords(pdf);
        // The number of spaces between each word and the next, from the gaps between their boxes.
        auto spacesAfter = [&](const QString& first, int count) {
            QList<int> spaces;
            for (int i = 0; i < words.size(); ++i) {
                if (words[i].text != first) continue;
                for (int k = i; k < i + count && k + 1 < words.size(); ++k) {
                    spaces << int(std::lround((words[k + 1].x - words[k].right) / space));
                }
                break;
            }
            return spaces;
        };
        // "Page Title: " then the caption "    Les saisons, les mois,   les jours et les dates".
        QCOMPARE(spacesAfter("Title:", 5), (QList<int>{5, 1, 1, 1, 3}));
        // "Quiz.  Best score:  24  sur 30." and "Test.  Best score:  0  out of 12."
        QCOMPARE(spacesAfter("Quiz.", 5), (QList<int>{2, 1, 2, 2, 1}));
        QCOMPARE(spacesAfter("Test.", 6), (QList<int>{2, 1, 2, 2, 1, 1}));
        // "12." must come out of the PDF as a word of its own, i.e. the final number is not run
        // together with "of".
        QCOMPARE(firstWord(words, "12.") != nullptr, true);
    }

    void longRecordsContinueOnNewPages() {
        const QString pdf = artefact("work-record-every-topic.pdf");
        Started s(pdf);
        auto& p = s.t.state().Progress;
        s.index()->OpenTopic(0);
        // Marks every topic with every activity, so the record is long enough to need several
        // pages; quiz scores t % 31 stay within 0..30.
        for (int t = 0; t < TopicCount; ++t) {
            p.Visited[size_t(t)] = -1;
            p.WordsUsed[size_t(t)] = -1;
            p.SentencesDone[size_t(t)] = -1;
            p.BestQuiz[size_t(t)] = int16_t(t % 31);
            p.BestWrite[size_t(t)] = 3;
            p.BestTest[size_t(t)] = 1;
            p.TestLength[size_t(t)] = 20;
        }
        s.index()->bulletin();
        s.confirmName("Tom");
        s.device->confirm();
        const QStringList text = nonEmpty(pdfLines(pdf));
        // Every topic once, in order, and the title and name only once.
        QStringList titles;
        for (const QString& line : text) {
            if (line.contains("Page Title:")) titles << line.section("Page Title: ", 1);
        }
        // Each topic title appears once, in index order, compared without spacing differences
        // against the catalogue's index captions.
        QCOMPARE(titles.size(), TopicCount);
        for (int t = 0; t < TopicCount; ++t)
            QCOMPARE(titles[t].simplified(), content::topic(t).indexCaption.simplified());
        QCOMPARE(text.filter("Work Record").size(), 1);
        QCOMPARE(text.filter("Name: Tom").size(), 1);
        // Each new page goes on from the top of its printable area (its first line may be an
        // empty one).
        const QList<Word> words = pdfWords(pdf);
        // Page numbers count from zero, so 4 means at least five pages.
        QVERIFY(words.last().page >= 4);
        QPrinter& printer = s.device->printer();
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        QFont body("Times New Roman");
        body.setPointSizeF(12);
        const double line = QFontMetricsF(body, &printer).lineSpacing() / (printer.resolution() / 72.0);
        // i carries on from the previous page; since words are listed in page order, the while
        // loop stops at the first word of each page. That word must lie no more than one line
        // below the top of the printable area, allowing one point either side.
        for (int page = 1, i = 0; page <= words.last().page; ++page) {
            while (words[i].page < page) ++i;
            QVERIFY2(words[i].y >= area.top() - 1 && words[i].y < area.top() + line + 1, qPrintable(words[i].text));
        }
    }

    void cancelledRecordsPrintNothing_data() {
        QTest::addColumn<bool>("atName");
        QTest::newRow("name cancelled") << true;
        QTest::newRow("print dialog cancelled") << false;
    }
    // Both ways of cancelling leave no file, set DialogChoice to 2 and keep ProgressToReport at
    // -1. They do not ask "New user?" and keep both the progress and the enabled record button.
    void cancelledRecordsPrintNothing() {
        QFETCH(bool, atName);
        const QString pdf = artefact("work-record-cancelled.pdf");
        Started s(pdf);
        s.index()->OpenTopic(4);
        s.index()->bulletin();
        if (atName) {
            s.typeName("max");
            QTest::mouseClick(s.getName()->cancelButton(), Qt::LeftButton);
            // When the name is cancelled, the print dialog is never shown.
            QCOMPARE(s.device->shown, 0);
        } else {
            s.confirmName("max");
            s.device->cancel();
        }
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(int(s.t.state().DialogChoice), 2);
        QCOMPARE(int(s.t.state().ProgressToReport), -1);
        QVERIFY(!s.messages()->isVisible());
        QCOMPARE(int(s.t.state().Progress.Visited[4]), -1);
        QVERIFY(s.index()->button(1)->isEnabled());
    }

    void aFailedPrintJobKeepsTheProgress() {
        // The printer cannot open its output: nothing is on paper, so "New user?" is not asked
        // and leaving the program still offers the record.
        Started s(QDir::tempPath() + "/no-such-folder-for-parlavista/record.pdf");
        s.index()->OpenTopic(4);
        s.index()->bulletin();
        s.confirmName("max");
        // The print device cannot open its output file, so QPainter::begin fails and its warning
        // is expected.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        s.device->confirm();
        QVERIFY(!s.messages()->isVisible());
        // After the failed job ProgressToReport stays -1, even though the name was confirmed
        // (DialogChoice 1).
        QCOMPARE(int(s.t.state().ProgressToReport), -1);
        QCOMPARE(int(s.t.state().DialogChoice), 1);
        QCOMPARE(int(s.t.state().Progress.Visited[4]), -1);
        // With ProgressToReport still -1, leaving the program asks about the record first and does
        // not terminate yet.
        ExitProgram(false);
        QVERIFY(s.messages()->isVisible());
        QCOMPARE(s.t.terminations, 0);
    }

    void newUserStartsAfresh() {
        const QString pdf = artefact("work-record-after-new-user.pdf");
        Started s(pdf);
        s.index()->OpenTopic(4);
        s.index()->OpenTopic(8);
        s.t.state().Progress.BestQuiz[4] = 12;
        s.index()->bulletin();
        s.confirmName("ana");
        s.device->confirm();
        // Answering "Yes" clears every topic: visits go to 0, scores to -1, every page selector
        // turns blue and the record button is disabled until a topic is opened again.
        QTest::mouseClick(s.messages()->yesButton(), Qt::LeftButton);
        for (int t = 0; t < TopicCount; ++t) {
            QCOMPARE(s.index()->pageSelector(t)->textColor(), QColor(0, 0, 255));
            QCOMPARE(int(s.t.state().Progress.Visited[size_t(t)]), 0);
        }
        QCOMPARE(int(s.t.state().Progress.BestQuiz[4]), -1);
        QVERIFY(!s.index()->button(1)->isEnabled());

        // The next record holds only what was done since.
        QFile::remove(pdf);
        s.index()->OpenTopic(9);
        s.index()->bulletin();
        s.confirmName("ben");
        s.device->confirm();
        // Only topic 9, opened after the reset, is in the second record.
        const QStringList titles = nonEmpty(pdfLines(pdf)).filter("Page Title:");
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles[0].trimmed(), QStringLiteral("Page Title: Les métiers 2"));
    }

    void newUserAnsweredNonKeepsEverything() {
        Started s(artefact("work-record-non.pdf"));
        s.index()->OpenTopic(4);
        s.index()->bulletin();
        s.confirmName("ana");
        s.device->confirm();
        QTest::mouseClick(s.messages()->noButton(), Qt::LeftButton);
        QCOMPARE(int(s.t.state().Progress.Visited[4]), -1);
        // With "No", the visited topic keeps its green selector and its progress.
        QCOMPARE(s.index()->pageSelector(4)->textColor(), QColor(0, 128, 0));
        QVERIFY(s.index()->button(1)->isEnabled());
    }

    void exitOffersTheRecord_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << "print" << true;
        QTest::newRow("name cancelled") << "cancel name" << false;
        QTest::newRow("print dialog cancelled") << "cancel dialog" << false;
    }
    // Choosing Yes when leaving shows the name box, and the program ends exactly once, only after
    // the name step and the print step have finished, whether or not anything was printed. The
    // "New user?" question is not asked on the way out.
    void exitOffersTheRecord() {
        QFETCH(QString, path);
        QFETCH(bool, printed);
        const QString pdf = artefact("work-record-at-exit.pdf");
        Started s(pdf);
        s.index()->OpenTopic(11);
        ExitProgram(false);
        QTest::mouseClick(s.messages()->yesButton(), Qt::LeftButton);
        QVERIFY(s.getName()->isVisible());
        QCOMPARE(s.t.terminations, 0);
        if (path == "cancel name") {
            QTest::mouseClick(s.getName()->cancelButton(), Qt::LeftButton);
        } else {
            s.confirmName("eva");
            QCOMPARE(s.t.terminations, 0);
            if (path == "print") {
                s.device->confirm();
            } else {
                s.device->cancel();
            }
        }
        QCOMPARE(QFile::exists(pdf), printed);
        QCOMPARE(s.t.terminations, 1);
        QVERIFY(!s.messages()->isVisible());  // no "New user?" on the way out
    }

    // Works with the real Qt print dialog. showPrintDialog returns before the dialog is answered,
    // so the dialog is found among the visible top-level widgets and answered directly.
    void platformPrintDialogIsPresetAndModal() {
        TestProgram t;
        QWidget owner;
        QtPrintDevice device;
        const QString pdf = artefact("platform-dialog.pdf");
        QFile::remove(pdf);
        device.printer().setOutputFormat(QPrinter::PdfFormat);
        device.printer().setOutputFileName(pdf);
        device.printer().setCopyCount(3);
        auto findDialog = [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) return d;
            }
            return static_cast<QPrintDialog*>(nullptr);
        };

        int answers = 0;
        bool confirmed = true;
        device.showPrintDialog(&owner, [&](bool c) {
            ++answers;
            confirmed = c;
        });
        QPrintDialog* dialog = findDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog->parentWidget(), &owner);
        QCOMPARE(dialog->printer(), &device.printer());
        // The copies spin box depends on the platform dialog, so its preset value of 3 is checked
        // only when the box exists.
        if (auto* copies = dialog->findChild<QSpinBox*>("copies")) QCOMPARE(copies->value(), 3);
        QCOMPARE(answers, 0);
        dialog->reject();
        // The callback runs once for each dialog: with false on reject and with true on accept.
        QCOMPARE(answers, 1);
        QVERIFY(!confirmed);

        device.showPrintDialog(&owner, [&](bool c) {
            ++answers;
            confirmed = c;
        });
        dialog = findDialog();
        QVERIFY(dialog);
        dialog->accept();
        QCOMPARE(answers, 2);
        QVERIFY(confirmed);
        // Accepting the dialog keeps the copy count set on the printer beforehand.
        QCOMPARE(device.printer().copyCount(), 3);
    }
};

PARLAVISTA_TEST(WorkRecordTest)
#include "WorkRecordTest.moc"
