// SPDX-License-Identifier: GPL-3.0-or-later
// The sound side of the content pack, built by the real builder into a temporary folder: every
// recording the program can ask for is there, a PCM WAV that is not silent; the manifest says
// what the program shows; the prompts end before the word that follows them; the music is long
// enough; the Alphabet song says each letter as the page frames it; a rebuild makes nothing and
// a missing file is made again.
#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/FileNames.h"
#include "content/QuestionWording.h"
#include "content/Recordings.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

// Every recording must be sampled at this rate; readWav rejects any other, so seconds() and
// soundEndSeconds can divide sample counts by it instead of by the file's own rate.
constexpr int Rate = 22050;

// What readWav found in one file: valid is set only for PCM (format 1), mono, 22050 Hz, 16-bit
// audio, and problem holds the text a failed check prints.
struct Wav {
    bool valid = false;
    QString problem;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<qint16> samples;
    double seconds() const { return double(samples.size()) / Rate; }
    // The loudest sample as a magnitude; the sample is widened to int first so that -32768 gives
    // 32768 rather than overflowing qint16.
    int peak() const {
        int peak = 0;
        for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
};

// Walks the RIFF chunks in file order and stops at the first data chunk, which must come after a
// fmt chunk; any unknown chunk between them is stepped over by its declared size.
Wav readWav(const QString& path) {
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wav.problem = u"missing"_s;
        return wav;
    }
    const QByteArray bytes = file.readAll();
    // A RIFF WAVE file opens with 12 bytes: "RIFF", a four-byte length, then "WAVE"; chunks start
    // right after.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wav.problem = u"not a RIFF WAVE file"_s;
        return wav;
    }
    qsizetype at = 12;
    bool haveFormat = false;
    // Each chunk has an 8-byte header, a four-character id and a little-endian body size, so the
    // loop needs at least 8 bytes left.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // In the fmt body the format tag sits at offset 0, channels at 2, sample rate at 4 and
        // bits per sample at 14, past the byte rate and block alignment.
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            wav.format = qFromLittleEndian<quint16>(bytes.constData() + body);
            wav.channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
            wav.bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || body + qsizetype(size) > bytes.size()) {
                wav.problem = u"data before its format, or cut short"_s;
                return wav;
            }
            // The body is read as 16-bit samples before the format is checked, and an odd last
            // byte is dropped: a 44100-byte body gives 22050 samples, one second.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * qsizetype(i));
            wav.valid = wav.format == 1 && wav.channels == 1 && wav.rate == Rate && wav.bits == 16;
            if (!wav.valid)
                wav.problem = u"format %1, %2 channels, %3 Hz, %4 bits"_s.arg(wav.format)
                                  .arg(wav.channels)
                                  .arg(wav.rate)
                                  .arg(wav.bits);
            return wav;
        }
        // Chunk bodies are padded to an even length, so a chunk declaring 15 bytes is followed by
        // the next header 16 bytes after its body starts.
        at = body + size + (size & 1);
    }
    wav.problem = u"no data chunk"_s;
    return wav;
}

// The time at which the sound ends: the last sample above 2 % of full scale.
double soundEndSeconds(const Wav& wav) {
    // Counts i down from the size so the unsigned index never wraps; a file with no sample above
    // the threshold reports 0 s.
    for (std::size_t i = wav.samples.size(); i-- > 0;)
        if (std::abs(int(wav.samples[i])) > 655) return double(i) / Rate;
    return 0;
}

// exitCode stays -1 when the builder crashed, so the tests' comparison with 0 fails.
struct Run {
    int exitCode = -1;
    QString output;
    qint64 ms = 0;
};

}  // namespace

class ContentPackTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRecordingIsAPcmWavThatIsNotSilent();
    void manifestSaysWhatTheProgramShows();
    void nothingBesideTheList();
    void promptsEndBeforeTheWordThatFollows_data();
    void promptsEndBeforeTheWordThatFollows();
    void musicLastsUntilItIsStartedAgain();
    void songSaysEachLetterAsItIsFramed();
    void rebuildMakesNothing();
    void missingOrChangedFileIsMadeAgain();

