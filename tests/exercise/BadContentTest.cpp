// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program reads, damaged in each way that applies to it: the page opens and
// goes through the mode that uses the file, the virtual clock runs on, the event loop still
// answers, resident memory stays where it was, and the program's fallback is what shows or plays
// (an empty picture box, the alert, a page without the hotspots it could not read). The table
// these cases walk, with the cells other tests cover, is docs/bad-content.md.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>
#include <random>

#include "ExerciseFixture.h"
#include "app/Controls.h"
#include "app/LanguageBox.h"
#include "app/LingoSelector.h"
#include "app/PcmStream.h"
#include "app/PictureCache.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WavSoundOutput.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/FileNames.h"
#include "content/PageFacts.h"
#include "content/PageVariants.h"
#include "content/Recordings.h"
#include "content/Vocabulary.h"
#include "exercise/QuizForm.h"
#include "exercise/QuizMode.h"
#include "index/Pointer.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/special/FoodAndDrinkPage.h"

namespace id = content::topic_id;
using exercise_fixture::Page;

namespace {

// What is wrong with the file.
enum Fault {
    Missing,
    Empty,      // 0 bytes
    Truncated,  // the first half of a good file
    Garbage,    // random bytes
    RecordingAsPicture,
    OtherPictureFormat,  // a picture, in another format than its name says
    HugePng,             // a PNG header claiming 20000 x 20000 pixels
    HugeJpeg,            // a JPEG whose frame header claims 20000 x 20000 pixels (its data holds 64 x 64)
    PictureAsRecording,
    HeaderLonger,   // a WAV header promising twice the samples the file holds
    HeaderShorter,  // a WAV header promising half the samples the file holds
    PictureAsLayout,
    AbsurdNumbers,  // a layout of negative, huge, textual and missing numbers
    ThousandsOfHotspots,
    Directory,            // a folder under the file's name
    Unreadable,           // no read permission
    LinkToPipe,           // a symbolic link to a named pipe no one writes to
    LinkToDevice,         // a symbolic link to /dev/zero, which never ends
    Oversized,            // a regular file far larger than any file of its kind
    HugeProgressiveJpeg,  // a few hundred bytes of progressive JPEG whose frame claims 65500 x 65500
    ManyScansJpeg,        // a small progressive JPEG of a hundred scans
};

const char* const FaultNames[] = {"missing",
                                  "empty",
                                  "truncated",
                                  "garbage",
                                  "a recording under its name",
                                  "a picture of another format",
                                  "a 20000 x 20000 PNG header",
                                  "a 20000 x 20000 JPEG header",
                                  "a picture under its name",
                                  "WAV header longer than the data",
                                  "WAV header shorter than the data",
                                  "a picture under its name",
                                  "absurd numbers",
                                  "thousands of hotspots",
                                  "a folder",
                                  "unreadable",
                                  "a link to a pipe",
                                  "a link to a device",
                                  "far too large",
                                  "a 65500 x 65500 progressive JPEG header",
                                  "a JPEG of a hundred scans"};

QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with detail in it, so that most of a compressed file is its pixels, not its header
// (a JPEG cut in half is cut in its pixel data).
QImage filled(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) ^ (y * 13), (x * y) & 0xFF, (x + 3 * y) & 0xFF));
    }
    return image;
}

// A good picture in the format its name says (GIF, which Qt does not write, as PNG).
QByteArray goodPicture(const QString& name) {
    const QImage image = filled(160, 120);
    if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) return encode(image, "JPEG");
    if (name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) return encode(image, "BMP");
    return encode(image, "PNG");
}

// A picture that is whole and sound, in a format its name does not say.
QByteArray otherPictureFormat(const QString& name) {
    const QImage image = filled(160, 120);
    return name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? encode(image, "PNG") : encode(image, "BMP");
}

