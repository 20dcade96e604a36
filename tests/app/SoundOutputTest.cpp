// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound output on a recording audio stream, in virtual time: what reaches the device,
// when, and what never does.
#include <QTest>

#include <QCoreApplication>

#include "app/AlertSound.h"
#include "app/PcmStream.h"
#include "app/WavFile.h"
#include "app/WavSoundOutput.h"
#include "support/ManualClock.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// An audio device that keeps what it is sent, in order: "start", "stop", "finish" and the bytes.
class RecordingStream final : public PcmStream {
public:
    struct Log {
        QStringList steps;
        QByteArray bytes;  // every sample written, all sounds together
        QList<PcmFormat> formats;
        bool deviceThere = true;
        int refusedRate = 0;  // a rate the device does not take
        bool deviceGoesAfterFirstWrite = false;
        int writes = 0;
    };
    explicit RecordingStream(Log& log) : log_(log) {}
    bool start(const PcmFormat& format) override {
        log_.steps << "start";
        log_.formats << format;
        open_ = log_.deviceThere && format.rate != log_.refusedRate;
        return open_;
    }
    qint64 write(const QByteArray& pcm) override {
        if (!open_) return 0;
        if (log_.deviceGoesAfterFirstWrite && log_.writes > 0) return 0;
        ++log_.writes;
        log_.bytes += pcm;
        return pcm.size();
    }
    void finish() override { log_.steps << "finish"; }
    void stop() override {
        open_ = false;
        if (log_.steps.isEmpty() || log_.steps.last() != "stop") log_.steps << "stop";
    }

private:
    Log& log_;
    bool open_ = false;
};

// The samples of a WAV file as the output sends them.
QByteArray samplesOf(const QByteArray& wav) {
    WavFile file;
    return file.openBytes(wav) ? file.read(file.frames()) : QByteArray();
}

struct Fixture {
    TestProgram t;  // a program folder and the manual clock
    RecordingStream::Log log;
    WavSoundOutput output{std::make_unique<RecordingStream>(log)};
    QStringList started;

