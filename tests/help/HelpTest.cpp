// SPDX-License-Identifier: GPL-3.0-or-later
// The Help window: its layout and menu, opening (with the language chooser when no language has
// been chosen), moving through the pages, the pages in every language, the Polish pictures, the
// Language page and the link to the guide.
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include "app/Controls.h"
#include "app/Language.h"
#include "app/LanguageBox.h"
#include "app/LingoSelector.h"
#include "app/Twips.h"
#include "help/HelpPages.h"
#include "help/HelpWindow.h"
#include "index/IndexPage.h"
#include "support/Keyboard.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// Indexed by the language code the tests store in InterfaceLanguage, 0 to 4; used only to name
// data rows, so code 2 with page 3 gives the row "page 3 German".
const char* const LanguageNames[5] = {"English", "French", "German", "Spanish", "Polish"};

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each call to open appends, so the list keeps every address in the order asked, repeats
    // included; theLinkOpensTheGuide checks both its contents and its size.
    QList<QUrl> urls;
public slots:
    // It is a slot because QDesktopServices::setUrlHandler calls the receiver's method by name,
    // "open", through the meta-object system; a plain member function would not be found.
    void open(const QUrl& url) { urls << url; }
};

// A program with its Help window opened in a language and shown on page 0.
struct Opened {
    // Declared before help, so the program and its state and clock are built before the Help
    // window and destroyed after it.
    TestProgram t;
    HelpWindow help;
    // The language is set before open so no chooser appears. The advance of 20 lets the opening
    // step run on the test clock; openingShowsPageZero shows that nothing appears at 19.
    explicit Opened(int language) {
        t.state().InterfaceLanguage = int16_t(language);
        help.open();
        t.clock.advance(20);
    }
    // Page 0 has no menu item: it is reached with Back from page 1.
    void goToPage(int page) {
        // Always goes to page 1 first, so Back always lands on page 0 whatever page was showing.
        // For page 1 the same item is triggered twice, which leaves it on page 1.
        help.menuItem(1)->trigger();
        if (page == 0) {
            QTest::mouseClick(help.backButton(), Qt::LeftButton);
        } else {
            help.menuItem(page)->trigger();
        }
    }
};