private:
    Run build();
    // Recording names may use backslashes as separators; they become slashes, so
    // "House\House106.wav" maps to Sounds/House/House106.wav under the temporary folder.
    QString path(const QString& name) const { return dir_.filePath(u"Sounds/"_s + QString(name).replace(u'\\', u'/')); }

    // One folder shared by every test: initTestCase fills it once, and QtTest runs the slots in
    // declaration order, so rebuildMakesNothing sees the untouched first build before
    // missingOrChangedFileIsMadeAgain removes and spoils files.
    QTemporaryDir dir_;
};

Run ContentPackTests::build() {
    QProcess process;
    // Error output is merged into standard output because the tests search the whole text for the
    // builder's counts.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // Only the sounds are built, from the source tree into dir_, using the builder and source
    // paths compiled into the test.
    process.start(QStringLiteral(CONTENTGEN_PATH), {u"--out"_s, dir_.path(), u"--source"_s,
                                                    QStringLiteral(PARLAVISTA_SOURCE_DIR), u"--only"_s, u"sounds"_s});
    // A full build may take up to ten minutes before the wait gives up.
    process.waitForFinished(600000);
    Run run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll()), clock.elapsed()};
    qInfo("%s", qPrintable(run.output.trimmed()));
    return run;
}

void ContentPackTests::initTestCase() {
    QVERIFY(dir_.isValid());
    const Run run = build();
    QCOMPARE(run.exitCode, 0);
    qInfo("full build of the recordings: %.1f s", double(run.ms) / 1000);
}

void ContentPackTests::everyRecordingIsAPcmWavThatIsNotSilent() {
    // Every file must last more than 0.04 s (about 882 samples); recordings of kind Silence must
    // be all zeros, and all others must reach a peak above 8000, roughly a quarter of full scale.
    for (const Recording& recording : allRecordings()) {
        const Wav wav = readWav(path(recording.name));
        QVERIFY2(wav.valid, qPrintable(recording.name + u": "_s + wav.problem));
        QVERIFY2(wav.seconds() > 0.04, qPrintable(recording.name));
        if (recording.kind == RecordingKind::Silence)
            QVERIFY2(wav.peak() == 0, qPrintable(recording.name));
        else
            QVERIFY2(wav.peak() > 8000, qPrintable(recording.name + u" is (nearly) silent"_s));
    }
}

