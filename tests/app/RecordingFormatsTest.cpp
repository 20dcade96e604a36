// SPDX-License-Identifier: GPL-3.0-or-later
// Teachers' recordings in FLAC, Ogg Vorbis, Opus and MP3, read through libsndfile: each plays
// what it holds on the real sound output (a recording stream in virtual time), and each of them
// damaged or cut short gives the alert and nothing else, as a WAV file does.
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "app/AlertSound.h"
#include "app/DecodedRecording.h"
#include "app/PcmStream.h"
#include "app/Recording.h"
#include "app/WavSoundOutput.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

struct Encoding {
    const char* extension;
    int format;
    int rate;
};
const Encoding Encodings[] = {
    {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050},
    {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050},
    {"opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000},
    {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 22050},
};

// Seconds of a 440 Hz tone in the encoding, as libsndfile writes it (empty if it cannot); an MP3
// at a variable bit rate with an index frame first, unless `constantBitrate`.
QByteArray encodedTone(const Encoding& e, int channels = 1, bool constantBitrate = false, int seconds = 1) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.") + e.extension);
    SF_INFO info{};
    info.samplerate = e.rate;
    info.channels = channels;
    info.format = e.format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) return {};
    if (constantBitrate) {
        int mode = SF_BITRATE_MODE_CONSTANT;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    }
    std::vector<short> samples(size_t(e.rate) * channels * seconds);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(8000 * std::sin(2 * M_PI * 440 * double(i / channels) / e.rate));
    sf_writef_short(file, samples.data(), sf_count_t(e.rate) * seconds);
    sf_close(file);
    QFile written(path);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

// An audio device that keeps the samples it is sent.
class KeepingStream final : public PcmStream {
public:
    explicit KeepingStream(QByteArray& bytes, QList<PcmFormat>& formats) : bytes_(bytes), formats_(formats) {}
    bool start(const PcmFormat& format) override {
        formats_ << format;
        return true;
    }
    qint64 write(const QByteArray& pcm) override {
        bytes_ += pcm;
        return pcm.size();
    }
    void finish() override {}
    void stop() override {}

private:
    QByteArray& bytes_;
    QList<PcmFormat>& formats_;
};

QByteArray alertSamples() {
    WavFile alert;
    return alert.openBytes(alertWav()) ? alert.read(alert.frames()) : QByteArray();
}

}  // namespace

class RecordingFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void eachFormatPlaysWhatItHolds_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("channels");
        for (int i = 0; i < int(std::size(Encodings)); ++i) {
            QTest::newRow(Encodings[i].extension) << i << 1;
            QTest::newRow(QByteArray(Encodings[i].extension) + " stereo") << i << 2;
        }
    }
    void eachFormatPlaysWhatItHolds() {
        QFETCH(int, encoding);
        QFETCH(int, channels);
        const Encoding& e = Encodings[encoding];
        const QByteArray bytes = encodedTone(e, channels);
        QVERIFY2(!bytes.isEmpty(), "libsndfile writes the format");
        TestProgram t;
        // Under the word's stem: the program asks for the WAV name.
        t.writeFile(QStringLiteral("Sounds/House/House106.") + e.extension, bytes);
        const QString path = t.program().sounds.resolve("House\\House106.wav");
        QVERIFY(path.endsWith(QStringLiteral("House106.") + e.extension));
        QByteArray heard;
        QList<PcmFormat> formats;
        QStringList started;
        WavSoundOutput output(std::make_unique<KeepingStream>(heard, formats));
        output.setStartedCallback([&](const QString& what) { started << what; });
        output.play("House\\House106.wav", path);
        QCoreApplication::processEvents();
        t.clock.advance(3000);
        QCOMPARE(started, QStringList{path});
        QCOMPARE(formats, (QList<PcmFormat>{{e.rate, channels, SampleType::Int16}}));
        // The whole second, and a tone: not silence.
        QCOMPARE(heard.size(), qsizetype(e.rate) * channels * 2);
        const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
        int loudest = 0;
        for (qsizetype i = 0; i < heard.size() / 2; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
        QVERIFY2(loudest > 4000, qPrintable(QString::number(loudest)));
    }

    // Cut short anywhere, or damaged in its middle: the alert, and nothing of the file.
    void damagedFilesGiveTheAlert_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("damage");
        for (int i = 0; i < int(std::size(Encodings)); ++i) {
            for (const char* damage : {"cut at a tenth", "cut in half", "cut near the end", "header only"})
                QTest::newRow(QByteArray(Encodings[i].extension) + ": " + damage) << i << QString::fromLatin1(damage);
        }
        QTest::newRow("flac: middle overwritten") << 0 << "middle overwritten";
        QTest::newRow("a JPEG under a recording's name") << 3 << "jpeg";
        QTest::newRow("garbage") << 1 << "garbage";
        QTest::newRow("empty") << 1 << "empty";
    }
    void damagedFilesGiveTheAlert() {
        QFETCH(int, encoding);
        QFETCH(QString, damage);
        const Encoding& e = Encodings[encoding];
        QByteArray bytes = encodedTone(e);
        QVERIFY(!bytes.isEmpty());
        if (damage == "cut at a tenth") bytes.truncate(bytes.size() / 10);
        if (damage == "cut in half") bytes.truncate(bytes.size() / 2);
        if (damage == "cut near the end") bytes.truncate(bytes.size() * 97 / 100);
        if (damage == "header only") bytes.truncate(std::min<qsizetype>(bytes.size(), 60));
        if (damage == "middle overwritten") bytes.replace(bytes.size() / 2, 400, QByteArray(400, '\xff'));
        if (damage == "jpeg") bytes = TestProgram::encode(QImage(16, 16, QImage::Format_RGB32), "JPEG");
        if (damage == "garbage") {
            bytes.resize(5000);
            for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
        }
        if (damage == "empty") bytes.clear();
        TestProgram t;
        t.writeFile(QStringLiteral("Sounds/Word.") + e.extension, bytes);
        const QString path = t.folder() + "Sounds/Word." + e.extension;
        QString why;
        QVERIFY(!openRecording(path, &why));
        QVERIFY(!why.isEmpty());
        QByteArray heard;
        QList<PcmFormat> formats;
        QStringList started;
        WavSoundOutput output(std::make_unique<KeepingStream>(heard, formats));
        output.setStartedCallback([&](const QString& what) { started << what; });
        output.play("Word.wav", path);
        QCoreApplication::processEvents();
        t.clock.advance(3000);
        QCOMPARE(started, QStringList{WavSoundOutput::AlertName});
        QCOMPARE(heard, alertSamples());
    }

    // Many MP3 files of a constant bit rate carry no index frame: the decoder only estimates
    // their length. Such a file plays whole; cut inside a frame, it gives the alert.
    void anMp3WithoutAnIndexFramePlaysWholeAndCutGivesTheAlert() {
        const Encoding& mp3 = Encodings[3];
        const QByteArray bytes = encodedTone(mp3, 1, true);
        QVERIFY(bytes.indexOf("Xing") < 0 && bytes.indexOf("Info") < 0);
        TestProgram t;
        t.writeFile("Sounds/Whole.mp3", bytes);
        t.writeFile("Sounds/Cut.mp3", bytes.left(bytes.size() / 2 + 7));
        QByteArray heard;
        QList<PcmFormat> formats;
        QStringList started;
        WavSoundOutput output(std::make_unique<KeepingStream>(heard, formats));
        output.setStartedCallback([&](const QString& what) { started << what; });
        output.play("Whole.wav", t.program().sounds.resolve("Whole.wav"));
        QCoreApplication::processEvents();
        t.clock.advance(3000);
        QCOMPARE(started, QStringList{t.folder() + "Sounds/Whole.mp3"});
        // About the second it holds, give or take a frame of the encoder's delay and padding.
        QVERIFY2(qAbs(heard.size() / 2 - mp3.rate) < 2 * 1152, qPrintable(QString::number(heard.size() / 2)));
        heard.clear();
        output.play("Cut.wav", t.program().sounds.resolve("Cut.wav"));
        QCoreApplication::processEvents();
        t.clock.advance(3000);
        QCOMPARE(started.last(), WavSoundOutput::AlertName);
        QCOMPARE(heard, alertSamples());
    }

    // Ogg and MP3 recordings are decoded as they play: a file cut short while it plays (a
    // teacher copying over it) ends the sound where its samples end, and nothing hangs.
    void aRecordingCutWhilePlayingEndsThere_data() {
        QTest::addColumn<int>("encoding");
        QTest::newRow("ogg") << 1;
        QTest::newRow("opus") << 2;
        QTest::newRow("mp3") << 3;
    }
    void aRecordingCutWhilePlayingEndsThere() {
        QFETCH(int, encoding);
        const Encoding& e = Encodings[encoding];
        // Long enough that the decoder has not read it all as it opens.
        const QByteArray bytes = encodedTone(e, 1, false, 20);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Word.") + e.extension);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        DecodedRecording recording;
        QVERIFY2(recording.openFile(path), qPrintable(recording.error()));
        QCOMPARE(recording.read(e.rate / 10).size(), qsizetype(e.rate / 10) * 2);
        QVERIFY(QFile::resize(path, bytes.size() / 3));
        qint64 frames = e.rate / 10;
        for (int i = 0; i < 100 && recording.framesLeft() > 0; ++i) frames += recording.read(e.rate / 10).size() / 2;
        QCOMPARE(recording.framesLeft(), 0);
        QVERIFY2(frames < 10 * e.rate, qPrintable(QString::number(frames)));
    }

    // A named pipe or a folder under a recording's name is never opened for reading.
    void onlyRegularFilesAreDecoded() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Word.ogg");
        QDir().mkpath(folder);
        DecodedRecording recording;
        QVERIFY(!recording.openFile(folder));
        QCOMPARE(recording.error(), QStringLiteral("not a regular file"));
        QVERIFY(!recording.openFile(dir.filePath("Missing.ogg")));
        QCOMPARE(recording.error(), QStringLiteral("no such file"));
    }
};

PARLAVISTA_TEST(RecordingFormatsTest)
#include "RecordingFormatsTest.moc"
