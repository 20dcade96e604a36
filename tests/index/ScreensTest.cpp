// SPDX-License-Identifier: GPL-3.0-or-later
// The menu side's windows as they are drawn: the index with one visited topic, the Help window
// on its first and its Language page, and the name box. The pictures are kept beside the test
// program (artefacts/) to be looked at; on a real display (QT_QPA_PLATFORM=xcb under Xvfb) the
// whole screen is captured as well.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include "app/Controls.h"
#include "app/LanguageBox.h"
#include "app/Twips.h"
#include "help/HelpWindow.h"
#include "index/FakePrintDevice.h"
#include "index/GetNameDialog.h"
#include "index/IndexPage.h"
#include "index/Pointer.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

QString artefact(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

QByteArray picture(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small content folder: artwork behind the index, flags, a Polish title picture.
void writeContent(TestProgram& t) {
    t.writeFile("Pictures/Index.jpg", picture(933, 667, [](QPainter& p) {
                    p.fillRect(0, 0, 933, 667, QColor(155, 215, 164));
                    p.setPen(QPen(QColor(90, 150, 100), 3));
                    for (int x = 0; x < 933; x += 40) p.drawLine(x, 600, x + 30, 640);
                }));
    const QColor stripes[5][3] = {{Qt::darkBlue, Qt::white, Qt::red},
                                  {Qt::blue, Qt::white, Qt::red},
                                  {Qt::black, Qt::red, Qt::yellow},
                                  {Qt::red, Qt::yellow, Qt::red},
                                  {Qt::white, Qt::red, Qt::red}};
    const char* names[5] = {"English", "French", "German", "Spanish", "Polish"};
    for (int i = 0; i < 5; ++i) {
        t.writeFile(QStringLiteral("Pictures/Flags/%1.gif").arg(names[i]), picture(41, 31, [&](QPainter& p) {
                        for (int s = 0; s < 3; ++s) p.fillRect(0, s * 31 / 3, 41, 31 / 3 + 1, stripes[i][s]);
                    }));
    }
    t.writeFile("Pictures/Hints/PolishTitle0.gif", picture(64, 19, [](QPainter& p) {
                    p.fillRect(0, 0, 64, 19, QColor(0, 0, 192));
                    p.setPen(Qt::white);
                    p.drawText(QRect(0, 0, 64, 19), Qt::AlignCenter, QStringLiteral("Łazienka"));
                }));
}

// Keeps the window's picture; on a real display also the whole screen.
QImage keep(QWidget* window, const QString& name) {
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    image.save(artefact(name + ".png"));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QProcess::execute("import", {"-window", "root", artefact(name + "-screen.png")});
    }
    return image;
}

// How many pixels of a colour lie in a rectangle of the picture (within a small tolerance).
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

struct Started {
    TestProgram t;
    Shell shell{std::make_unique<FakePrintDevice>(QString())};
    Started() {
        writeContent(t);
        shell.start();
        t.state().InterfaceLanguage = 0;
        shell.index()->setTopicOpener([](int) {});
    }
};

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void indexWithOneVisitedTopic() {
        Started s;
        IndexPage* index = s.shell.index();
        index->OpenTopic(7);
        s.shell.index()->show();
        index->applyPlacement();
        const QImage image = keep(index, "index");
        auto inside = [&](int t) { return index->pageSelector(t)->geometry().adjusted(4, 4, -4, -4); };
        // The visited label's text is green, the others' blue; every label shows its caption.
        QVERIFY(pixelsOf(image, inside(7), QColor(0, 128, 0)) > 20);
        QCOMPARE(pixelsOf(image, inside(7), QColor(0, 0, 255)), 0);
        for (int t = 0; t < TopicCount; ++t) {
            // Each label on its own cyan background.
            const QRect area = inside(t);
            QVERIFY2(pixelsOf(image, area, QColor(0, 255, 255)) > area.width() * area.height() / 2,
                     qPrintable(QString::number(t)));
            if (t == 7) continue;
            QVERIFY2(pixelsOf(image, inside(t), QColor(0, 0, 255)) > 20, qPrintable(QString::number(t)));
            QCOMPARE(pixelsOf(image, inside(t), QColor(0, 128, 0)), 0);
        }
        // The Seasons caption takes its two lines.
        const QRect seasons = inside(16);
        QVERIFY(pixelsOf(image, seasons.adjusted(0, 0, 0, -seasons.height() / 2), QColor(0, 0, 255)) > 20);
        QVERIFY(pixelsOf(image, seasons.adjusted(0, seasons.height() / 2, 0, 0), QColor(0, 0, 255)) > 20);
    }

    void indexWithAPolishHint() {
        Started s;
        s.t.state().InterfaceLanguage = 4;
        IndexPage* index = s.shell.index();
        s.shell.index()->show();
        movePointer(index->pageSelector(0), 600, 120);
        s.t.clock.advance(600);
        const QImage image = keep(index, "index-polish-hint");
        const QRect hint = index->polishLabel(0)->geometry();
        QVERIFY(pixelsOf(image, hint, QColor(0, 0, 192)) > hint.width() * hint.height() / 3);
    }

    void helpOnItsFirstAndLanguagePages() {
        Started s;
        HelpWindow* help = s.shell.help();
        help->open();
        s.t.clock.advance(20);
        const QImage first = keep(help, "help-page0");
        // Black text on white.
        const QRect text = help->helpText()->geometry().translated(help->helpText()->parentWidget()->pos());
        QVERIFY(pixelsOf(first, text, Qt::black) > 200);
        QVERIFY(pixelsOf(first, text, Qt::white) > text.width() * text.height() / 2);
        help->menuItem(7)->trigger();
        const QImage language = keep(help, "help-page7");
        // The flags are drawn from their pictures (the German one has its red stripe).
        const QRect german =
            help->languageBox()->flag(2)->geometry().translated(help->languageBox()->mapTo(help, QPoint(0, 0)));
        QVERIFY(pixelsOf(language, german, Qt::red) > 30);
        // The page text ends above the flags.
        const QRect lines = QFontMetrics(help->helpText()->font())
                                .boundingRect(QRect(0, 0, help->helpText()->width(), 10000), Qt::TextWordWrap,
                                              help->helpText()->text().trimmed());
        QVERIFY(lines.height() < help->languageBox()->y() - help->helpText()->y());
    }

    void nameBoxOpen() {
        Started s;
        s.shell.getName()->ask({});
        QTest::keyClicks(s.shell.getName()->text(), "marie");
        const QImage image = keep(s.shell.getName(), "getname");
        // The blue frame runs round the box.
        QVERIFY(pixelsOf(image, QRect(0, image.height() / 2, 3, 1), QColor(0, 0, 255)) > 0);
        QCOMPARE(s.shell.getName()->text()->text(), QStringLiteral("Marie"));
    }
};

PARLAVISTA_TEST(ScreensTest)
#include "ScreensTest.moc"
