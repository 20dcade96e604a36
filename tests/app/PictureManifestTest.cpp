// SPDX-License-Identifier: GPL-3.0-or-later
// What the content pictures show, read from the content pack's Pictures/manifest.tsv: names found
// as the program writes them, the heading and odd lines skipped, and nothing at all (no failure)
// without a readable manifest.
#include <QTest>

#include "app/PictureManifest.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

class PictureManifestTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void describe_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shows");
        // The lookup ignores case and treats a forward slash like the backslash written in the
        // manifest, so the first two rows find the same line.
        QTest::newRow("as listed") << "House\\Picture2.gif"
                                   << "the path to the front door";
        QTest::newRow("another case, forward slash") << "house/PICTURE2.GIF"
                                                     << "the path to the front door";
        // The Splash line ends in CR LF. The expected text has no trailing carriage return, so the
        // reader must strip it.
        QTest::newRow("a line ending in CR LF") << "Splash.jpg"
                                                << "splash: the French flag";
        QTest::newRow("UTF-8 text") << "Hints\\PolishName.gif" << QString::fromUtf8("Polish hint: Jak masz na imię?");
        QTest::newRow("not listed") << "House\\Picture9.gif"
                                    << "";
        // The heading line "file\tshows" is skipped, so asking for "file" finds nothing.
        QTest::newRow("the heading is no file") << "file"
                                                << "";
        QTest::newRow("a line without a tab") << "Broken.gif"
                                              << "";
        // Empty.gif is listed with only a space after its tab, which counts as no description.
        QTest::newRow("a file listed with nothing it shows") << "Empty.gif"
                                                             << "";
        QTest::newRow("no name") << ""
                                 << "";
    }
    void describe() {
        QFETCH(QString, name);
        QFETCH(QString, shows);
        TestProgram t;
        // The manifest holds every case the rows probe: a heading, an LF line, a CR LF line, a
        // blank line, a line with a space where the tab should be, a blank description, and a
        // final UTF-8 line with no newline.
        t.writeFile("Pictures/manifest.tsv", QString::fromUtf8("file\tshows\n"
                                                               "House\\Picture2.gif\tthe path to the front door\n"
                                                               "Splash.jpg\tsplash: the French flag\r\n"
                                                               "\n"
                                                               "Broken.gif the tab is missing\n"
                                                               "Empty.gif\t \n"
                                                               "Hints\\PolishName.gif\tPolish hint: Jak masz na imię?")
                                                 .toUtf8());
        QCOMPARE(t.program().pictureManifest.describe(name), shows);
    }

    void withoutAManifestNothingIsDescribed_data() {
        QTest::addColumn<bool>("makeFolders");
        QTest::addColumn<QByteArray>("manifest");  // written when not empty
        QTest::newRow("no Pictures folder") << false << QByteArray();
        QTest::newRow("no manifest") << true << QByteArray();
        // These six bytes hold a tab but are not valid UTF-8 text. describe must still return
        // nothing for both names, and nothing may fail.
        QTest::newRow("not text at all") << true << QByteArray("\x00\xff\xfe\x01\t\x80", 6);
    }
    void withoutAManifestNothingIsDescribed() {
        QFETCH(bool, makeFolders);
        QFETCH(QByteArray, manifest);
        // The constructor flag decides whether the content folders are made; with false there is
        // no Pictures folder at all.
        TestProgram t(makeFolders);
        // An empty byte array means no manifest is written, so the first two rows differ only in
        // whether the folder exists.
        if (!manifest.isEmpty()) t.writeFile("Pictures/manifest.tsv", manifest);
        QCOMPARE(t.program().pictureManifest.describe("Splash.jpg"), QString());
        QCOMPARE(t.program().pictureManifest.describe("House\\Picture2.gif"), QString());
    }

    void readOnceOnTheFirstQuestion() {
        TestProgram t;
        t.writeFile("Pictures/manifest.tsv", "Splash.jpg\tsplash\n");
        // The manifest is queried through a const reference, so its loading on the first question
        // happens behind a const interface.
        const PictureManifest& manifest = t.program().pictureManifest;
        QCOMPARE(manifest.describe("Splash.jpg"), QStringLiteral("splash"));
        // Later changes on disk are not read again: looking up a name costs no disk access.
        t.writeFile("Pictures/manifest.tsv", "Splash.jpg\tsomething else\n");
        // The rewritten file gives a different description, yet the old one is still returned.
        // This shows the contents were kept from the first describe call.
        QCOMPARE(manifest.describe("Splash.jpg"), QStringLiteral("splash"));
    }
};

PARLAVISTA_TEST(PictureManifestTest)
#include "PictureManifestTest.moc"
