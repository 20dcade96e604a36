// SPDX-License-Identifier: GPL-3.0-or-later
// A topic page for keyboard and screen-reader users: the Sentences dialog's keys, and the
// pictures of a page named (or described) by what the content pack's manifest says they show.
#include <QAccessible>
#include <QTest>

#include "app/Controls.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/Vocabulary.h"
#include "support/Keyboard.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/TopicPage.h"

namespace id = content::topic_id;
using fixture::box;

namespace {

// A house page with an arrow and the three overlay pictures of its sentences, each picture a
// small PNG file.
layout::PageLayout houseLayout(TestProgram& t) {
    layout::PageLayout l;
    l.hotspots[6] = {box(3000, 3000, 1500, 1200), {}};
    l.arrows[0] = {box(300, 300, 450, 450), QStringLiteral("House\\Arrow0.png")};
    for (const char* name : {"Picture2", "Picture3", "Picture4"}) {
        l.overlays[name] = {box(600, 600, 900, 900), QStringLiteral("House\\%1.png").arg(QLatin1String(name))};
        t.writeFile(QStringLiteral("Pictures/House/%1.png").arg(QLatin1String(name)), TestProgram::png(60, 60));
    }
    t.writeFile(QStringLiteral("Pictures/House/Arrow0.png"), TestProgram::png(30, 30));
    return l;
}

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

}  // namespace

class PageAccessTest : public QObject {
    Q_OBJECT

    struct Page {
        TestProgram t;
        TopicPage* page = nullptr;
        explicit Page(int topicId) {
            fixture::writeLayout(t, topicId, {});
            page = fixture::openInWordsMode(t, topicId);
        }
        SentencesDialog* dialog() const { return page->sentencesDialog(); }
        void untilDialog() {
            const content::TopicRecord& r = content::topic(page->topicId());
            t.clock.advance(20 + r.soundDelayMs + r.dialogDelayMs);
        }
    };

private slots:
    void init() { clearTestSettings(); }

    void sentencesDialogKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("sentence");  // SentenceIndex afterwards
        QTest::addColumn<int>("pageMode");
        QTest::newRow("Enter is Suivant") << QStringList{"Enter"} << 1 << 2;
        QTest::newRow("Tab to Finir, Enter") << QStringList{"Tab", "Enter"} << 0 << 0;
        QTest::newRow("Tab twice to Répéter, Enter") << QStringList{"Tab", "Tab", "Enter"} << 0 << 2;
        QTest::newRow("Escape is Finir") << QStringList{"Escape"} << 0 << 0;
    }
    void sentencesDialogKeys() {
        QFETCH(QStringList, keys);
        QFETCH(int, sentence);
        QFETCH(int, pageMode);
        Page p(id::Jobs1);
        QTest::mouseClick(p.page->button(2), Qt::LeftButton);
        p.untilDialog();
        QVERIFY(p.dialog()->isVisible());
        keyboard::settle();
        QCOMPARE(p.dialog()->focusWidget(), p.dialog()->command1());
        for (const QString& key : keys) {
            keyboard::press(p.dialog(), key == "Enter" ? Qt::Key_Return : key == "Tab" ? Qt::Key_Tab : Qt::Key_Escape);
        }
        QVERIFY(!p.dialog()->isVisible());
        QCOMPARE(int(p.page->sentences().SentenceIndex), sentence);
        QCOMPARE(int(p.page->PageMode), pageMode);
        // Whichever way it closed, the Menu button is back and Suivant is ready for the next run.
        QVERIFY(p.page->button(0)->isEnabled());
        QVERIFY(p.dialog()->command1()->isEnabled());
    }

    void sentencesDialogTabOrderReadsTheTopRowFirst() {
        Page p(id::Jobs1);
        QTest::mouseClick(p.page->button(2), Qt::LeftButton);
        p.untilDialog();
        QCOMPARE(keyboard::tabStops(p.dialog()), (QStringList{"Command1", "Command3", "Command2"}));
    }

    void picturesAreNamedByTheManifest() {
        TestProgram t;
        const layout::PageLayout l = houseLayout(t);
        fixture::writeLayout(t, id::House, l);
        fixture::writePagePicture(t, id::House);
        // Names as the program writes them, in any case; one picture the manifest does not list.
        t.writeFile(QStringLiteral("Pictures/manifest.tsv"),
                    (QStringLiteral("file\tshows\n"
                                    "house\\picture2.PNG\tthe path to the front door\r\n"
                                    "House\\Picture3.png\tthe drive to the garage\n"
                                    "House\\Arrow0.png\tred highlight arrow pointing down\n") +
                     content::pagePictureName(id::House) +
                     QStringLiteral("\tpage picture of \"La maison et le jardin\": le ciel, la mer\n"))
                        .toUtf8());
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        // A picture shown only now and then is named when it is shown.
        QCOMPARE(accessibleName(page->overlay("Picture2")), QString());
        for (const char* name : {"Picture2", "Picture3", "Picture4"}) page->overlay(name)->show();
        page->arrow(0)->show();
        QCOMPARE(accessibleName(page->overlay("Picture2")), QStringLiteral("the path to the front door"));
        QCOMPARE(accessibleName(page->overlay("Picture3")), QStringLiteral("the drive to the garage"));
        QCOMPARE(accessibleName(page->overlay("Picture4")), QString());
        QCOMPARE(accessibleName(page->arrow(0)), QStringLiteral("red highlight arrow pointing down"));
        // The page picture keeps its topic's title as its name; what it shows is its description.
        QCOMPARE(accessibleName(page->picture1()), QStringLiteral("La maison et le jardin"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page->picture1())->text(QAccessible::Description),
                 QString::fromUtf8("page picture of \"La maison et le jardin\": le ciel, la mer"));
        // Hotspots stay named by their French word.
        QCOMPARE(accessibleName(page->clickFrame(6)), content::word(id::House, 6)->trimmed());
    }

    void withoutAManifestPicturesHaveNoNameAndThePageWorks() {
        TestProgram t;
        const layout::PageLayout l = houseLayout(t);
        fixture::writeLayout(t, id::House, l);
        fixture::writePagePicture(t, id::House);
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        QVERIFY(page->isVisible());
        QVERIFY(page->overlay("Picture2")->hasPicture());
        QCOMPARE(accessibleName(page->overlay("Picture2")), QString());
        QCOMPARE(accessibleName(page->arrow(0)), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(page->picture1())->text(QAccessible::Description), QString());
        QCOMPARE(accessibleName(page->picture1()), QStringLiteral("La maison et le jardin"));
    }

    void aPictureThatDoesNotLoadIsNotNamed() {
        // The manifest says what the file shows; an unreadable file shows nothing.
        TestProgram t;
        layout::PageLayout l;
        l.arrows[0] = {box(300, 300, 450, 450), QStringLiteral("House\\Arrow0.png")};
        t.writeFile(QStringLiteral("Pictures/House/Arrow0.png"), "not a picture");
        t.writeFile(QStringLiteral("Pictures/manifest.tsv"), "House\\Arrow0.png\tred arrow\n");
        fixture::writeLayout(t, id::House, l);
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        page->arrow(0)->show();
        QVERIFY(!page->arrow(0)->hasPicture());
        QCOMPARE(accessibleName(page->arrow(0)), QString());
    }
};

PARLAVISTA_TEST(PageAccessTest)
#include "PageAccessTest.moc"