QByteArray garbage(int size) {
    std::mt19937 random(20000);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) c = char(random() & 0xFF);
    return bytes;
}

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray be32(quint32 v) {
    QByteArray b(4, Qt::Uninitialized);
    qToBigEndian(v, b.data());
    return b;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& body) {
    return be32(quint32(body.size())) + type + body + be32(crc32(type + body));
}

// Only a header, a few bytes long, for a picture that would take 1.6 GB decoded.
QByteArray hugePng() {
    const QByteArray header = be32(20000) + be32(20000) + QByteArray::fromHex("0802000000");  // 8-bit RGB
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) + pngChunk("IEND", {});
}

// A small JPEG whose frame header says 20000 x 20000: its data runs out after a few rows.
QByteArray hugeJpeg() {
    QByteArray bytes = encode(filled(64, 64), "JPEG");
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc0"));
    Q_ASSERT(frame > 0);
    qToBigEndian(quint16(20000), bytes.data() + frame + 5);  // height
    qToBigEndian(quint16(20000), bytes.data() + frame + 7);  // width
    return bytes;
}

QByteArray progressiveJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A progressive JPEG whose frame header claims 65500 x 65500: its decoder would hold the whole
// picture's coefficients, gigabytes, to show any part of it.
QByteArray hugeProgressiveJpeg() {
    QByteArray bytes = progressiveJpeg(filled(16, 16));
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc2"));
    Q_ASSERT(frame > 0);
    qToBigEndian(quint16(65500), bytes.data() + frame + 5);  // height
    qToBigEndian(quint16(65500), bytes.data() + frame + 7);  // width
    return bytes;
}

// A small progressive JPEG with its last scan repeated a hundred times: each scan is one more
// pass over the whole picture.
QByteArray manyScansJpeg() {
    const QByteArray bytes = progressiveJpeg(filled(16, 16));
    const qsizetype lastScan = bytes.lastIndexOf(QByteArray::fromHex("ffda"));
    const qsizetype end = bytes.lastIndexOf(QByteArray::fromHex("ffd9"));
    Q_ASSERT(lastScan > 0 && end > lastScan);
    return bytes.left(end) + bytes.mid(lastScan, end - lastScan).repeated(100) + bytes.mid(end);
}

// The program's tone with the data chunk's length changed by `factor`.
QByteArray wavClaiming(double factor) {
    QByteArray bytes = TestProgram::wav(300);
    const qsizetype data = bytes.indexOf("data");
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + data + 4);
    qToLittleEndian(quint32(length * factor) & ~1u, bytes.data() + data + 4);
    return bytes;
}

// A House layout: hotspot 6 where it belongs, and the rest as no writer would make it.
QByteArray absurdLayout(bool thousands) {
    layout::PageLayout good;
    good.hotspots[6] = {fixture::box(3000, 3000, 1500, 1200), {}};
    QJsonObject file = QJsonDocument::fromJson(layout::write(good, id::House)).object();
    QJsonArray hotspots = file.value(QStringLiteral("hotspots")).toArray();
    const auto entry = [](const QJsonValue& item, const QJsonValue& left, const QJsonValue& top,
                          const QJsonValue& width, const QJsonValue& height) {
        return QJsonObject{{"item", item}, {"left", left}, {"top", top}, {"width", width}, {"height", height}};
    };
    if (thousands) {
        // Each item of the page listed again and again, and thousands of items it does not have.
        for (int i = 0; i < 5000; ++i)
            hotspots.append(entry(i % 40 == 0 ? 6 : 1000 + i, 15 * (i % 800), 15 * (i % 600), 150, 150));
    } else {
        hotspots.append(entry(12, -15000, 0, 1500, 1200));
        hotspots.append(entry(13, 1e300, 0, 1500, 1200));
        hotspots.append(entry(14, 0, 0, -1500, 1200));
        hotspots.append(entry(15, 0, 0, 2147483648.0, 1200));
        hotspots.append(entry(16, QStringLiteral("NaN"), 0, 1500, 1200));
        hotspots.append(entry(17, QJsonValue(), 0, 1500, 1200));
        hotspots.append(entry(-6, 0, 0, 1500, 1200));
        hotspots.append(entry(2147483647, 0, 0, 1500, 1200));
        file.insert(QStringLiteral("frames"), QJsonArray{entry(6, 0, 0, 1e9, -1e9)});
    }
    file.insert(QStringLiteral("hotspots"), hotspots);
    return QJsonDocument(file).toJson();
}

