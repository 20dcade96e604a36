// SPDX-License-Identifier: GPL-3.0-or-later
// Reading recordings: which files are played and which give the alert, and the samples read back.
#include <QTest>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/AlertSound.h"
#include "app/WavFile.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

// Registering SampleType lets it serve as a QTest data column.
Q_DECLARE_METATYPE(SampleType)

namespace {

// Writes the lowest `bytes` bytes of value lowest first; le(0x0102, 2) gives 02 01.
QByteArray le(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// 0xFFFFFFFE marks "use the body's size"; any other value is written as given, so rows can declare
// a wrong length. An odd body gets one pad byte that the length does not count.
QByteArray chunk(const char* id, const QByteArray& body, quint32 declared = 0xFFFFFFFE) {
    QByteArray out = QByteArray(id, 4) + le(declared == 0xFFFFFFFE ? quint32(body.size()) : declared, 4) + body;
    if (body.size() % 2) out += '\0';
    return out;
}

// By default blockAlign is channels * bits / 8 (stereo 16-bit gives 4), and the byte rate is rate
// * blockAlign. Passing blockAlign lets a row declare a mismatching one.
QByteArray fmtBody(int tag, int channels, int rate, int bits, int blockAlign = -1) {
    if (blockAlign < 0) blockAlign = channels * bits / 8;
    return le(quint32(tag), 2) + le(quint32(channels), 2) + le(quint32(rate), 4) + le(quint32(rate * blockAlign), 4) +
           le(quint32(blockAlign), 2) + le(quint32(bits), 2);
}

// An extensible format chunk whose sub-format is `subTag` (1 PCM, 3 float) with the standard GUID.
QByteArray extensibleBody(int subTag, int channels, int rate, int bits, bool standardGuid = true) {
    // The GUID is the 4-byte sub-format tag followed by a fixed 12-byte tail. standardGuid false
    // overwrites one byte of that tail so the GUID no longer matches.
    QByteArray guid = le(quint32(subTag), 4) + QByteArray("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    if (!standardGuid) guid[10] = 'X';
    // The extension size 22 covers what follows: 2 bytes of valid bits, a 4-byte channel mask and
    // the 16-byte GUID.
    return fmtBody(0xFFFE, channels, rate, bits) + le(22, 2) + le(quint32(bits), 2) + le(channels == 1 ? 4 : 3, 4) +
           guid;
}

// The RIFF length counts "WAVE" plus the chunks unless a row declares its own.
QByteArray riff(const QByteArray& chunks, quint32 declared = 0xFFFFFFFE) {
    return "RIFF" + le(declared == 0xFFFFFFFE ? quint32(4 + chunks.size()) : declared, 4) + "WAVE" + chunks;
}

// `n` bytes of recognisable samples.
QByteArray samples(int n) {
    // The i * 7 + 3 pattern wraps within a byte, so shifted or dropped bytes show up when samples
    // are compared.
    QByteArray out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) out[i] = char(i * 7 + 3);
    return out;
}

}  // namespace

// Builds WAVE files byte by byte and checks what WavFile accepts, the format and frame count it
// reports, and the bytes it reads back.
class WavFileTest : public QObject {
    Q_OBJECT
private slots:
    // Every file is checked whole before it plays: what passes is played, anything else gives
    // the alert.
    void opensOnlyWhatCanBePlayed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");  // "" when it plays
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<SampleType>("sample");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");

