// SPDX-License-Identifier: GPL-3.0-or-later
// The default picture pack, built by the content builder into a temporary folder: every picture
// the program can ask for is there and decodes, every worded item has its hotspot on the page
// and clear of the button bar, the restaurant's answer boxes and dish pictures each show a dish of
// their own, and a faulty scene description stops the build with a message naming the file and
// the item.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "content/ClickRules.h"
#include "content/Content.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "content/PageVariants.h"
#include "content/SpecialTexts.h"
#include "content/Vocabulary.h"
#include "support/TestMain.h"
#include "topic/PageLayout.h"

namespace {

QString builder() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR "/../tools/contentgen/contentgen"); }

struct Run {
    int exitCode = -1;
    QString errors;
};

// Runs the builder with only its picture part requested, writing into out and reading scenes from
// source. It blocks for up to two minutes, then hands back the exit code and the standard error
// text.
Run build(const QString& out, const QString& source) {
    QProcess p;
    p.start(builder(), {QStringLiteral("--out"), out, QStringLiteral("--source"), source, QStringLiteral("--only"),
                        QStringLiteral("pictures")});
    p.waitForFinished(120000);
    // A crash is reported as exit code -1, so it never counts as the zero the success checks
    // demand. The failure tests accept it as non-zero. Standard error is read as UTF-8 so the
    // expected messages can be searched for as text.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// Maps a program-side picture name, written with backslashes, to its file under the output's
// Pictures folder. For root R, "Hints\\PolishNext.gif" becomes R/Pictures/Hints/PolishNext.gif.
// Copying into QString(name) first leaves the caller's string untouched by replace.
QString onDisk(const QString& root, const QString& name) {
    return root + QStringLiteral("/Pictures/") + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Every picture name the program asks for, from the tables and the shared names.
QStringList programPictures() {
    // These are names the program asks for directly; topic tables add more below. The list is not
    // deduplicated, so a name listed twice is simply checked twice.
    QStringList names = {QStringLiteral("Splash.jpg"),
                         QStringLiteral("Index.jpg"),
                         QStringLiteral("Icon.png"),
                         QStringLiteral("blank.gif"),
                         QStringLiteral("FoodAndDrink\\Background2.jpg"),
                         QStringLiteral("Hints\\PolishNext.gif"),
                         QStringLiteral("Hints\\PolishLanguage.gif"),
                         QStringLiteral("Hints\\PolishName.gif")};
    // One flag picture per listed language.
    for (const char* f : {"English", "French", "German", "Spanish", "Polish"})
        names << QStringLiteral("Flags\\%1.gif").arg(QLatin1String(f));
    // Names Polish1.gif up to Polish7.gif.
    for (int i = 1; i <= 7; ++i) names << QStringLiteral("Polish%1.gif").arg(i);
    // Thirty-six dish pictures, numbered with two digits: i = 7 gives resto07.bmp and i = 35 gives
    // resto35.bmp.
    for (int i = 0; i < 36; ++i) names << QStringLiteral("FoodAndDrink\\resto%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
    // Each topic adds its page picture when it has one, and its Polish title hint when flagged.
    // Topics whose sentences are shown inset also add one picture per sentence in their sequence.
    for (const content::TopicRecord& t : content::topics()) {
        if (!t.backgroundPicture.isEmpty()) names << t.backgroundPicture;
        if (t.polishHint) names << QStringLiteral("Hints\\PolishTitle%1.gif").arg(t.id);
        if (t.sentenceStyle == content::SentenceStyle::Inset)
            for (int s : t.sentenceSequence) names << content::sentencePictureName(t.id, s);
    }
    return names;
}

// Family: the hotspot whose word, seen through `person`, is `word`; -1 when there is none.
int familyHotspot(int person, const QString& word) {
    // Tries hotspots 0 to personStride - 1 in order, so the lowest matching hotspot wins. A word
    // no hotspot carries for that person gives -1, which the caller reports with the word.
    for (int h = 0; h < content::topic(content::topic_id::Family).clickRules.personStride; ++h)
        if (content::word(content::topic_id::Family, content::familyItem(h, person)) == word) return h;
    return -1;
}

// Converts a layout box to pixels by dividing each field by 15 with integer division, which drops
// remainders. A box of left 150, top 300, width 455 and height 90 becomes QRect(10, 20, 30, 6).
QRect pixels(const layout::Box& b) { return QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15); }

}  // namespace

// One build into out_ serves every check that reads the default pack. Qt Test runs these slots in
// declaration order after initTestCase, and the failure tests build into their own temporary
// folders instead.
class PicturePackTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private slots:
    // Builds the default pack once from the real source tree. If this fails, Qt Test runs none of
    // the other slots, and the builder's error output becomes the failure message.
    void initTestCase() {
        QVERIFY(QFile::exists(builder()));
        const Run run = build(out_.path(), QStringLiteral(PARLAVISTA_SOURCE_DIR));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    }

    // Each name must load as a non-null QImage. A missing file and an undecodable one fail alike,
    // since QImage gives a null image for both.
    void everyPictureExistsAndDecodes() {
        for (const QString& name : programPictures()) {
            const QImage image(onDisk(out_.path(), name));
            QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" is missing or does not decode")));
        }
        // The manifest is required here too, because everyPictureHasItsDoubleSizeFile takes its
        // list of pictures from it.
        QVERIFY(QFile::exists(out_.path() + QStringLiteral("/Pictures/manifest.tsv")));
    }

    // Topics without a page picture are skipped. Every other page picture must be exactly 934 by
    // 667 pixels.
    void pagePicturesHaveThePageSize() {
        for (const content::TopicRecord& t : content::topics()) {
            if (t.backgroundPicture.isEmpty()) continue;
            QCOMPARE(QImage(onDisk(out_.path(), t.backgroundPicture)).size(), QSize(934, 667));
        }
    }

    // Every item with a word has a hotspot inside the picture and above the button bar (on
    // Europe, left of the button column); the layout reads without a fault.
    void everyWordedItemHasAHotspotOnThePage() {
        // Each topic's layout file is read from the output and parsed for that topic. Any parse
        // problem fails the test, with all problems joined by semicolons after the topic's form
        // name.
        for (const content::TopicRecord& t : content::topics()) {
            QFile file(onDisk(out_.path(), layout::fileName(t.id)));
            // The failure message is the layout file name, so a missing layout points straight at
            // the file.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(layout::fileName(t.id)));
            const layout::ReadResult r = layout::read(file.readAll(), t.id);
            QVERIFY2(r.problems.isEmpty(),
                     qPrintable(t.formName + QStringLiteral(": ") + r.problems.join(QStringLiteral("; "))));
            // The right-hand limit is 11760 on Europe and the full picture width elsewhere. The
            // lower limit of 9240 is the same for every topic. Both are in the layout's own units,
            // the same units as the boxes.
            const int right = t.id == content::topic_id::Europe ? 11760 : layout::PictureWidth;
            for (int item : t.hotspotItems) {
                const std::optional<QString> w = content::word(t.id, item);
                // An item with no word, or an empty one, needs no hotspot.
                if (!w || w->isEmpty()) continue;
                const auto h = r.layout.hotspots.find(item);
                QVERIFY2(h != r.layout.hotspots.end(),
                         qPrintable(QStringLiteral("%1 item %2 has no hotspot").arg(t.formName).arg(item)));
                // The box is checked against the page bounds: nothing left of or above zero,
                // nothing past the right limit, nothing below 9240.
                const layout::Box& b = h->second.box;
                QVERIFY2(b.left >= 0 && b.top >= 0 && b.left + b.width <= right && b.top + b.height <= 9240,
                         qPrintable(QStringLiteral("%1 item %2 hotspot outside the page or under the buttons")
                                        .arg(t.formName)
                                        .arg(item)));
                // A worded item needs a frame as well as a hotspot, looked up by the same item
                // number.
                QVERIFY2(r.layout.frames.count(item),
                         qPrintable(QStringLiteral("%1 item %2 has no frame").arg(t.formName).arg(item)));
            }
            // Only topics that show sentences as frames need a sentence frame for each sentence.
            // Inset sentences are pictures, checked through programPictures.
            if (t.sentenceStyle == content::SentenceStyle::Frames)
                for (int s : t.sentenceSequence)
                    QVERIFY2(r.layout.sentenceFrames.count(s),
                             qPrintable(QStringLiteral("%1 sentence %2 has no frame").arg(t.formName).arg(s)));
        }
    }

    // Every item the quiz, write and test modes can ask for can be pointed at: it has a
    // hotspot inside the picture and clear of the buttons.
    void everyItemTheExercisesAskForHasAHotspot() {
        for (const content::TopicRecord& t : content::topics()) {
            // Parse problems are not checked again here; only the hotspots the exercises reach are
            // looked at.
            QFile file(onDisk(out_.path(), layout::fileName(t.id)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const layout::ReadResult r = layout::read(file.readAll(), t.id);
            const int right = t.id == content::topic_id::Europe ? 11760 : layout::PictureWidth;
            // Gathers the drawn items of the quiz and test sets, plus the write set where the
            // topic has one. Items drawn more than once are checked more than once.
            std::vector<int> asked = content::drawSetItems(content::quizItems(t.id));
            const std::vector<int> tested = content::drawSetItems(content::testItems(t.id));
            asked.insert(asked.end(), tested.begin(), tested.end());
            if (const auto& written = content::writeItems(t.id)) {
                const std::vector<int> w = content::drawSetItems(*written);
                asked.insert(asked.end(), w.begin(), w.end());
            }
            // An empty list would let the loop below pass with nothing checked, so at least one
            // asked item is required.
            QVERIFY2(!asked.empty(), qPrintable(t.formName));
            for (int item : asked) {
                // Family's items are its hotspots seen through each of its people in turn.
                const int stride = t.clickRules.personStride;
                // With a positive personStride the item is reduced modulo the stride: with a
                // stride of 20, item 47 would be checked at hotspot 7. Without a stride, the item
                // is its own hotspot.
                const int hotspot = stride > 0 ? item % stride : item;
                const auto h = r.layout.hotspots.find(hotspot);
                QVERIFY2(h != r.layout.hotspots.end(),
                         qPrintable(QStringLiteral("%1: asked item %2 has no hotspot").arg(t.formName).arg(item)));
                // The same page bounds as everyWordedItemHasAHotspotOnThePage, including the
                // narrower right edge on Europe.
                const layout::Box& b = h->second.box;
                QVERIFY2(b.left >= 0 && b.top >= 0 && b.left + b.width <= right && b.top + b.height <= 9240,
                         qPrintable(QStringLiteral("%1: asked item %2 is off the page or under the buttons")
                                        .arg(t.formName)
                                        .arg(item)));
            }
        }
    }

    // Every control of a special page's own machinery has its place in the page's layout, with
    // its picture where it shows one, and a clickable one (an answer box, a sign) lies clear of
    // the buttons.
    void everySpecialControlIsPlaced() {
        for (const content::TopicRecord& t : content::topics()) {
            QFile file(onDisk(out_.path(), layout::fileName(t.id)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const layout::ReadResult r = layout::read(file.readAll(), t.id);
            // Names come from the topic's own control list, and each must be a key among the
            // layout's controls.
            for (const QString& name : variants::ownControlNames(t.id)) {
                const auto c = r.layout.controls.find(name);
                QVERIFY2(c != r.layout.controls.end(),
                         qPrintable(QStringLiteral("%1: %2 has no place").arg(t.formName, name)));
                const layout::Box& b = c->second.box;
                // Only controls whose names start with QuizFrame or Label1( are held above 9240.
                // Other controls are not checked against the button bar.
                if (name.startsWith(QStringLiteral("QuizFrame")) || name.startsWith(QStringLiteral("Label1(")))
                    QVERIFY2(b.top + b.height <= 9240,
                             qPrintable(QStringLiteral("%1: %2 is under the buttons").arg(t.formName, name)));
                // An Image1 control must name a picture file that exists in the output. Only
                // existence is checked here, not decoding.
                if (name.startsWith(QStringLiteral("Image1")))
                    QVERIFY2(QFileInfo::exists(onDisk(out_.path(), c->second.picture)),
                             qPrintable(QStringLiteral("%1: %2 has no picture").arg(t.formName, name)));
            }
        }
    }

    // Each Family person picture lies over the person it names and marks them without fading
    // them: laid over the page, it leaves the person's own pixels as they are and changes the
    // ground around them.
    void familyPictureMarksItsPersonUnfaded() {
        using content::topic_id::Family;
        // Reads the Family layout and its page. The page is converted to RGB32 so its pixels
        // compare exactly with those of the painted copy.
        QFile file(onDisk(out_.path(), layout::fileName(Family)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const layout::ReadResult r = layout::read(file.readAll(), Family);
        const QImage page =
            QImage(onDisk(out_.path(), content::topic(Family).backgroundPicture)).convertToFormat(QImage::Format_RGB32);
        const auto& names = content::family::personNames();
        struct Shown {
            int picture;
            int person;
            QStringList words;
        };
        // Pictures 0 to 2 each mark one person, named through that same person. Picture 3 is
        // checked against person 2's own name and against "sa femme", so it must lie over both
        // hotspots.
        const Shown shown[] = {
            {0, 0, {names[0]}}, {1, 1, {names[1]}}, {2, 2, {names[2]}}, {3, 2, {names[2], QStringLiteral("sa femme")}}};
        for (const Shown& s : shown) {
            // Picture controls are named Image1(n), with n the picture index from the table above.
            const auto c = r.layout.controls.find(QStringLiteral("Image1(%1)").arg(s.picture));
            QVERIFY(c != r.layout.controls.end());
            const QImage picture(onDisk(out_.path(), c->second.picture));
            QVERIFY(!picture.isNull());
            const QRect at = pixels(c->second.box);
            // Paints the picture, scaled to its box's pixel size, onto a fresh copy of the page.
            // The painter is closed by the inner scope before over is read.
            QImage over = page.copy();
            {
                QPainter p(&over);
                p.drawImage(at, picture);
            }
            for (const QString& word : s.words) {
                const int h = familyHotspot(s.person, word);
                QVERIFY2(h >= 0, qPrintable(word));
                // The person's hotspot box is converted to pixels the same way as the picture's
                // box.
                const QRect person = pixels(r.layout.hotspots.at(h).box);
                // Only the hotspot's centre must fall inside the picture's box, not the whole
                // hotspot.
                QVERIFY2(at.contains(person.center()),
                         qPrintable(QStringLiteral("Image1(%1) is not over %2").arg(s.picture).arg(word)));
                // The ground colour is sampled one pixel in from the hotspot's top-left corner,
                // taking that corner as background rather than body.
                const QRgb ground = page.pixel(person.topLeft() + QPoint(1, 1));
                // The person's inside: pixels two or more from the ground round them. Edges, and
                // the narrow gap between the legs, blend with whatever lies behind them, hence
                // "most" of the inside rather than all of it.
                const auto inside = [&](int x, int y) {
                    // Rejects a pixel if any pixel in its 5-by-5 neighbourhood is exactly the
                    // ground colour.
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (page.pixel(x + dx, y + dy) == ground) return false;
                    return true;
                };
                int body = 0, kept = 0, groundPixels = 0, marked = 0;
                // Scanning starts two pixels in from the hotspot's left and top edges and stops
                // two short of its right and bottom edges. This way the 5-by-5 test never reads
                // outside the hotspot.
                for (int y = person.top() + 2; y < person.bottom() - 1; ++y)
                    for (int x = person.left() + 2; x < person.right() - 1; ++x) {
                        // Ground pixels feed the mark test and inside pixels feed the fade test.
                        // Edge pixels, neither ground nor inside, are left out of both.
                        if (page.pixel(x, y) == ground) {
                            ++groundPixels;
                            marked += over.pixel(x, y) != ground;
                        } else if (inside(x, y)) {
                            ++body;
                            kept += over.pixel(x, y) == page.pixel(x, y);
                        }
                    }
                // At least 85 per cent of the inside must be unchanged: with 200 inside pixels,
                // 170 must keep their exact colour. body > 0 stops a hotspot with no inside from
                // passing.
                QVERIFY2(body > 0 && kept >= body * 0.85,
                         qPrintable(QStringLiteral("Image1(%1) hides or fades %2: %3 of %4 pixels kept")
                                        .arg(s.picture)
                                        .arg(word)
                                        .arg(kept)
                                        .arg(body)));
                // At least half the ground must change. Integer division rounds down, so 7 ground
                // pixels need 3 marked.
                QVERIFY2(marked >= groundPixels / 2,
                         qPrintable(QStringLiteral("Image1(%1) does not mark %2").arg(s.picture).arg(word)));
            }
        }
    }

    // Each Family group frame holds the people its plural names, seen through the first person
    // for whom it is a word, and nobody else.
    void familyGroupFramesHoldThePeopleTheyName() {
        using content::topic_id::Family;
        QFile file(onDisk(out_.path(), layout::fileName(Family)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const layout::ReadResult r = layout::read(file.readAll(), Family);
        // The four plurals checked, each with the two people it must hold. Any other group word is
        // skipped below.
        const std::map<QString, QStringList> members = {
            {QStringLiteral("ses parents"), {QStringLiteral("son père"), QStringLiteral("sa mère")}},
            {QStringLiteral("ses grands-parents"), {QStringLiteral("son grand-père"), QStringLiteral("sa grand-mère")}},
            {QStringLiteral("ses enfants"), {QStringLiteral("son fils"), QStringLiteral("sa fille")}},
            {QStringLiteral("ses petits-enfants"),
             {QStringLiteral("son petit-fils"), QStringLiteral("sa petite-fille")}},
        };
        const int stride = content::topic(Family).clickRules.personStride;
        int groups = 0;
        // Every hotspot index below the stride is tried as a possible group.
        for (int group = 0; group < stride; ++group) {
            int person = 0;
            std::optional<QString> plural;
            // Looks for the first person in whose view this hotspot has a non-empty word. person
            // then stays at that index and is reused for the other hotspots' words. If no person
            // gives a word, the plural fails the check below and the hotspot is skipped.
            for (; person < content::family::PersonCount; ++person) {
                plural = content::word(Family, content::familyItem(group, person));
                if (plural && !plural->isEmpty()) break;
            }
            // Only the four plurals listed above count as groups.
            if (!plural || !members.count(*plural)) continue;
            ++groups;
            const QRect frame = pixels(r.layout.frames.at(group));
            for (int h = 0; h < stride; ++h) {
                const std::optional<QString> w = content::word(Family, content::familyItem(h, person));
                // Other plurals (words starting "ses ") and words without a hotspot are left out
                // of the comparison.
                if (!w || w->startsWith(QStringLiteral("ses ")) || !r.layout.hotspots.count(h)) continue;
                const bool named = members.at(*plural).contains(*w);
                // Frames, not hotspots, are compared, so frames.at needs a frame for the group and
                // for each compared person.
                const QRect someone = pixels(r.layout.frames.at(h));
                // A named person's frame, shrunk by 5 pixels on each side, must lie wholly inside
                // the group frame. Anyone else's frame centre must lie outside it.
                QVERIFY2(
                    named ? frame.contains(someone.adjusted(5, 5, -5, -5)) : !frame.contains(someone.center()),
                    qPrintable(QStringLiteral("group %1 (%2) %3 %4")
                                   .arg(group)
                                   .arg(*plural, named ? QStringLiteral("leaves out") : QStringLiteral("holds"), *w)));
            }
        }
        // Exactly four groups must be found. A plural carried by no hotspot, or by two, changes
        // the count.
        QCOMPARE(groups, 4);
    }

    // Beside every picture its double-size file: listed in the manifest, exactly twice the size,
    // written after it, and the same drawing (at its own size it matches the picture).
    void everyPictureHasItsDoubleSizeFile() {
        QFile manifest(out_.path() + QStringLiteral("/Pictures/manifest.tsv"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QSet<QString> listed;
        // The first manifest line is skipped as a header. From each other non-empty line, the name
        // is the text before the first tab.
        for (const QByteArray& line : manifest.readAll().split('\n').mid(1))
            if (!line.isEmpty()) listed.insert(QString::fromUtf8(line).section(QLatin1Char('\t'), 0, 0));
        int pictures = 0;
        for (const QString& name : std::as_const(listed)) {
            // Scene descriptions and double-size files are not pictures to be paired themselves.
            if (name.endsWith(QLatin1String(".json")) || name.contains(QLatin1String("@2x"))) continue;
            ++pictures;
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            const QString twice = name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
            QVERIFY2(listed.contains(twice), qPrintable(twice + QStringLiteral(" is not in the manifest")));
            // The single picture is not checked for null here; everyPictureExistsAndDecodes covers
            // the program's pictures.
            const QImage single(onDisk(out_.path(), name)), doubled(onDisk(out_.path(), twice));
            QVERIFY2(!doubled.isNull(), qPrintable(twice));
            // QSize times 2 doubles both sides, so a 934 by 667 picture requires 1868 by 1334.
            QVERIFY2(doubled.size() == single.size() * 2, qPrintable(twice + QStringLiteral(" is not twice the size")));
            // The double's modification time must not be earlier than the picture's; equal times
            // pass.
            QVERIFY2(QFileInfo(onDisk(out_.path(), twice)).lastModified() >=
                         QFileInfo(onDisk(out_.path(), name)).lastModified(),
                     qPrintable(twice + QStringLiteral(" is older than its picture")));
            // The same drawing: brought down to the picture's size it differs from the picture by
            // little more than the format's own loss.
            const QImage a = single.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // The double is scaled down smoothly to the picture's exact size. Both images are
            // compared premultiplied, so every fully transparent pixel reads as zero whatever
            // colour it carries.
            const QImage b = doubled.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            qint64 difference = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    // Both images now have the same size, so the same coordinates index each.
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                  std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
                }
            // Mean absolute difference per channel, over all four channels of every pixel, on a
            // 0–255 scale. A total of 40,000 over a 100-by-100 picture gives a mean of 1.
            const double mean = double(difference) / (4.0 * a.width() * a.height());
            QVERIFY2(mean < 12,
                     qPrintable(QStringLiteral("%1 differs from %2 by %3 a channel").arg(twice, name).arg(mean)));
        }
        // More than 200 single pictures must be listed, so a manifest that lists too few cannot
        // pass by having little to check.
        QVERIFY2(pictures > 200, qPrintable(QString::number(pictures)));
    }

    // The restaurant's answer boxes: one clear box per dish, none overlapping another (a click
    // must answer one dish only), each over a dish or drink drawn on the tablecloth rather than
    // over bare cloth.
    void restaurantAnswerBoxesEachCoverTheirOwnDish() {
        QFile file(onDisk(out_.path(), layout::fileName(content::topic_id::FoodAndDrink)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const layout::ReadResult r = layout::read(file.readAll(), content::topic_id::FoodAndDrink);
        // The boxes are checked against Background.jpg, read as RGB32.
        const QImage page = QImage(onDisk(out_.path(), QStringLiteral("FoodAndDrink\\Background.jpg")))
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        std::vector<QRect> boxes;
        // Answer boxes are the controls QuizFrame(0) to QuizFrame(35), one per dish.
        for (int n = 0; n < 36; ++n) {
            const auto c = r.layout.controls.find(QStringLiteral("QuizFrame(%1)").arg(n));
            QVERIFY2(c != r.layout.controls.end(), qPrintable(QString::number(n)));
            const layout::Box& b = c->second.box;
            // The same conversion as pixels(): each field is divided by 15.
            boxes.emplace_back(b.left / 15, b.top / 15, b.width / 15, b.height / 15);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Each pair is checked once. Under QRect, rectangles that merely touch without sharing
            // a pixel do not intersect.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]),
                         qPrintable(QStringLiteral("answer boxes %1 and %2 overlap").arg(i).arg(j)));
            // The cloth is white: over a dish, a tenth of the box or more is drawn in other colours
            // (bare cloth has a few per cent, from the picture's compression).
            const QRect inner = boxes[i].intersected(page.rect());
            int coloured = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    const QColor c = page.pixelColor(x, y);
                    // A pixel counts as coloured when its darkest channel is below 225, that is,
                    // when it is not near-white.
                    if (std::min({c.red(), c.green(), c.blue()}) < 225) ++coloured;
                }
            // Requires more than a tenth coloured: a 40-by-30 box needs over 120 coloured pixels.
            QVERIFY2(coloured * 10 > inner.width() * inner.height(),
                     qPrintable(QStringLiteral("answer box %1 lies over bare cloth").arg(i)));
        }
    }

    // The dish pictures shown for the menu entries: no two alike, so that no dish stands in for
    // another.
    void everyDishPictureIsItsOwn() {
        std::vector<QImage> dishes;
        for (int n = 0; n < 36; ++n) {
            // The same names as programPictures: resto00.bmp to resto35.bmp.
            const QString name = QStringLiteral("FoodAndDrink\\resto%1.bmp").arg(n, 2, 10, QLatin1Char('0'));
            dishes.push_back(QImage(onDisk(out_.path(), name)).convertToFormat(QImage::Format_RGB32));
            QVERIFY2(!dishes.back().isNull(), qPrintable(name));
        }
        // All 630 unordered pairs of the 36 pictures are compared.
        for (size_t i = 0; i < dishes.size(); ++i)
            for (size_t j = i + 1; j < dishes.size(); ++j) {
                const QImage& a = dishes[i];
                const QImage& b = dishes[j];
                // Sizes must match, because the loop indexes b with a's dimensions.
                QCOMPARE(a.size(), b.size());
                qint64 difference = 0;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) {
                        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                        difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                      std::abs(qBlue(p) - qBlue(q));
                    }
                // Mean difference per RGB channel. Pairs averaging 4 or less out of 255 count as
                // alike.
                const double mean = double(difference) / (3.0 * a.width() * a.height());
                QVERIFY2(
                    mean > 4,
                    qPrintable(
                        QStringLiteral("dish pictures %1 and %2 are alike (%3 a channel)").arg(i).arg(j).arg(mean)));
            }
    }

    // On the body's page every hotspot lies on the figures: a good part of each is drawn body,
    // not the plain page around it (a part moved in the drawing leaves its hotspot on nothing).
    void bodyHotspotsLieOnTheFigures() {
        const content::TopicRecord& t = content::topic(content::topic_id::Body);
        const QImage page = QImage(onDisk(out_.path(), t.backgroundPicture)).convertToFormat(QImage::Format_RGB32);
        QFile file(onDisk(out_.path(), layout::fileName(t.id)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const layout::ReadResult r = layout::read(file.readAll(), t.id);
        // The pixel at (2, 2) is taken as the plain page colour.
        const QRgb plain = page.pixel(2, 2);
        // A pixel counts as plain when the summed absolute difference over red, green and blue is
        // under 24. One off by 7 in each channel (21 in all) still counts as plain.
        const auto isPlain = [plain](QRgb p) {
            return std::abs(qRed(p) - qRed(plain)) + std::abs(qGreen(p) - qGreen(plain)) +
                       std::abs(qBlue(p) - qBlue(plain)) <
                   24;
        };
        QVERIFY(!r.layout.hotspots.empty());
        // Every hotspot in the layout is checked, not only the worded ones.
        for (const auto& [item, hotspot] : r.layout.hotspots) {
            const layout::Box& b = hotspot.box;
            // The same division by 15 as pixels().
            const QRect px(b.left / 15, b.top / 15, b.width / 15, b.height / 15);
            int drawn = 0;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x) drawn += isPlain(page.pixel(x, y)) ? 0 : 1;
            // At least 40 per cent of each hotspot's pixels must differ from plain: a 30-by-20
            // hotspot needs 240 drawn pixels.
            const double share = double(drawn) / (px.width() * px.height());
            QVERIFY2(
                share >= 0.4,
                qPrintable(QStringLiteral("Body hotspot %1 is %2% drawn body").arg(item).arg(qRound(share * 100))));
        }
    }

    // Runs the builder again over initTestCase's output in out_. The Zoo page picture and its
    // double must keep their modification times, showing that neither was written again.
    void aSecondBuildRebuildsNothing() {
        const QString picture = onDisk(out_.path(), QStringLiteral("Zoo\\Background.bmp"));
        const QString doubled = onDisk(out_.path(), QStringLiteral("Zoo\\Background@2x.bmp"));
        const QDateTime before = QFileInfo(picture).lastModified(), doubledBefore = QFileInfo(doubled).lastModified();
        const Run run = build(out_.path(), QStringLiteral(PARLAVISTA_SOURCE_DIR));
        // The repeat build must still succeed before the times are compared.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QFileInfo(picture).lastModified(), before);
        QCOMPARE(QFileInfo(doubled).lastModified(), doubledBefore);
    }

    // Each row gives one JSON object, placed alone in a Bathroom scene, and the text the error
    // must contain. All three rows expect the file, objects[0] and the object's item number.
    void badSceneFailsNamingFileAndItem_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing icon") << R"({"item": 0, "box": [10,10,50,50], "icon": "fe:no-such-icon"})"
                                      << "Bathroom.json: objects[0]: item 0";
        QTest::newRow("unknown item") << R"({"item": 99, "box": [10,10,50,50], "area": true})"
                                      << "Bathroom.json: objects[0]: item 99";
        QTest::newRow("under the buttons") << R"({"item": 0, "box": [10,630,50,30], "area": true})"
                                           << "Bathroom.json: objects[0]: item 0";
    }
    void badSceneFailsNamingFileAndItem() {
        QFETCH(QString, object);
        QFETCH(QString, expected);
        QTemporaryDir source;
        // The temporary source holds only the scenes folder with this one file, plus a link to the
        // real tree's node_modules at the same relative path.
        QDir().mkpath(source.path() + QStringLiteral("/tools/contentgen/scenes"));
        QFile::link(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules"),
                    source.path() + QStringLiteral("/tools/contentgen/node_modules"));
        QFile scene(source.path() + QStringLiteral("/tools/contentgen/scenes/Bathroom.json"));
        QVERIFY(scene.open(QIODevice::WriteOnly));
        // Wraps the row's object in a version 2 scene whose objects array holds it alone.
        scene.write(QStringLiteral("{\"version\": 2, \"objects\": [%1]}").arg(object).toUtf8());
        scene.close();
        // A separate output folder keeps the failed build away from out_.
        QTemporaryDir out;
        const Run run = build(out.path(), source.path());
        // Any non-zero code passes here, including build's -1 for a crash. The message check below
        // is what ties the failure to the scene.
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
    }

    // A dish or vegetable the drawings do not know stops the build naming the scene and the kind,
    // rather than leaving a gap on the table or the stall.
    void unknownFoodKindFailsNamingFileAndKind_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dish") << "FoodAndDrink"
                              << "dish"
                              << "\"kind\" of a \"dish\" drawing: \"caviar\" is not one of";
        QTest::newRow("vegetable") << "FruitAndVeg"
                                   << "produce"
                                   << "\"kind\" of a \"produce\" drawing: \"caviar\" is not one of";
    }
    void unknownFoodKindFailsNamingFileAndKind() {
        QFETCH(QString, scene);
        QFETCH(QString, shape);
        QFETCH(QString, expected);
        // Starts from the row's real scene, so the only change is the drawing appended below,
        // whose kind is caviar.
        QFile real(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/scenes/") + scene + QStringLiteral(".json"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(real.readAll()).object();
        // If the scene has no draw array, an empty one is taken and the drawing becomes its only
        // entry.
        QJsonArray draw = root.value(QStringLiteral("draw")).toArray();
        draw.append(QJsonObject{{QStringLiteral("shape"), shape},
                                {QStringLiteral("kind"), QStringLiteral("caviar")},
                                {QStringLiteral("box"), QJsonArray{10, 10, 50, 50}}});
        root.insert(QStringLiteral("draw"), draw);
        // The temporary source is laid out the same way as in badSceneFailsNamingFileAndItem, with
        // this edited scene as its only scene.
        QTemporaryDir source;
        QDir().mkpath(source.path() + QStringLiteral("/tools/contentgen/scenes"));
        QFile::link(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules"),
                    source.path() + QStringLiteral("/tools/contentgen/node_modules"));
        QFile broken(source.path() + QStringLiteral("/tools/contentgen/scenes/") + scene + QStringLiteral(".json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QJsonDocument(root).toJson());
        broken.close();
        QTemporaryDir out;
        const Run run = build(out.path(), source.path());
        QVERIFY(run.exitCode != 0);
        // The error must name the scene file and quote the rejected kind with its shape.
        QVERIFY2(run.errors.contains(scene + QStringLiteral(".json")) && run.errors.contains(expected),
                 qPrintable(run.errors));
    }

    // A thing put in a person's hand is an icon like any other: a missing one stops the build
    // naming the file and the item, instead of leaving the hand empty.
    void missingHeldThingFailsNamingFileAndItem() {
        // Starts from the real Bathroom scene and edits only its first object.
        QFile real(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/scenes/Bathroom.json"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        QJsonObject scene = QJsonDocument::fromJson(real.readAll()).object();
        QJsonArray objects = scene.value(QStringLiteral("objects")).toArray();
        // The first object keeps its item number but loses its icon and area. Instead it draws a
        // person holding the missing icon in the left hand.
        QJsonObject first = objects.at(0).toObject();
        first.remove(QStringLiteral("icon"));
        first.remove(QStringLiteral("area"));
        first.insert(QStringLiteral("draw"),
                     QJsonObject{{QStringLiteral("shape"), QStringLiteral("person")},
                                 {QStringLiteral("hold"),
                                  QJsonObject{{QStringLiteral("left"), QStringLiteral("fe:no-such-icon")}}}});
        objects.replace(0, first);
        scene.insert(QStringLiteral("objects"), objects);
        QTemporaryDir source;
        QDir().mkpath(source.path() + QStringLiteral("/tools/contentgen/scenes"));
        QFile::link(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules"),
                    source.path() + QStringLiteral("/tools/contentgen/node_modules"));
        QFile written(source.path() + QStringLiteral("/tools/contentgen/scenes/Bathroom.json"));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(QJsonDocument(scene).toJson());
        written.close();
        QTemporaryDir out;
        const Run run = build(out.path(), source.path());
        QVERIFY(run.exitCode != 0);
        // The expected item number is read from the edited object; toInt gives 0 if the object has
        // no item.
        const QString expected = QStringLiteral("Bathroom.json: objects[0]: item %1: no icon \"no-such-icon\"")
                                     .arg(first.value(QStringLiteral("item")).toInt());
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
    }
};

PARLAVISTA_TEST(PicturePackTest)
#include "PicturePackTest.moc"