// Puts the damaged file at `relative` under the program folder ("Pictures/House/Background.jpg").
void plant(TestProgram& t, const QString& relative, Fault fault, const QByteArray& good) {
    const QString path = t.folder() + relative;
    QFile::remove(path);
    switch (fault) {
        case Missing:
            t.program().pictures.rescan();
            t.program().sounds.rescan();
            return;
        case Empty:
            t.writeFile(relative, QByteArray());
            return;
        case Truncated:
            t.writeFile(relative, good.left(good.size() / 2));
            return;
        case Garbage:
            t.writeFile(relative, garbage(5000));
            return;
        case RecordingAsPicture:
            t.writeFile(relative, TestProgram::wav(200));
            return;
        case OtherPictureFormat:
            t.writeFile(relative, otherPictureFormat(relative));
            return;
        case HugePng:
            t.writeFile(relative, hugePng());
            return;
        case HugeJpeg:
            t.writeFile(relative, hugeJpeg());
            return;
        case PictureAsRecording:
            t.writeFile(relative, encode(filled(64, 64), "JPEG"));
            return;
        case HeaderLonger:
            t.writeFile(relative, wavClaiming(2));
            return;
        case HeaderShorter:
            t.writeFile(relative, wavClaiming(0.5));
            return;
        case PictureAsLayout:
            t.writeFile(relative, encode(filled(64, 64), "PNG"));
            return;
        case AbsurdNumbers:
            t.writeFile(relative, absurdLayout(false));
            return;
        case ThousandsOfHotspots:
            t.writeFile(relative, absurdLayout(true));
            return;
        case Directory:
            QDir().mkpath(path);
            t.program().pictures.rescan();
            t.program().sounds.rescan();
            return;
        case Unreadable:
            t.writeFile(relative, good);
            QFile::setPermissions(path, QFileDevice::Permissions());
            return;
        case LinkToPipe:
        case LinkToDevice: {
            QString target = QStringLiteral("/dev/zero");
            if (fault == LinkToPipe) {
                target = t.folder() + QStringLiteral("pipe-") + QString::number(qHash(relative));
                QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
            }
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(QFile::link(target, path));
            t.program().pictures.rescan();
            t.program().sounds.rescan();
            return;
        }
        case Oversized: {
            // Sparse: it takes no room on the disk.
            t.writeFile(relative, good);
            QFile file(path);
            QVERIFY(file.resize(qint64(300) * 1024 * 1024));
            return;
        }
        case HugeProgressiveJpeg:
            t.writeFile(relative, hugeProgressiveJpeg());
            return;
        case ManyScansJpeg:
            t.writeFile(relative, manyScansJpeg());
            return;
    }
}