    Fixture() {
        output.setStartedCallback([this](const QString& what) { started << what; });
    }
    QString write(const QString& name, const QByteArray& bytes) {
        t.writeFile("Sounds/" + name, bytes);
        return t.folder() + "Sounds/" + name;
    }
    // Lets the queued start run, as the event loop does after the caller's step.
    static void eventLoop() { QCoreApplication::processEvents(); }
};

}  // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    // A recording cut short passes a header check but must never reach the device: the alert
    // plays instead, and the next sound plays normally.
    void aDamagedFileGivesTheAlertAndNothingElse_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray word = toneWav(700, 440);
        QTest::newRow("cut in half") << word.left(word.size() / 2);
        QTest::newRow("header only") << word.left(44);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a recording") << QByteArray(3000, 'x');
        QTest::newRow("missing") << QByteArray("missing");
    }
    void aDamagedFileGivesTheAlertAndNothingElse() {
        QFETCH(QByteArray, bytes);
        Fixture f;
        const QString damaged = bytes == "missing" ? QString() : f.write("House/House100.wav", bytes);
        const QByteArray next = toneWav(300, 660);
        const QString nextPath = f.write("House/House101.wav", next);
        f.output.play("House\\House100.wav", damaged);
        Fixture::eventLoop();
        f.t.clock.advance(2000);
        QCOMPARE(f.started, QStringList{"alert"});
        QCOMPARE(f.log.bytes, samplesOf(alertWav()));
        QCOMPARE(f.log.steps, (QStringList{"stop", "start", "finish"}));

        f.output.play("House\\House101.wav", nextPath);
        Fixture::eventLoop();
        QCOMPARE(f.started, (QStringList{"alert", nextPath}));
        QCOMPARE(f.log.bytes, samplesOf(alertWav()) + samplesOf(next));
    }

    // A long sound (the music) goes to the device a second ahead of the time it has played,
    // all of it in order, and then the device is told it has ended.
    void aLongSoundIsFedAheadOfTheDevice() {
        Fixture f;
        const QByteArray music = toneWav(5000, 330);  // 110,250 frames
        const QByteArray pcm = samplesOf(music);
        f.output.play("Music.wav", f.write("Music.wav", music));
        Fixture::eventLoop();
        QCOMPARE(f.log.bytes.size(), 22050 * 2);  // the first second
        f.t.clock.advance(1000);
        QCOMPARE(f.log.bytes.size(), 2 * 22050 * 2);
        QVERIFY(!f.log.steps.contains("finish"));
        f.t.clock.advance(4000);
        QCOMPARE(f.log.bytes, pcm);
        QCOMPARE(f.log.steps, (QStringList{"stop", "start", "finish"}));
        QCOMPARE(f.started, QStringList{f.t.folder() + "Sounds/Music.wav"});
        // Nothing more is written once it has all gone.
        f.t.clock.advance(10000);
        QCOMPARE(f.log.bytes, pcm);
    }

    // Each new sound cuts off the last: the device is stopped, and nothing more of the old sound
    // is written.
    void aNewSoundCutsOffTheLast() {
        Fixture f;
        const QByteArray music = toneWav(5000, 330);
        const QByteArray word = toneWav(400, 880);
        f.output.play("Music.wav", f.write("Music.wav", music));
        Fixture::eventLoop();
        f.t.clock.advance(500);
        const QByteArray musicPart = f.log.bytes;
        QCOMPARE(musicPart, samplesOf(music).left(musicPart.size()));
        f.output.play("Word.wav", f.write("Word.wav", word));
        Fixture::eventLoop();
        f.t.clock.advance(10000);
        QCOMPARE(f.log.bytes, musicPart + samplesOf(word));
        QCOMPARE(f.log.steps, (QStringList{"stop", "start", "stop", "start", "finish"}));
    }

    void ofSeveralSoundsInOneStepOnlyTheLastIsHeard() {
        Fixture f;
        const QByteArray a = toneWav(100, 440);
        const QByteArray b = toneWav(100, 550);
        const QByteArray c = toneWav(100, 660);
        f.output.play("A.wav", f.write("A.wav", a));
        f.output.play("B.wav", f.write("B.wav", b));
        f.output.play("C.wav", f.write("C.wav", c));
        Fixture::eventLoop();
        QCOMPARE(f.log.bytes, samplesOf(c));
        QCOMPARE(f.started.size(), 1);
    }

    void stopSilencesAtOnceAndDropsWhatWasAskedFor() {
        Fixture f;
        const QByteArray music = toneWav(5000, 330);
        f.output.play("Music.wav", f.write("Music.wav", music));
        Fixture::eventLoop();
        f.output.stop();
        QCOMPARE(f.log.steps.last(), QStringLiteral("stop"));
        const QByteArray before = f.log.bytes;
        f.t.clock.advance(10000);
        QCOMPARE(f.log.bytes, before);
        // A sound asked for and stopped in the same step never starts.
        f.output.play("Music.wav", f.write("Music.wav", music));
        f.output.stop();
        Fixture::eventLoop();
        QCOMPARE(f.log.bytes, before);
        QCOMPARE(f.started.size(), 1);
    }

    // With no audio device nothing is played, nothing waits and nothing is kept.
    void withoutAnAudioDeviceNothingHappens() {
        Fixture f;
        f.log.deviceThere = false;
        const QByteArray music = toneWav(3000, 330);
        f.output.play("Music.wav", f.write("Music.wav", music));
        Fixture::eventLoop();
        f.output.play("Missing.wav", QString());
        Fixture::eventLoop();
        f.t.clock.advance(10000);
        QVERIFY(f.log.bytes.isEmpty());
        QVERIFY(f.started.isEmpty());
        // The device comes back: the next sound plays.
        f.log.deviceThere = true;
        f.output.play("Music.wav", f.t.folder() + "Sounds/Music.wav");
        Fixture::eventLoop();
        QCOMPARE(f.started.size(), 1);
    }

    // The device going away in the middle of a sound ends that sound: no more writes are tried.
    void aDeviceThatGoesAwayEndsTheSound() {
        Fixture f;
        f.log.deviceGoesAfterFirstWrite = true;
        f.output.play("Music.wav", f.write("Music.wav", toneWav(5000, 330)));
        Fixture::eventLoop();
        f.t.clock.advance(10000);
        QCOMPARE(f.log.writes, 1);
        QCOMPARE(f.log.steps.last(), QStringLiteral("stop"));
    }

    // A recording in a format the device refuses cannot be played: the alert instead.
    void aFormatTheDeviceRefusesGivesTheAlert() {
        Fixture f;
        f.log.refusedRate = 96000;
        f.output.play("Word.wav", f.write("Word.wav", toneWav(300, 440, 12000, 96000)));
        Fixture::eventLoop();
        QCOMPARE(f.started, QStringList{"alert"});
        QCOMPARE(f.log.bytes, samplesOf(alertWav()));
        QCOMPARE(f.log.formats.first().rate, 96000);
    }

    // The formats of teachers' recordings reach the device as they are.
    void eachSoundOpensTheDeviceInItsOwnFormat() {
        Fixture f;
        std::vector<qint16> stereo(2000, 1000);
        QByteArray stereoWav = pcm16MonoWav(stereo, 44100);
        stereoWav[22] = 2;  // two channels
        stereoWav[32] = 4;  // four bytes a frame
        f.output.play("Stereo.wav", f.write("Stereo.wav", stereoWav));
        Fixture::eventLoop();
        f.output.play("Word.wav", f.write("Word.wav", toneWav(100, 440)));
        Fixture::eventLoop();
        QCOMPARE(f.log.formats, (QList<PcmFormat>{{44100, 2, SampleType::Int16}, {22050, 1, SampleType::Int16}}));
    }
};

PARLAVISTA_TEST(SoundOutputTest)
#include "SoundOutputTest.moc"