// The manifest holds one "name<TAB>text" line per recording, with '#' lines skipped and a literal
// backslash-n in the text standing for a line break; a name may appear only once.
void ContentPackTests::manifestSaysWhatTheProgramShows() {
    QFile file(dir_.filePath(u"Sounds/manifest.tsv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> says;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\n');
        if (line.startsWith(u'#')) continue;
        const qsizetype tab = line.indexOf(u'\t');
        QVERIFY2(tab > 0, qPrintable(line));
        QVERIFY2(!says.contains(line.left(tab)), qPrintable(line));
        says.insert(line.left(tab), line.mid(tab + 1).replace(u"\\n"_s, u"\n"_s));
    }
    QCOMPARE(says.size(), qsizetype(allRecordings().size()));
    for (const Recording& recording : allRecordings())
        QCOMPARE(says.value(recording.name, u"(not in the manifest)"_s), recording.text);

    // Words and sentences, straight from the program's own tables.
    int checked = 0;
    for (const TopicRecord& record : topics()) {
        // Family is checked for three persons, since itemForHotspot can give each person a
        // different item for the same hotspot.
        const int persons = record.id == topic_id::Family ? 3 : 1;
        for (int person = 0; person < persons; ++person) {
            for (int hotspot : record.hotspotItems) {
                const int item = itemForHotspot(record.id, hotspot, person);
                const std::optional<QString> shown = word(record.id, item);
                const QString name = wordSoundName(record.id, item);
                // A word without shown text or without its own recording is skipped, but every
                // sentence in the sequence below must be in the manifest, because a missing name
                // reads back as an empty string.
                if (!shown || shown->isEmpty() || !says.contains(name)) continue;
                QCOMPARE(says.value(name), *shown);
                ++checked;
            }
        }
        for (int s : record.sentenceSequence) {
            QCOMPARE(says.value(sentenceSoundName(record.id, s)), sentence(record.id, s).value_or(u"(none)"_s));
            ++checked;
        }
    }
    // The count guards against the loops matching nothing, which would let this test pass with no
    // comparison made.
    QVERIFY(checked > 1500);
}

void ContentPackTests::nothingBesideTheList() {
    QSet<QString> listed;
    for (const Recording& recording : allRecordings()) listed.insert(path(recording.name));
    // Any WAV under Sounds, in any subfolder, that allRecordings does not list fails the test.
    QDirIterator files(dir_.filePath(u"Sounds"_s), {u"*.wav"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QVERIFY2(listed.contains(file), qPrintable(file));
    }
}

void ContentPackTests::promptsEndBeforeTheWordThatFollows_data() {
    QTest::addColumn<QString>("name");
    // The delay in milliseconds after which the program starts the word recording that interrupts
    // this prompt.
    QTest::addColumn<int>("nextAfterMs");
    // Each of these is cut off by a word recording started after a fixed delay.
    QTest::newRow("wrong answer") << u"gen001.wav"_s << wrongAnswerWordDelayMs(topic_id::House);
    QTest::newRow("wrong answer, phrase topics") << u"gen003.wav"_s << wrongAnswerWordDelayMs(topic_id::Numbers);
    QTest::newRow("Trouve") << u"gen004.wav"_s << WordAfterTrouveMs;
    QTest::newRow("Write right") << u"gen002.wav"_s << writeRightWordDelayMs(topic_id::House);
    QTest::newRow("Write right, Numbers") << u"gen005.wav"_s << writeRightWordDelayMs(topic_id::Numbers);
    QTest::newRow("Write answer shown") << u"gen007.wav"_s << writeRevealWordDelayMs(topic_id::Road);
}

void ContentPackTests::promptsEndBeforeTheWordThatFollows() {
    QFETCH(QString, name);
    QFETCH(int, nextAfterMs);
    const Wav wav = readWav(path(name));
    QVERIFY(wav.valid);
    // A prompt whose last loud sample falls at 1.2 s passes only against a delay of 1200 ms or
    // more.
    QVERIFY2(soundEndSeconds(wav) * 1000 <= nextAfterMs,
             qPrintable(u"%1 ends at %2 ms"_s.arg(name).arg(soundEndSeconds(wav) * 1000)));
}

void ContentPackTests::musicLastsUntilItIsStartedAgain() {
    const Wav music = readWav(path(u"Music.wav"_s));
    QVERIFY(music.valid);
    // The music must run at least 35.6 s.
    QVERIFY2(music.seconds() >= 35.6, qPrintable(QString::number(music.seconds())));
    // It plays all through: no second of it is silent before the end.
    for (int second = 0; second + 2 < int(music.seconds()); ++second) {
        int peak = 0;
        for (int i = second * Rate; i < (second + 1) * Rate; ++i)
            peak = std::max(peak, std::abs(int(music.samples[std::size_t(i)])));
        QVERIFY2(peak > 3000, qPrintable(u"second %1"_s.arg(second)));
    }
}

void ContentPackTests::songSaysEachLetterAsItIsFramed() {
    // The melody lies below 900 Hz; above 1500 Hz only the voice is heard. In 5 ms frames of that
    // band, a letter starts where the level rises above 2 % of its loudest after at least 20 ms
    // below it.
    QProcess sox;
    // Requires sox on the path; it writes raw signed 16-bit mono samples to standard output, and
    // the single-frequency sinc effect keeps only the band above 1500 Hz.
    sox.start(u"sox"_s, {path(u"Alphabet_Song.wav"_s), u"-t"_s, u"raw"_s, u"-e"_s, u"signed"_s, u"-b"_s, u"16"_s,
                         u"-c"_s, u"1"_s, u"-"_s, u"sinc"_s, u"1500"_s});
    QVERIFY(sox.waitForFinished(60000));
    const QByteArray raw = sox.readAllStandardOutput();
    // More than 22050 bytes, i.e. more than half a second of samples.
    QVERIFY(raw.size() > Rate);
    // 22050 / 200 truncates to 110 samples, about 5 ms per frame.
    const int frame = Rate / 200;
    std::vector<double> level;
    // Each step moves 2 * frame bytes; a partial frame at the end is dropped.
    for (qsizetype at = 0; at + 2 * frame <= raw.size(); at += 2 * frame) {
        double sum = 0;
        for (int i = 0; i < frame; ++i) {
            const double s = qFromLittleEndian<qint16>(raw.constData() + at + 2 * i);
            sum += s * s;
        }
        level.push_back(std::sqrt(sum / frame));
    }
    const double threshold = 0.02 * *std::max_element(level.begin(), level.end());
    std::vector<double> onsets;
    // quiet counts the frames below the threshold in a row; four frames are about 20 ms, and
    // starting at 4 lets a sound in frame 0 count as an onset.
    int quiet = 4;  // the start of the song counts as quiet
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (level[i] < threshold) {
            ++quiet;
            continue;
        }
        // Frame index to milliseconds: frame 200 starts at 200 * 110 / 22050 * 1000, about 997.7
        // ms.
        if (quiet >= 4) onsets.push_back(double(i) * frame / Rate * 1000);
        quiet = 0;
    }
    for (int letter = 0; letter < alphabet::LetterCount; ++letter) {
        const double framed = alphabet::songLetterOnsetMs(letter);
        // Picks the heard onset closest to where the page frames this letter; it must lie within
        // 100 ms.
        const auto nearest = std::min_element(onsets.begin(), onsets.end(), [framed](double a, double b) {
            return std::abs(a - framed) < std::abs(b - framed);
        });
        QVERIFY(nearest != onsets.end());
        QVERIFY2(
            std::abs(*nearest - framed) <= 100,
            qPrintable(
                u"letter %1 framed at %2 ms, heard at %3 ms"_s.arg(QChar(u'A' + letter)).arg(framed).arg(*nearest)));
    }
    // Nothing is said in the silence between the letters beyond the letters' own syllables.
    QVERIFY2(onsets.size() <= std::size_t(alphabet::LetterCount) + 8, qPrintable(QString::number(onsets.size())));
}

void ContentPackTests::rebuildMakesNothing() {
    // A rebuild with nothing to do must leave the manifest unrewritten, so its modification time
    // stays the same.
    const QDateTime manifestTime = QFileInfo(path(u"manifest.tsv"_s)).lastModified();
    const Run run = build();
    QCOMPARE(run.exitCode, 0);
    // The builder's summary reports the three counts in this wording.
    QVERIFY2(run.output.contains(u"0 synthesised, 0 copied, 0 made"_s), qPrintable(run.output));
    QCOMPARE(QFileInfo(path(u"manifest.tsv"_s)).lastModified(), manifestTime);
    qInfo("rebuild with nothing to do: %.2f s", double(run.ms) / 1000);
}

void ContentPackTests::missingOrChangedFileIsMadeAgain() {
    const QString word = path(u"House\\House106.wav"_s);
    const QString music = path(u"Music.wav"_s);
    const double wordSeconds = readWav(word).seconds();
    QVERIFY(QFile::remove(word));
    {
        QFile f(music);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a recording");
    }
    const Run run = build();
    QCOMPARE(run.exitCode, 0);
    // The word is made again from its text (or copied from a recording that says the same), the
    // music from its score; nothing else is touched.
    QVERIFY2(run.output.contains(u" 1 made"_s), qPrintable(run.output));
    // The deleted word may be synthesised again or copied from another recording with the same
    // text; either way exactly one file is remade.
    QVERIFY2(run.output.contains(u" 1 synthesised, 0 copied"_s) || run.output.contains(u" 0 synthesised, 1 copied"_s),
             qPrintable(run.output));
    QVERIFY(readWav(word).valid);
    // The remade word must last within 50 ms of the one that was deleted.
    QVERIFY(std::abs(readWav(word).seconds() - wordSeconds) < 0.05);
    QVERIFY(readWav(music).seconds() >= 35.6);
}

// Runs without a GUI application, since nothing here draws.
QTEST_GUILESS_MAIN(ContentPackTests)

#include "ContentPackTests.moc"