QString filePath(const QString& backslashName) {
    return QString(backslashName).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// What a damaged file may cost in resident memory (a decode of one huge picture would take 1.6 GB).
constexpr qint64 MemoryBound = 48 * 1024 * 1024;

// A queued call still runs: nothing holds the event loop.
bool eventLoopAnswers() {
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    return ran;
}

// An audio device that takes every sample.
class AcceptingStream final : public PcmStream {
public:
    bool start(const PcmFormat&) override { return true; }
    qint64 write(const QByteArray& pcm) override { return pcm.size(); }
    void finish() override {}
    void stop() override {}
};

// The real sound output behind the program's recording one: what is heard, by file path or
// "alert", in order.
struct Audible {
    TestProgram& t;
    WavSoundOutput output{std::make_unique<AcceptingStream>()};
    QStringList heard;
    explicit Audible(TestProgram& program) : t(program) {
        output.setStartedCallback([this](const QString& what) { heard << what; });
        t.sound.passOn = &output;
    }
    ~Audible() { t.sound.passOn = nullptr; }
};

// The names of the recordings of one kind that a topic's page can ask for (with the shared ones).
QStringList recordingsOf(int topicId, std::initializer_list<content::RecordingKind> kinds) {
    QStringList names;
    for (const content::Recording& r : content::allRecordings()) {
        if (std::find(kinds.begin(), kinds.end(), r.kind) == kinds.end()) continue;
        if (r.topicId == topicId || r.topicId == -1) names << r.name;
    }
    return names;
}

// The first topic whose sentences are shown as pictures in an inset box.
int insetTopic() {
    for (int topic = 0; topic < content::TopicCount; ++topic) {
        if (content::topic(topic).sentenceStyle == content::SentenceStyle::Inset &&
            variants::pageVariant(topic).inset.exists())
            return topic;
    }
    return -1;
}

// An item of House with a word (its hotspot click says it).
int houseWord() {
    for (int n : content::topic(id::House).hotspotItems) {
        if (!content::word(id::House, n).value_or(QString()).trimmed().isEmpty() &&
            content::itemForHotspot(id::House, n) == n)
            return n;
    }
    return -1;
}

// Advances in steps of 10 ms, letting queued sound starts run, until one of `names` is asked for.
bool stepUntilAsked(Page& p, const QStringList& names, int limitMs) {
    for (int waited = 0; waited <= limitMs; waited += 10) {
        for (const RecordingSoundOutput::Event& e : p.t.sound.events) {
            if (names.contains(e.name, Qt::CaseInsensitive)) {
                QCoreApplication::processEvents();
                return true;
            }
        }
        p.advance(10);
        QCoreApplication::processEvents();
    }
    return false;
}

const QString PagePicture = QStringLiteral("page picture");
const QString SentencePicture = QStringLiteral("sentence picture");
const QString OverlayPicture = QStringLiteral("overlay picture");
const QString DishPicture = QStringLiteral("dish picture");
const QString PolishPicture = QStringLiteral("Polish picture");
const QString FlagPicture = QStringLiteral("flag picture");

const QString WordRecording = QStringLiteral("word recording");
const QString SentenceRecording = QStringLiteral("sentence recording");
const QString PromptRecording = QStringLiteral("prompt recording");
const QString Music = QStringLiteral("music");
const QString Blank = QStringLiteral("Blank.wav");

}  // namespace

class BadContentTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }
    void cleanup() { pictures::PictureCache::shared().releaseUnused(); }

    // A picture that cannot be shown leaves its box empty, and the page goes on; a whole picture
    // in a format its name does not say is shown (the content decides the format).
    void picturesFallBackToAnEmptyBox_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("shown");
        for (const QString& reader :
             {PagePicture, SentencePicture, OverlayPicture, DishPicture, PolishPicture, FlagPicture}) {
            for (const Fault fault :
                 {Missing, Empty, Truncated, Garbage, RecordingAsPicture, OtherPictureFormat, HugePng, HugeJpeg,
                  Directory, Unreadable, LinkToPipe, LinkToDevice, Oversized, HugeProgressiveJpeg, ManyScansJpeg}) {
                // A missing flag is LanguageTest::chooserLayout's.
                if (reader == FlagPicture && fault == Missing) continue;
                QTest::addRow("%s: %s", qPrintable(reader), FaultNames[fault])
                    << reader << int(fault) << (fault == OtherPictureFormat);
            }
        }
    }
    void picturesFallBackToAnEmptyBox() {
        QFETCH(QString, reader);
        QFETCH(int, fault);
        QFETCH(bool, shown);
        if (fault == Unreadable && ::geteuid() == 0) QSKIP("run as root, every file can be read");
        const qint64 before = residentBytes();

        if (reader == FlagPicture) {
            // The language chooser: a flag without a picture shows the language's name.
            TestProgram t;
            const QString name = QStringLiteral("Pictures/") + filePath(flagPictureName(2));
            plant(t, name, Fault(fault), goodPicture(name));
            LingoSelector chooser;
            chooser.show();
            chooser.grab();
            const Button* flag = chooser.languageBox()->flag(2);
            QCOMPARE(!flag->icon().isNull(), shown);
            QCOMPARE(flag->text(), shown ? QString() : languageName(2));
            QVERIFY(eventLoopAnswers());
            QVERIFY2(residentBytes() - before < MemoryBound, qPrintable(QString::number(residentBytes() - before)));
            return;
        }

        const int topic = reader == SentencePicture ? insetTopic()
                          : reader == DishPicture   ? id::FoodAndDrink
                                                    : id::House;
        QVERIFY(topic >= 0);
        QStringList files;  // the pictures the case damages, relative to the program folder
        const auto picture = [&files](const QString& name) { files << QStringLiteral("Pictures/") + filePath(name); };
        std::vector<std::pair<QString, int>> overlays;  // House's overlays and the sentence each shows with
        if (reader == PagePicture) picture(content::pagePictureName(topic));
        if (reader == SentencePicture) {
            for (int s : content::sentenceIndices(topic)) picture(content::sentencePictureName(topic, s));
        }
        if (reader == OverlayPicture) {
            for (const variants::Overlay& o : variants::pageVariant(topic).overlays) {
                overlays.emplace_back(o.name, o.sentence);
                picture(QStringLiteral("House\\") + o.name + QStringLiteral(".gif"));
            }
        }
        if (reader == DishPicture) {
            for (int n = 0; n < special::FoodAndDrinkPage::DishCount; ++n)
                picture(special::FoodAndDrinkPage::dishPictureName(n));
        }
        if (reader == PolishPicture) picture(QStringLiteral("Hints\\PolishNext.gif"));

        Page p(topic, [&](TestProgram& t) {
            if (reader == OverlayPicture) {
                layout::PageLayout l = exercise_fixture::gridLayout(topic);
                int i = 0;
                for (const auto& [name, sentence] : overlays)
                    l.overlays[name] = {fixture::box(1000 + 2000 * i++, 7000, 1500, 900),
                                        QStringLiteral("House\\") + name + ".gif"};
                fixture::writeLayout(t, topic, l);
            }
            if (reader == PolishPicture) t.state().InterfaceLanguage = 4;
            for (const QString& f : files) plant(t, f, Fault(fault), goodPicture(f));
        });
        TopicPage* page = p.page;
        PictureBox* box = nullptr;
        if (reader == PagePicture) {
            box = page->picture1();
        } else if (reader == SentencePicture) {
            p.press(2);
            p.advance(100);
            QVERIFY(page->insetBox()->isVisible());
            box = page->insetPicture();
        } else if (reader == OverlayPicture) {
            // Sentences mode shows the overlay of its first sentence with it.
            p.press(2);
            p.advance(100);
            const int first = content::topic(topic).sentenceSequence.front();
            for (const auto& [name, sentence] : overlays) {
                if (sentence == first) box = page->overlay(name);
            }
            QVERIFY(box && box->isVisible());
        } else if (reader == DishPicture) {
            // Words mode shows the dish of the menu entry under the pointer, after the label delay.
            p.advance(1000);
            fixture::moveTo(page, fixture::at(page->clickFrame(26), 150, 150));
            p.advance(1000);
            auto& food = dynamic_cast<special::FoodAndDrinkPage&>(page->behaviour());
            QVERIFY(food.dishBox()->isVisible());
            box = food.dish();
        } else if (reader == PolishPicture) {
            // A right answer in the quiz, then the pointer over "Suivant": its Polish picture.
            p.press(3);
            p.waitForAnswerWait();
            p.clickHotspot(p.question());
            QuizForm& form = p.quiz().form();
            for (int waited = 0; waited < 3000 && !form.isVisible(); waited += 10) p.advance(10);
            QVERIFY(form.isVisible());
            movePointer(form.command1(), 600, 210);
            p.advance(1000);
            box = form.nextPolish();
            QVERIFY(!box->isHidden());
        }
        QVERIFY(box);
        page->grab();
        box->grab();
        QCOMPARE(box->hasPicture(), shown);
        QCOMPARE(box->pictureSize().isEmpty(), !shown);
        QCOMPARE(int(page->PageMode), reader == PagePicture || reader == DishPicture ? 1
                                      : reader == PolishPicture                      ? 3
                                                                                     : 2);

        // The page goes on: the pupil can still take a word (where the page shows its words).
        if (reader == PagePicture) {
            const int word = houseWord();
            p.clickHotspot(word);
            p.advance(2000);
            QVERIFY(p.sounds().contains(content::wordSoundName(topic, word)));
        }
        QVERIFY(eventLoopAnswers());
        QVERIFY2(residentBytes() - before < MemoryBound, qPrintable(QString::number(residentBytes() - before)));
    }

    // A recording that cannot be played gives the alert where it would have played; a header
    // that promises less than the file holds plays what it promises; "Blank.wav" is a stop
    // whatever the file is.
    void recordingsFallBackToTheAlert_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("fault");
        for (const QString& reader : {WordRecording, SentenceRecording, PromptRecording, Music, Blank}) {
            for (const Fault fault : {Missing, Empty, Truncated, Garbage, PictureAsRecording, HeaderLonger,
                                      HeaderShorter, Directory, Unreadable}) {
                QTest::addRow("%s: %s", qPrintable(reader), FaultNames[fault]) << reader << int(fault);
            }
        }
    }
    void recordingsFallBackToTheAlert() {
        QFETCH(QString, reader);
        QFETCH(int, fault);
        if (fault == Unreadable && ::geteuid() == 0) QSKIP("run as root, every file can be read");
        const qint64 before = residentBytes();
        using Kind = content::RecordingKind;
        const QStringList names = reader == WordRecording       ? recordingsOf(id::House, {Kind::Word})
                                  : reader == SentenceRecording ? recordingsOf(id::House, {Kind::Sentence})
                                  : reader == PromptRecording ? recordingsOf(id::House, {Kind::Prompt, Kind::Question})
                                  : reader == Music           ? recordingsOf(id::House, {Kind::Music})
                                                              : recordingsOf(id::House, {Kind::Silence});
        QVERIFY(!names.isEmpty());
        Page p(id::House, [&](TestProgram& t) {
            for (const QString& name : names)
                plant(t, QStringLiteral("Sounds/") + filePath(name), Fault(fault), TestProgram::wav(300));
        });
        Audible audible(p.t);

        if (reader == Blank) {
            p.t.program().player().PlaySound(QStringLiteral("Blank.wav"));
            QCoreApplication::processEvents();
            QCOMPARE(p.t.sound.names().last(), QStringLiteral("<stop>"));
            QCOMPARE(audible.heard, QStringList());
        } else {
            if (reader == WordRecording) p.clickHotspot(houseWord());
            if (reader == SentenceRecording) p.press(2);
            if (reader == PromptRecording) p.press(3);
            if (reader == Music) p.t.program().music().arm();
            QVERIFY(stepUntilAsked(p, names, 5000));
            QVERIFY(!audible.heard.isEmpty());
            const QString asked = [&] {
                for (const RecordingSoundOutput::Event& e : p.t.sound.events)
                    if (names.contains(e.name, Qt::CaseInsensitive)) return e.name;
                return QString();
            }();
            if (fault == HeaderShorter) {
                QCOMPARE(audible.heard.last(), p.t.program().sounds.resolve(asked));
            } else {
                QCOMPARE(audible.heard.last(), WavSoundOutput::AlertName);
            }
            // The mode goes on in virtual time with nothing held up.
            p.advance(3000);
            QCoreApplication::processEvents();
        }
        QVERIFY(eventLoopAnswers());
        QVERIFY2(residentBytes() - before < MemoryBound, qPrintable(QString::number(residentBytes() - before)));
    }

    // The pictures' manifest names what each picture shows to screen readers: one that cannot be
    // read whole as a small regular file names nothing, at once, and the program goes on.
    void manifestFaultsNameNothing_data() {
        QTest::addColumn<int>("fault");
        for (const Fault fault : {Missing, Empty, Garbage, Directory, LinkToPipe, LinkToDevice, Oversized})
            QTest::addRow("%s", FaultNames[fault]) << int(fault);
    }
    void manifestFaultsNameNothing() {
        QFETCH(int, fault);
        const qint64 before = residentBytes();
        TestProgram t;
        plant(t, QStringLiteral("Pictures/manifest.tsv"), Fault(fault),
              "file\tshows\nHouse\\Background.jpg\tthe house and its garden\n");
        QCOMPARE(t.program().pictureManifest.describe(QStringLiteral("House\\Background.jpg")), QString());
        QVERIFY(eventLoopAnswers());
        QVERIFY2(residentBytes() - before < MemoryBound, qPrintable(QString::number(residentBytes() - before)));
    }

    // A layout file that cannot be read gives a page without hotspots; one with faults keeps
    // what it can use. Either way the mode buttons work.
    void layoutFaultsLeaveOnlyTheHotspotsThatCanBeUsed_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QList<int>>("hotspots");
        for (const Fault fault : {Missing, Empty, Truncated, Garbage, PictureAsLayout, AbsurdNumbers,
                                  ThousandsOfHotspots, Directory, Unreadable, LinkToPipe, LinkToDevice, Oversized}) {
            const bool partly = fault == AbsurdNumbers || fault == ThousandsOfHotspots;
            QTest::addRow("%s", FaultNames[fault]) << int(fault) << (partly ? QList<int>{6} : QList<int>{});
        }
    }
    void layoutFaultsLeaveOnlyTheHotspotsThatCanBeUsed() {
        QFETCH(int, fault);
        QFETCH(QList<int>, hotspots);
        if (fault == Unreadable && ::geteuid() == 0) QSKIP("run as root, every file can be read");
        const qint64 before = residentBytes();
        Page p(id::House, [&](TestProgram& t) {
            fixture::writePagePicture(t, id::House);
            const QString name = QStringLiteral("Pictures/") + filePath(layout::fileName(id::House));
            plant(t, name, Fault(fault), layout::write(exercise_fixture::gridLayout(id::House), id::House));
        });
        TopicPage* page = p.page;
        QList<int> present;
        for (int n : content::topic(id::House).hotspotItems) {
            if (page->clickFrame(n)) present << n;
        }
        QCOMPARE(present, hotspots);
        if (!hotspots.isEmpty()) {
            // The first listing of item 6 is the one kept.
            QCOMPARE(page->clickFrame(6)->geometry(), twips::rect(3000, 3000, 1500, 1200));
            p.clickHotspot(6);
            p.advance(2000);
            QVERIFY(p.sounds().contains(content::wordSoundName(id::House, 6)));
        }
        page->grab();
        // Every mode starts and runs on.
        for (int mode : {2, 3, 4, 5, 1}) {
            p.press(mode);
            p.advance(3000);
            QCOMPARE(int(page->PageMode), mode);
        }
        QVERIFY(eventLoopAnswers());
        QVERIFY2(residentBytes() - before < MemoryBound, qPrintable(QString::number(residentBytes() - before)));
    }
};

PARLAVISTA_TEST(BadContentTest)
#include "BadContentTest.moc"
