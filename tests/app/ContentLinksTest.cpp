// SPDX-License-Identifier: GPL-3.0-or-later
// Content folders reached through symbolic links: an installed program's folders may be links
// (to a shared or a teacher's own collection), and any part of them may be.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/ContentResolver.h"
#include "support/TestMain.h"

namespace {

void writeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

void link(const QString& target, const QString& at) {
    QDir().mkpath(QFileInfo(at).absolutePath());
    QVERIFY2(QFile::link(target, at), qPrintable(at));
}

}  // namespace

class ContentLinksTest : public QObject {
    Q_OBJECT
private slots:
    // Each row lays out a content folder (files under "real/", links anywhere), then asks for a
    // name under "Pictures"; the file found is the one written, reached through the link.
    void namesResolveThroughLinks_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");  // relative to the temporary folder, "" for none
        QTest::newRow("the content folder is a link") << "file real/Kitchen/Kitchen1.jpg; link real -> Pictures"
                                                      << "Kitchen\\Kitchen1.jpg"
                                                      << "Pictures/Kitchen/Kitchen1.jpg";
        QTest::newRow("a topic folder is a link")
            << "file real/Kitchen/Kitchen1.jpg; link ../real/Kitchen -> Pictures/Kitchen"
            << "KITCHEN\\kitchen1.JPG"
            << "Pictures/Kitchen/Kitchen1.jpg";
        QTest::newRow("a folder linked twice over")
            << "file real/Kitchen/Kitchen1.jpg; link real -> other; link ../other/Kitchen -> Pictures/Kitchen"
            << "Kitchen\\Kitchen1.jpg"
            << "Pictures/Kitchen/Kitchen1.jpg";
        QTest::newRow("a file is a link")
            << "file real/Kitchen1.jpg; link ../../real/Kitchen1.jpg -> Pictures/Kitchen/Kitchen1.jpg"
            << "Kitchen\\Kitchen1.jpg"
            << "Pictures/Kitchen/Kitchen1.jpg";
        QTest::newRow("a link to a missing file finds nothing")
            << "file Pictures/Index.jpg; link ../../real/gone.jpg -> Pictures/Kitchen/Kitchen1.jpg"
            << "Kitchen\\Kitchen1.jpg"
            << "";
        // One topic's folder a link to another's: each is found under its own name, whichever
        // of the two the disk lists first.
        for (const auto& [real, linked] : {std::pair{"Kitchen", "Bathroom"}, std::pair{"Bathroom", "Kitchen"}}) {
            const QString layout =
                QStringLiteral("file Pictures/%1/Picture.jpg; link %1 -> Pictures/%2").arg(real, linked);
            QTest::addRow("%s linked from %s: the real folder", real, linked)
                << layout << QStringLiteral("%1\\Picture.jpg").arg(real)
                << QStringLiteral("Pictures/%1/Picture.jpg").arg(real);
            QTest::addRow("%s linked from %s: the link", real, linked)
                << layout << QStringLiteral("%1\\Picture.jpg").arg(linked)
                << QStringLiteral("Pictures/%1/Picture.jpg").arg(linked);
        }
        QTest::newRow("two topics linking one shared folder")
            << "file shared/Picture.jpg; link ../shared -> Pictures/Kitchen; link ../shared -> Pictures/Bathroom"
            << "Bathroom\\Picture.jpg"
            << "Pictures/Bathroom/Picture.jpg";
        QTest::newRow("a link back up the tree does not loop")
            << "file Pictures/Kitchen/Kitchen1.jpg; link .. -> Pictures/Kitchen/up"
            << "Kitchen\\Kitchen1.jpg"
            << "Pictures/Kitchen/Kitchen1.jpg";
        QTest::newRow("a name through a loop finds nothing")
            << "file Pictures/Kitchen/Kitchen1.jpg; link .. -> Pictures/Kitchen/up"
            << "Kitchen\\up\\Kitchen\\Kitchen1.jpg"
            << "";
        // Two folders whose names differ only in case read as one: the one listed last gives a
        // name both have, and either gives a name only it has.
        QTest::newRow("folders differing in case: a name in both")
            << "file Pictures/KITCHEN/a.jpg; file Pictures/Kitchen/a.jpg"
            << "kitchen\\A.jpg"
            << "Pictures/Kitchen/a.jpg";
        QTest::newRow("folders differing in case: a name in one")
            << "file Pictures/KITCHEN/b.jpg; file Pictures/Kitchen/a.jpg"
            << "kitchen\\b.jpg"
            << "Pictures/KITCHEN/b.jpg";
    }
    void namesResolveThroughLinks() {
        QFETCH(QString, layout);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& step : layout.split(QStringLiteral("; "))) {
            if (step.startsWith(QStringLiteral("file "))) {
                writeFile(dir.filePath(step.mid(5)));
            } else {
                const QStringList parts = step.mid(5).split(QStringLiteral(" -> "));
                link(parts[0], dir.filePath(parts[1]));
            }
            if (QTest::currentTestFailed()) return;
        }
        const ContentResolver resolver(dir.filePath(QStringLiteral("Pictures")));
        const QString found = resolver.resolve(asked);
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
        // A look-up lists only the folders on its path; the whole tree's index agrees with it.
        QCOMPARE(resolver.files(0).value(ContentResolver::key(asked)), found);
    }
};

PARLAVISTA_TEST(ContentLinksTest)
#include "ContentLinksTest.moc"