        // 2000 bytes of 16-bit mono samples make the 1000 frames most rows expect.
        const QByteArray pcm = samples(2000);
        const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
        const QByteArray good = riff(fmt16 + chunk("data", pcm));
        // The default frames and format only fill error rows, since the test checks them only when
        // the file opens.
        const auto row = [](const char* tag, const QByteArray& bytes, const QString& error, qint64 frames = 0,
                            SampleType sample = SampleType::Int16, int channels = 1, int rate = 22050) {
            QTest::newRow(tag) << bytes << error << frames << sample << channels << rate;
        };
        // What the content pack holds, and the other encodings teachers' recordings come in.
        row("16-bit mono PCM", good, "", 1000);
        row("the program's own tone", TestProgram::wav(50), "", 1102);
        // 8-bit mono uses one byte per frame, so 2000 bytes give 2000 frames.
        row("8-bit unsigned mono", riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)) + chunk("data", pcm)), "", 2000,
            SampleType::UInt8, 1, 11025);
        // 16-bit stereo uses four bytes per frame, so 2000 bytes give 500 frames.
        row("16-bit stereo at 44.1 kHz", riff(chunk("fmt ", fmtBody(1, 2, 44100, 16)) + chunk("data", pcm)), "", 500,
            SampleType::Int16, 2, 44100);
        // 24-bit stereo uses six bytes per frame, so 1998 bytes give 333 frames, reported as Int32
        // samples.
        row("24-bit stereo, read as 32-bit",
            riff(chunk("fmt ", fmtBody(1, 2, 48000, 24)) + chunk("data", pcm.left(1998))), "", 333, SampleType::Int32,
            2, 48000);
        // 32-bit float mono uses four bytes per frame: 500 frames.
        row("32-bit float mono", riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + chunk("data", pcm)), "", 500,
            SampleType::Float, 1, 8000);
        row("extensible 16-bit PCM", riff(chunk("fmt ", extensibleBody(1, 2, 22050, 16)) + chunk("data", pcm)), "", 500,
            SampleType::Int16, 2);
        // The extra two zero bytes make an 18-byte fmt chunk, 16 bytes plus an empty extension
        // size.
        row("an 18-byte fmt chunk", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16) + le(0, 2)) + chunk("data", pcm)), "",
            1000);
        // Chunks in any order, with padding and chunks of other kinds.
        row("an odd-sized chunk before fmt, padded", riff(chunk("LIST", "abcde") + fmt16 + chunk("data", pcm)), "",
            1000);
        row("data before fmt", riff(chunk("data", pcm) + fmt16), "", 1000);
        row("a chunk after the data", riff(fmt16 + chunk("data", pcm) + chunk("LIST", "INFOabcd")), "", 1000);
        // A RIFF length of 7 is ignored; the chunks are read anyway.
        row("RIFF length wrong", riff(fmt16 + chunk("data", pcm), 7), "", 1000);
        // Lengths a writer could not fill in: the data is the rest of the file.
        row("data length 0xFFFFFFFF", riff(fmt16 + chunk("data", pcm, 0xFFFFFFFF)), "", 1000);
        row("data length 0", riff(fmt16 + chunk("data", pcm, 0)), "", 1000);
        // The data chunk is written by hand because chunk() would pad the odd 1999 bytes to 2000.
        // The 1999 bytes hold 999 whole frames, and the half frame is dropped.
        row("unknown length ending in half a frame", riff(fmt16 + "data" + le(0xFFFFFFFF, 4) + pcm.left(1999)), "",
            999);
        // A declared 600 bytes, below the 2000 present, wins: 300 frames.
        row("data length shorter than the samples", riff(fmt16 + chunk("data", pcm, 600)), "", 300);

        // Damaged files.
        row("empty file", QByteArray(), "not a RIFF/WAVE file");
        // The 12-byte RIFF header plus the 24-byte fmt chunk end at 36, so 30 bytes stop inside
        // fmt. 44 bytes reach the data header but none of its 2000 declared bytes.
        row("header cut short", good.left(30), "cut short");
        row("header only", good.left(44), "cut short");
        row("cut in half", good.left(44 + 1000), "cut short");
        row("cut one byte short", good.left(good.size() - 1), "cut short");
        // An empty data chunk and a missing one both give "no samples", not "cut short".
        row("no samples", riff(fmt16 + chunk("data", QByteArray())), "no samples");
        row("no data chunk", riff(fmt16 + chunk("LIST", "INFO")), "no samples");
        row("no fmt chunk", riff(chunk("data", pcm)), "no format");
        // A data chunk of unknown length runs to the end of the file, so the fmt after it is never
        // reached.
        row("unknown length before fmt", riff(chunk("data", pcm, 0xFFFFFFFF) + fmt16), "no format");
        // A LIST declaring 100000 bytes runs past the end of the file before fmt is read.
        row("a chunk running past the end", riff(chunk("LIST", "abcd", 100000) + fmt16 + chunk("data", pcm)),
            "cut short");
        row("fmt chunk too short", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(12)) + chunk("data", pcm)),
            "bad format chunk");
        // A declared fmt length near 4 GB is reported as a bad format chunk, not as a cut-short
        // file.
        row("fmt chunk of 4 GB", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16), 0xFFFFFFF0) + chunk("data", pcm)),
            "bad format chunk");
        row("not RIFF", QByteArray("ID3\x03 this is an mp3 file, not a wav"), "not a RIFF/WAVE file");
        row("RIFF but not WAVE", "RIFF" + le(100, 4) + "AVI " + fmt16, "not a RIFF/WAVE file");
        // Encodings and layouts the output does not play.
        row("ADPCM", riff(chunk("fmt ", fmtBody(2, 1, 22050, 4, 256)) + chunk("data", pcm)), "unknown encoding");
        row("A-law", riff(chunk("fmt ", fmtBody(6, 1, 8000, 8)) + chunk("data", pcm)), "unknown encoding");
        row("12-bit PCM", riff(chunk("fmt ", fmtBody(1, 1, 22050, 12, 2)) + chunk("data", pcm)), "unknown encoding");
        row("64-bit float", riff(chunk("fmt ", fmtBody(3, 1, 22050, 64)) + chunk("data", pcm)), "unknown encoding");
        row("extensible, unknown sub-format",
            riff(chunk("fmt ", extensibleBody(1, 2, 22050, 16, false)) + chunk("data", pcm)), "unknown encoding");
        // blockAlign 2 is given because the default for 0 channels would be 0, so this row fails
        // only on its channel count.
        row("no channels", riff(chunk("fmt ", fmtBody(1, 0, 22050, 16, 2)) + chunk("data", pcm)),
            "neither mono nor stereo");
        row("six channels", riff(chunk("fmt ", fmtBody(1, 6, 22050, 16)) + chunk("data", pcm)),
            "neither mono nor stereo");
        row("rate 0", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", pcm)), "unplayable rate");
        row("rate 999", riff(chunk("fmt ", fmtBody(1, 1, 999, 16)) + chunk("data", pcm)), "unplayable rate");
        // quint32(-1) writes a rate of 4294967295.
        row("rate of 4 GHz", riff(chunk("fmt ", fmtBody(1, 1, -1, 16, 2)) + chunk("data", pcm)), "unplayable rate");
        // 16-bit stereo needs blockAlign 4; declaring 2 gives "bad block size".
        row("block size wrong", riff(chunk("fmt ", fmtBody(1, 2, 22050, 16, 2)) + chunk("data", pcm)),
            "bad block size");
    }
    // The bytes go both to a temporary file and straight to openBytes; the two must agree on
    // error, open state, frames and format.
    void opensOnlyWhatCanBePlayed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(qint64, frames);
        QFETCH(SampleType, sample);
        QFETCH(int, channels);
        QFETCH(int, rate);
        // The same answer from a file on disk and from memory.
        QTemporaryDir dir;
        const QString path = dir.filePath("x.wav");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        WavFile fromDisk;
        WavFile fromMemory;
        for (WavFile* wav : {&fromDisk, &fromMemory}) {
            const bool opened = wav == &fromDisk ? wav->openFile(path) : wav->openBytes(bytes);
            QCOMPARE(wav->error(), error);
            QCOMPARE(opened, error.isEmpty());
            QCOMPARE(wav->isOpen(), error.isEmpty());
            if (!opened) {
                // A reader that failed to open must give nothing back even for a large request.
                QVERIFY(wav->read(1000000).isEmpty());
                continue;
            }
            QCOMPARE(wav->frames(), frames);
            QCOMPARE(wav->format().sample, sample);
            QCOMPARE(wav->format().channels, channels);
            QCOMPARE(wav->format().rate, rate);
        }
    }

    void filesThatAreNotRecordingsAreNotRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty name") << "";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";  // reading it would wait for a writer for ever
    }
    void filesThatAreNotRecordingsAreNotRead() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = kind.isEmpty() ? QString() : dir.filePath("x.wav");
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        // mkfifo is POSIX. openFile must return false for the pipe.
        if (kind == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        WavFile wav;
        QVERIFY(!wav.openFile(path));
        QVERIFY(!wav.isOpen());
    }

    // The samples come back in blocks as they are in the file, never past the end of the data.
    void samplesReadBackInBlocks() {
        // 4000 bytes of 16-bit stereo make 1000 frames; the LIST chunk after the data must not be
        // read as samples.
        const QByteArray pcm = samples(4000);
        const QByteArray bytes =
            riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + chunk("data", pcm) + chunk("LIST", "INFOtrailing"));
        WavFile wav;
        QVERIFY(wav.openBytes(bytes));
        QCOMPARE(wav.frames(), qint64(1000));
        QByteArray back;
        // read takes a count of frames and returns bytes: 1 + 333 frames leave 666, and the large
        // request is cut to what remains.
        back += wav.read(1);
        back += wav.read(333);
        QCOMPARE(wav.framesLeft(), qint64(666));
        back += wav.read(1000000);
        QCOMPARE(back, pcm);
        QCOMPARE(wav.framesLeft(), qint64(0));
        QVERIFY(wav.read(100).isEmpty());
        QVERIFY(wav.read(0).isEmpty());
    }

    void samplesOf24BitsAreWidened() {
        // Each 24-bit sample lands in the top three bytes of a 32-bit value with a zero low byte:
        // 01 02 03 becomes 0x03020100, FF FF FF becomes 0xFFFFFF00 (-256), and 00 00 80 becomes
        // 0x80000000. Three samples give 12 bytes.
        const QByteArray pcm("\x01\x02\x03\xFF\xFF\xFF\x00\x00\x80", 9);
        WavFile wav;
        QVERIFY(wav.openBytes(riff(chunk("fmt ", fmtBody(1, 1, 22050, 24)) + chunk("data", pcm))));
        const QByteArray wide = wav.read(10);
        QCOMPARE(wide.size(), 12);
        const auto* s = reinterpret_cast<const qint32*>(wide.constData());
        QCOMPARE(s[0], qint32(0x03020100));
        QCOMPARE(s[1], qint32(-256));
        QCOMPARE(s[2], qint32(0x80000000));
    }

    // A file cut short while it plays (a teacher replacing it) ends the sound where the file
    // now ends.
    void aFileThatShrinksWhilePlayingEndsThere() {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(toneWav(500, 440));
        file.close();
        WavFile wav;
        QVERIFY(wav.openFile(path));
        QCOMPARE(wav.frames(), qint64(11025));
        // 1000 frames come back as 2000 bytes, so each frame is two bytes.
        QCOMPARE(wav.read(1000).size(), 2000);
        // After the 44-byte header, 3000 bytes hold 1500 frames. With 1000 frames already read,
        // 500 frames (1000 bytes) remain.
        QVERIFY(QFile::resize(path, 44 + 3000));
        QCOMPARE(wav.read(100000).size(), 1000);
        QCOMPARE(wav.framesLeft(), qint64(0));
        QVERIFY(wav.read(100000).isEmpty());
    }

    void theAlertIsAPlayableRecording() {
        WavFile wav;
        QVERIFY(wav.openBytes(alertWav()));
        QCOMPARE(wav.format(), (PcmFormat{22050, 1, SampleType::Int16}));
        // The alert must last longer than a quarter second at its 22050 Hz rate.
        QVERIFY(wav.frames() > 22050 / 4);
    }
};

PARLAVISTA_TEST(WavFileTest)
#include "WavFileTest.moc"