// Every paragraph ends with two line feeds, so the split leaves an empty last part, which is
// dropped: "A\n\nB\n\n" gives "A", "B" and "", and the result has two parts. An empty text gives
// an empty list.
QStringList paragraphsOf(const QString& text) {
    QStringList parts = text.split(QStringLiteral("\n\n"));
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    return parts;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and before each data row, so every test starts
    // from cleared test settings.
    void init() { clearTestSettings(); }

    // All expectations are written in twips and converted by the twips helpers, so they hold
    // whatever pixel scale those helpers use.
    void layout() {
        TestProgram t;
        HelpWindow help;
        QCOMPARE(help.objectName(), QStringLiteral("Help"));
        QVERIFY(help.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(help.size(), twips::size(7095, 5505));
        QCOMPARE(help.palette().color(QPalette::Window), QColor(Qt::white));
        const QSize screen = twips::screenSize();
        // The window is centred in twips, with integer division. For a screen 19200 twips wide, x
        // = (19200 - 7095) / 2 = 6052.
        QCOMPARE(help.pos(), twips::point((screen.width() - 7095) / 2, (screen.height() - 5505) / 2));

        QCOMPARE(help.helpTitle()->geometry(), twips::rect(120, 120, 6015, 375));
        QCOMPARE(help.helpTitle()->font().family(), QStringLiteral("Verdana"));
        QVERIFY(help.helpTitle()->font().bold());
        QCOMPARE(help.helpTitle()->font().pixelSize(), 15);
        QCOMPARE(help.helpText()->geometry(), twips::rect(120, 540, 6495, 3855));
        QVERIFY(help.helpText()->wordWrap());
        QVERIFY(!help.helpText()->font().bold());
        QCOMPARE(help.polish()->geometry(), twips::rect(120, 480, 6495, 3855));
        QCOMPARE(help.polishLanguage()->geometry(), twips::rect(90, 90, 855, 345));
        QCOMPARE(help.languageBox()->geometry(), twips::rect(600, 1800, 5535, 1455));
        // The label positions are listed because they are not evenly spaced, while the flags step
        // 1080 twips from 240. Flag 2 sits at 240 + 2160 = 2400.
        const int labelLeft[5] = {180, 1200, 2340, 3390, 4530};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(help.languageBox()->flag(i)->geometry(), twips::rect(240 + 1080 * i, 240, 615, 465));
            QCOMPARE(help.languageBox()->label(i)->x(), twips::toPx(labelLeft[i]));
        }
        QCOMPARE(help.hyperLabel()->geometry(), twips::rect(120, 3600, 4695, 375));
        QVERIFY(help.hyperLabel()->font().underline());
        QCOMPARE(help.hyperLabel()->textColor(), QColor(0, 0, 255));
        QCOMPARE(help.hyperLabel()->cursor().shape(), Qt::PointingHandCursor);
        // Each button is paired with its caption so one loop checks text, geometry and face
        // colour. All three share the top 4440 and the size 1215 by 495.
        const std::pair<Button*, const char*> buttons[] = {
            {help.backButton(), "Back"}, {help.nextButton(), "Next"}, {help.closeButton(), "Close"}};
        const int buttonLeft[3] = {480, 2760, 5040};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i].first->text(), QLatin1String(buttons[i].second));
            QCOMPARE(buttons[i].first->geometry(), twips::rect(buttonLeft[i], 4440, 1215, 495));
            QCOMPARE(buttons[i].first->palette().color(QPalette::Button), QColor(192, 192, 192));
        }
        QCOMPARE(help.nextPolish()->geometry(), twips::rect(5280, 3720, 810, 255));
        // All five optional parts start hidden; later tests show that each page shows only the
        // parts it needs.
        for (QWidget* hidden : std::initializer_list<QWidget*>{help.polish(), help.polishLanguage(), help.languageBox(),
                                                               help.hyperLabel(), help.nextPolish()}) {
            QVERIFY(hidden->isHidden());
        }
        // Front to back: NextPolish, PolishLanguage, LanguageBox, Polish; the link and the flags
        // lie over the page text.
        const QObjectList order = help.helpText()->parentWidget()->children();
        auto depth = [&](QWidget* w) { return order.indexOf(w); };
        QVERIFY(depth(help.nextPolish()) > depth(help.polishLanguage()));
        QVERIFY(depth(help.polishLanguage()) > depth(help.languageBox()));
        QVERIFY(depth(help.languageBox()) > depth(help.polish()));
        QVERIFY(depth(help.polish()) > depth(help.helpText()));
        QVERIFY(depth(help.hyperLabel()) > depth(help.helpText()));
        // The content sits under the menu bar.
        QVERIFY(help.helpText()->parentWidget()->y() >= help.menuBar()->height());
    }

    // Only one menu, "Topics", exists. Its items, read in order, follow the page numbers 1 to 8,
    // with two separators.
    void topicsMenu() {
        TestProgram t;
        HelpWindow help;
        const QList<QAction*> menus = help.menuBar()->actions();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text(), QStringLiteral("Topics"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("mnuMenu"));
        QStringList items;
        for (QAction* a : menus[0]->menu()->actions()) {
            // Separators are written as "-" so that the list records where they sit without
            // depending on their text.
            items << a->objectName() + '=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(items, (QStringList{"mnuWords=Mots", "mnuSentences=Phrases", "mnuQuiz=Quiz", "mnuWriting=Ecrire",
                                     "mnuTest=Test", "mnuBar1=-", "mnuPrint=&Printing a Report",
                                     "mnuLanguage=&Language", "mnuBar2=-", "mnuAbout=About Parlavista"}));
    }

    // Language 0 is set so the chooser is skipped. The test then checks the 20 ms opening delay on
    // both sides.
    void openingShowsPageZero() {
        TestProgram t;
        t.state().InterfaceLanguage = 0;
        HelpWindow help;
        help.open();
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowModality(), Qt::ApplicationModal);
        QVERIFY(help.helpTitle()->text().isEmpty());
        t.clock.advance(19);
        QVERIFY(help.helpTitle()->text().isEmpty());
        t.clock.advance(1);
        QCOMPARE(help.helpPage(), 0);
        QCOMPARE(help.helpTitle()->text(), QStringLiteral("Parlavista"));
        QVERIFY(help.helpText()->text().startsWith("This program will help you"));
        QVERIFY(!help.backButton()->isEnabled());
        QVERIFY(help.nextButton()->isEnabled());
        QCOMPARE(help.focusWidget(), help.nextButton());
        // Opening Help directly leaves DialogChoice at 0.
        QCOMPARE(int(t.state().DialogChoice), 0);
    }

    void openingTwiceStartsAtPageZeroEachTime() {
        Opened o(0);
        // Five clicks on Next reach page 5, so the reopen below must reset the page, not resume
        // where it was.
        for (int i = 0; i < 5; ++i) QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);
        QTest::mouseClick(o.help.closeButton(), Qt::LeftButton);
        QVERIFY(!o.help.isVisible());
        // Closing clears the title and text, so a reopened window shows nothing stale during its
        // 20 ms wait.
        QVERIFY(o.help.helpTitle()->text().isEmpty());
        QVERIFY(o.help.helpText()->text().isEmpty());
        o.help.open();
        o.t.clock.advance(20);
        QCOMPARE(o.help.helpPage(), 0);
        QCOMPARE(o.help.helpTitle()->text(), QStringLiteral("Parlavista"));
    }

    // No language is set here, so InterfaceLanguage keeps -1 (as the checks below show), and the
    // opening step shows the LingoSelector instead of a page.
    void withoutALanguageTheChooserComesFirst() {
        TestProgram t;
        HelpWindow help;
        help.open();
        t.clock.advance(20);
        LingoSelector* chooser = help.lingoSelector();
        QVERIFY(chooser->isVisible());
        QTest::mouseClick(chooser->cancelButton(), Qt::LeftButton);
        // Cancelled: Help closes again and the language stays unchosen.
        QVERIFY(!help.isVisible());
        QCOMPARE(int(t.state().InterfaceLanguage), -1);

        // The chooser belongs to the window, so the same pointer is used again after the reopen.
        help.open();
        t.clock.advance(20);
        QVERIFY(chooser->isVisible());
        // Label 2 is German. Choosing it stores the language both in the state and as the
        // remembered setting, then Help goes on to page 0 in German.
        QTest::mouseClick(chooser->languageBox()->label(2), Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
        QVERIFY(help.isVisible());
        QCOMPARE(int(t.state().InterfaceLanguage), 2);
        QCOMPARE(language::readRemembered(), 2);
        QCOMPARE(help.helpPage(), 0);
        QVERIFY(help.helpText()->text().startsWith(QStringLiteral("Dieses Programm")));
        QCOMPARE(help.closeButton()->toolTip(), QStringLiteral(" Schließen "));
    }

    // One row closes Help with its Close button. The other calls close() directly, as the window
    // system would.
    void closedBeforeItsOpeningStepNothingFollows_data() {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("Close") << true;
        QTest::newRow("the window system") << false;
    }
    void closedBeforeItsOpeningStepNothingFollows() {
        // Help closed within the 20 ms before its opening step asks for no language and shows
        // no page: the pupil is back on the index with no dialog up.
        QFETCH(bool, byCloseButton);
        TestProgram t;
        HelpWindow help;
        help.open();
        // 10 ms falls inside the 20 ms delay. The next advance of 20 passes the moment the opening
        // step would have run.
        t.clock.advance(10);
        if (byCloseButton) {
            QTest::mouseClick(help.closeButton(), Qt::LeftButton);
        } else {
            help.close();
        }
        QVERIFY(!help.isVisible());
        t.clock.advance(20);
        QVERIFY(!help.lingoSelector()->isVisible());
        QVERIFY(!help.isVisible());
        QCOMPARE(int(t.state().InterfaceLanguage), -1);
    }

    void nextAndBackWalkThroughThePages() {
        Opened o(0);
        // English titles indexed by page number, checked on the way forward and again on the way
        // back.
        const char* titles[9] = {"Parlavista",       "Mots (Words)", "Phrases (Sentences)", "Quiz",
                                 "Ecrire (Writing)", "Test",         "Printing a Report",   "Language",
                                 "About Parlavista"};
        for (int page = 0; page < 9; ++page) {
            QCOMPARE(o.help.helpPage(), page);
            QCOMPARE(o.help.helpTitle()->text(), QLatin1String(titles[page]));
            // Back is disabled only on page 0 and Next only on page 8. The language box shows only
            // on page 7 and the link only on page 8.
            QCOMPARE(o.help.backButton()->isEnabled(), page > 0);
            QCOMPARE(o.help.nextButton()->isEnabled(), page < 8);
            QCOMPARE(!o.help.languageBox()->isHidden(), page == 7);
            QCOMPARE(!o.help.hyperLabel()->isHidden(), page == 8);
            if (page < 8) QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);
        }
        QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);  // disabled on the last page
        QCOMPARE(o.help.helpPage(), 8);
        for (int page = 7; page >= 0; --page) {
            QTest::mouseClick(o.help.backButton(), Qt::LeftButton);
            QCOMPARE(o.help.helpPage(), page);
            QCOMPARE(o.help.helpTitle()->text(), QLatin1String(titles[page]));
        }
        QVERIFY(!o.help.backButton()->isEnabled());
    }

    void menuJumps_data() {
        QTest::addColumn<int>("page");
        // Entry 0 is null because page 0 has no menu item. Rows run from 1 to 8 and are named
        // after the menu item's object name.
        const char* names[9] = {nullptr,   "mnuWords", "mnuSentences", "mnuQuiz", "mnuWriting",
                                "mnuTest", "mnuPrint", "mnuLanguage",  "mnuAbout"};
        for (int page = 1; page < 9; ++page) QTest::newRow(names[page]) << page;
    }
    void menuJumps() {
        QFETCH(int, page);
        // Language 3 is Spanish. The two Next clicks move it to page 2 first, so each jump starts
        // from a page other than the start page. For the page 1 row, Back then leads to page 0.
        Opened o(3);
        QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);
        QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);
        o.help.menuItem(page)->trigger();
        QCOMPARE(o.help.helpPage(), page);
        // The expected title comes from help::pageTitle for the same page and language, so this
        // row tests the menu jump, not the wording.
        QCOMPARE(o.help.helpTitle()->text(), help::pageTitle(page, 3));
        QCOMPARE(o.help.nextButton()->isEnabled(), page < 8);
        // Back and Next go on from the page jumped to.
        QTest::mouseClick(o.help.backButton(), Qt::LeftButton);
        QCOMPARE(o.help.helpPage(), page - 1);
    }

    void pageTitlesInEveryLanguage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        // The table is indexed [page][language code]. The Polish Language title is empty because
        // on Polish pages that title is a picture; see polishPagesArePictures.
        const char16_t* titles[9][5] = {
            {u"Parlavista", u"Parlavista", u"Parlavista", u"Parlavista", u"Parlavista"},
            {u"Mots (Words)", u"Mots", u"Mots (Wörter)", u"Mots (Palabras)", u"Mots (Wyrazy)"},
            {u"Phrases (Sentences)", u"Phrases", u"Phrases (Sätze)", u"Phrases (Frases)", u"Phrases (Zdania)"},
            {u"Quiz", u"Quiz", u"Quiz", u"Quiz (Trivia)", u"Quiz"},
            {u"Ecrire (Writing)", u"Ecrire", u"Ecrire (Schreiben)", u"Ecrire (Escritura)", u"Writing (Pisanie)"},
            {u"Test", u"Test", u"Test", u"Test", u"Test"},
            {u"Printing a Report", u"Imprimer un bulletin de progrès", u"Einen Bericht drucken",
             u"Imprimiendo un informe", u"Printing a Report (Drukuj raport)"},
            {u"Language", u"Langue", u"Sprache", u"Idioma", u""},
            {u"About Parlavista", u"About Parlavista", u"About Parlavista", u"About Parlavista", u"About Parlavista"},
        };
        for (int page = 0; page < 9; ++page) {
            for (int code = 0; code < 5; ++code) {
                QTest::addRow("page %d %s", page, LanguageNames[code])
                    << page << code << QString::fromUtf16(titles[page][code]);
            }
        }
    }
    void pageTitlesInEveryLanguage() {
        QFETCH(int, page);
        QFETCH(int, language);
        QFETCH(QString, title);
        // Each row builds a fresh program and window, so no language or page is left over from an
        // earlier row.
        Opened o(language);
        o.goToPage(page);
        QCOMPARE(o.help.helpTitle()->text(), title);
    }

    // Each row gives a page, a language, the expected number of paragraphs, the index of one
    // paragraph, and that paragraph's exact text, spaces and quotes included.
    void pageTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("English introduction")
            << 0 << 0 << 4 << 3 << "Mots (words) : Phrases (sentences) : Quiz (quiz) : Ecrire (writing) : Test (test)";
        QTest::newRow("French introduction runs on after the colon")
            << 0 << 1 << 3 << 2
            << "Quand tu auras choisi un thème sur la page de menu, tu auras le choix de cinq activités: Mots, "
               "Phrases, "
               "Quiz, Ecrire, Test";
        QTest::newRow("Spanish introduction keeps its double space")
            << 0 << 3 << 4 << 1
            << "Usted mismo podrá evaluar su comprensión y escritura y podrá  imprimir un informe con su progreso.";
        QTest::newRow("French words") << 1 << 1 << 4 << 3
                                      << "Répète l'opération jusqu'à ce que tu crois connaître tous les mots.";
        QTest::newRow("German sentences")
            << 2 << 2 << 3 << 2 << "Du kannst die Stimme so oft hören wie du willst, und den Satz selbst wiederholen.";
        QTest::newRow("English quiz quotes")
            << 3 << 0 << 4 << 1
            << "They are asked to \"Trouve .....\" (find) and must click on the correct object. Three attempts are "
               "allowed before the correct item is indicated and the next question asked.";
        QTest::newRow("Spanish quiz spaces")
            << 3 << 3 << 4 << 1
            << "Deberá responder a preguntas como \"Trouve ...\" (Encuentre el...)   y  "
               "presionar sobre el objeto correcto.";
        QTest::newRow("German writing doubled quote")
            << 4 << 2 << 4 << 1
            << "Hier wirst du auf einen Gegenstand oder eine Person im Bild aufmerksam gemacht und gefragt: "
               "\"\"Qu'est-ce que c'est?\". (Was ist das?). Um die Frage richtig zu beantworten, musst du das Wort "
               "ohne "
               "Fehler eintippen.";
        QTest::newRow("Spanish writing") << 4 << 3 << 4 << 0 << "Este e el último desafío.";
        // The French and Polish rows for page 5 expect English sentences: the Test page shows
        // English text in those languages.
        QTest::newRow("Test page in French is English")
            << 5 << 1 << 4 << 0 << "This is the final proof that the student has mastered the topic.";
        QTest::newRow("Test page in Polish is English")
            << 5 << 4 << 4 << 3 << "The Test can be retaken as often as necessary until perfection is achieved.";
        QTest::newRow("German printing")
            << 6 << 2 << 3 << 2
            << "Um dies zu machen, klicke einfach auf \"Print Report\" auf der Menüseite, und gib "
               "deinen Namen ein.";
        QTest::newRow("Spanish language")
            << 7 << 3 << 1 << 0
            << "Para ver estas notas en otro idioma y para obtener una traducción cuando señale "
               "un botón de opciones, eliga una de las suguientes opciones:";
    }
    void pageTexts() {
        QFETCH(int, page);
        QFETCH(int, language);
        QFETCH(int, paragraphs);
        QFETCH(int, which);
        QFETCH(QString, paragraph);
        Opened o(language);
        o.goToPage(page);
        const QString text = o.help.helpText()->text();
        // Every paragraph is followed by two line feeds.
        QVERIFY(text.endsWith(QStringLiteral("\n\n")));
        const QStringList parts = paragraphsOf(text);
        QCOMPARE(parts.size(), paragraphs);
        QCOMPARE(parts[which], paragraph);
        // The Polish picture stays hidden for every language shown in these rows.
        QVERIFY(o.help.polish()->isHidden());
    }

    // The About page is read line by line, split on single line feeds. It has a fixed shape: the
    // version, a blank line, a credit, a blank line, three text lines, three blank lines, and a
    // closing line at index 10.
    void aboutPageInEveryLanguage() {
        for (int code = 0; code < 5; ++code) {
            Opened o(code);
            o.help.menuItem(8)->trigger();
            const QStringList lines = o.help.helpText()->text().split('\n');
            QCOMPARE(lines[0], QStringLiteral("Version 3.1"));
            QVERIFY(lines[1].isEmpty());
            QVERIFY(!lines[2].isEmpty());  // the recordings' credit
            QVERIFY(lines[3].isEmpty());
            QVERIFY(!lines[4].isEmpty() && !lines[5].isEmpty() && !lines[6].isEmpty());
            QVERIFY(lines[7].isEmpty() && lines[8].isEmpty() && lines[9].isEmpty());
            QVERIFY(lines[10].contains("Parlavista"));
            QVERIFY(lines[4].contains("Parlavista"));
            // The splash calls it free software: the About page names the licences.
            QVERIFY(lines[5].contains("GNU GPL, version 3 or later"));
            QVERIFY(lines[6].contains("CC BY-SA 4.0"));
            QVERIFY(!o.help.hyperLabel()->isHidden());
            QVERIFY(o.help.polish()->isHidden());
        }
    }

    void polishPagesArePictures() {
        TestProgram t;
        for (int n = 1; n <= 7; ++n)
            t.writeFile(QStringLiteral("Pictures/Polish%1.gif").arg(n), TestProgram::png(300 + n, 200));
        // The hint picture is written so that the Language page's title picture can load; it is
        // checked at the end.
        t.writeFile("Pictures/Hints/PolishLanguage.gif", TestProgram::png(50, 20));
        t.state().InterfaceLanguage = 4;
        HelpWindow help;
        help.open();
        t.clock.advance(20);
        // Maps page to picture number, with 0 meaning no picture. Page 6 shows Polish6, width 306,
        // and page 7 shows Polish7. Pages 5 and 8 are Test and About.
        const int picture[9] = {1, 2, 3, 4, 5, 0, 6, 7, 0};
        for (int page = 0; page < 9; ++page) {
            if (page > 0) QTest::mouseClick(help.nextButton(), Qt::LeftButton);
            QCOMPARE(help.helpPage(), page);
            if (picture[page]) {
                QVERIFY(!help.polish()->isHidden());
                QCOMPARE(help.polish()->pictureSize().width(), 300 + picture[page]);
                QVERIFY(help.helpText()->text().isEmpty());
                QCOMPARE(help.helpTitle()->text(), help::pageTitle(page, 4));
            } else {
                // The Test and About pages: their English text, no picture.
                QVERIFY(help.polish()->isHidden());
                // Without a picture, the Test and About pages fall back to language 0's text and
                // title.
                QCOMPARE(help.helpText()->text(), help::pageText(page, 0));
                QCOMPARE(help.helpTitle()->text(), help::pageTitle(page, 0));
            }
            QCOMPARE(!help.polishLanguage()->isHidden(), page == 7);
            QCOMPARE(!help.languageBox()->isHidden(), page == 7);
        }
        // Back from page 8 returns to the Language page, whose title is drawn by the
        // PolishLanguage picture instead of the title label.
        QTest::mouseClick(help.backButton(), Qt::LeftButton);
        QVERIFY(help.helpTitle()->text().isEmpty());  // the Language title is the picture
        QVERIFY(help.polishLanguage()->hasPicture());
    }

    // No picture files are written here. The Polish picture label is still shown but holds no
    // picture, and the text stays empty.
    void aMissingPolishPictureLeavesThePageEmpty() {
        Opened o(4);
        QVERIFY(!o.help.polish()->isHidden());
        QVERIFY(!o.help.polish()->hasPicture());
        QVERIFY(o.help.helpText()->text().isEmpty());
        // A page without its picture still lets Next and Close work as usual.
        QTest::mouseClick(o.help.nextButton(), Qt::LeftButton);
        QCOMPARE(o.help.helpPage(), 1);
        QTest::mouseClick(o.help.closeButton(), Qt::LeftButton);
        QVERIFY(!o.help.isVisible());
    }

    void choosingOnTheLanguagePageRedrawsIt() {
        TestProgram t;
        // An IndexPage is built so the test can see that choosing a language in Help also changes
        // the index buttons' tooltips. ApplyLanguageTable(0) sets English first.
        IndexPage index;
        t.state().InterfaceLanguage = 0;
        ApplyLanguageTable(0);
        HelpWindow help;
        help.open();
        t.clock.advance(20);
        help.menuItem(7)->trigger();
        QCOMPARE(help.helpTitle()->text(), QStringLiteral("Language"));
        // Flag 2 is German. The choice stays on page 7 and redraws it in the new language, saves
        // the language as remembered, and changes the tooltips in both windows.
        QTest::mouseClick(help.languageBox()->flag(2), Qt::LeftButton);
        QCOMPARE(help.helpPage(), 7);
        QCOMPARE(help.helpTitle()->text(), QStringLiteral("Sprache"));
        QVERIFY(help.helpText()->text().startsWith(QStringLiteral("Um diesen Text")));
        QVERIFY(!help.languageBox()->isHidden());
        QCOMPARE(int(t.state().InterfaceLanguage), 2);
        QCOMPARE(language::readRemembered(), 2);
        QCOMPARE(index.button(0)->toolTip(), QStringLiteral(" Musik an/aus "));
        QCOMPARE(help.backButton()->toolTip(), QStringLiteral(" Zurück "));
        // The cursor is back to the arrow after the redraw, and Help stays open.
        QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(help.isVisible());

        // The language names work as the flags; Polish shows the page's pictures.
        QTest::mouseClick(help.languageBox()->label(4), Qt::LeftButton);
        QCOMPARE(int(t.state().InterfaceLanguage), 4);
        QVERIFY(help.helpTitle()->text().isEmpty());
        QVERIFY(!help.polishLanguage()->isHidden());
        QVERIFY(!help.polish()->isHidden());
        QCOMPARE(index.button(3)->toolTip(), QStringLiteral(" Koniec "));
        // In Polish, Next has no tooltip.
        QVERIFY(help.nextButton()->toolTip().isEmpty());
    }

    void theLinkOpensTheGuide() {
        Opened o(1);
        UrlCatcher catcher;
        // Routes every file: URL that QDesktopServices would open to catcher.open, so nothing is
        // launched and each address is recorded.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        o.help.menuItem(8)->trigger();
        QCOMPARE(o.help.hyperLabel()->text(), help::guideCaption());
        // The click at once turns the link to the visited colour and sets the wait cursor. The
        // address is only handed on after 20 ms of the test clock, so the list is still empty
        // here.
        QTest::mouseClick(o.help.hyperLabel(), Qt::LeftButton);
        QCOMPARE(o.help.hyperLabel()->textColor(), QColor(128, 128, 0));
        QCOMPARE(o.help.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(o.help.hyperLabel()->cursor().shape(), Qt::WaitCursor);
        QVERIFY(catcher.urls.isEmpty());
        o.t.clock.advance(20);
        // The guide's address is guide.html in the program's folder, given as a local file URL.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(o.t.folder() + "guide.html")});
        QCOMPARE(o.help.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(o.help.hyperLabel()->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(o.help.isVisible());
        // A pipe in the guide's place is not handed to the browser, which would wait on it.
        QVERIFY(::mkfifo(QFile::encodeName(o.t.folder() + "pipe").constData(), 0600) == 0);
        QVERIFY(QFile::link(o.t.folder() + "pipe", o.t.folder() + "guide.html"));
        QTest::mouseClick(o.help.hyperLabel(), Qt::LeftButton);
        o.t.clock.advance(20);
        QCOMPARE(catcher.urls.size(), 1);
        // The visited colour stays for the rest of the run.
        QTest::mouseClick(o.help.closeButton(), Qt::LeftButton);
        QVERIFY(o.help.hyperLabel()->isHidden());
        o.help.open();
        o.t.clock.advance(20);
        o.help.menuItem(8)->trigger();
        QCOMPARE(o.help.hyperLabel()->textColor(), QColor(128, 128, 0));
        // Removing the handler keeps later tests from having file URLs caught by a catcher that no
        // longer exists.
        QDesktopServices::unsetUrlHandler("file");
    }

    void keys() {
        Opened o(0);
        // The window opens with the focus on "Next": Enter turns the page.
        keyboard::settle();
        QCOMPARE(o.help.focusWidget(), o.help.nextButton());
        keyboard::press(&o.help, Qt::Key_Return);
        QCOMPARE(o.help.helpPage(), 1);
        // Tab reads the page: the flags of the Language page, then Back, Next and Close.
        o.help.menuItem(help::LanguagePage)->trigger();
        // Focus starts on the first flag. tabStops then lists the object names of widgets in Tab
        // order: the five language flags, then Back, Next and Close.
        o.help.languageBox()->flag(0)->setFocus();
        QCOMPARE(keyboard::tabStops(&o.help), (QStringList{"ComEnglish", "ComFrench", "ComGerman", "ComSpanish",
                                                           "ComPolish", "ComBack", "ComNext", "ComClose"}));
        // Escape closes the window, as the window system's close does.
        keyboard::press(&o.help, Qt::Key_Escape);
        QVERIFY(!o.help.isVisible());
    }

    void escapeOnTheChooserClosesHelpToo() {
        TestProgram t;
        HelpWindow help;
        help.open();
        t.clock.advance(20);
        QVERIFY(help.lingoSelector()->isVisible());
        // The key goes to the chooser, not to Help. Cancelling the chooser also closes Help and
        // leaves the language at -1.
        keyboard::press(help.lingoSelector(), Qt::Key_Escape);
        // Cancelled: no language, and the pupil is back on the index.
        QVERIFY(!help.lingoSelector()->isVisible());
        QVERIFY(!help.isVisible());
        QCOMPARE(int(t.state().InterfaceLanguage), -1);
    }

    void theGuideShipsBesideTheProgram() {
        // PARLAVISTA_PROGRAM_DIR is set at build time. The guide is read from there, not from the
        // test folder, so this checks the file that ships.
        QFile guide(QStringLiteral(PARLAVISTA_PROGRAM_DIR) + "/" + help::guideFileName());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
        const QString html = QString::fromUtf8(guide.readAll());
        for (const char* part : {"<h2 id=\"modes\">", "<b>Mots</b>", "<b>Phrases</b>", "<b>Quiz</b>", "<b>Ecrire</b>",
                                 "<b>Test</b>", "<h2 id=\"record\">", "<b>Bulletin</b>", "<h2 id=\"content\">",
                                 "<code>Pictures/</code>", "<code>Sounds/</code>", "same name",
                                 // the licences and the attributions the CC BY icons require
                                 "<h2 id=\"licence\">", "GNU General Public License, version 3",
                                 "Attribution-ShareAlike 4.0", "Twemoji", "game-icons.net",
                                 // where a teacher's and a school's own files go, and the check
                                 "<code>~/.local/share/parlavista/</code>", "<code>/usr/local/share/parlavista/</code>",
                                 "<code>parlavista --check-content</code>", "MP3"}) {
            // QVERIFY2 reports the missing fragment itself, so a failure names the part of the
            // guide that is absent.
            QVERIFY2(html.contains(QLatin1String(part)), part);
        }
    }
};

PARLAVISTA_TEST(HelpTest)
#include "HelpTest.moc"
