// SPDX-License-Identifier: GPL-3.0-or-later
// Sound names, stopping, and the background-music schedule.
#include <QTest>

#include <QDir>
#include <QFile>

#include "app/ContentResolver.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

// Each test builds a TestProgram and inspects t.sound, which records every play or stop request as
// an event with its name, time and alert flag, in the order they happened.
class SoundTest : public QObject {
    Q_OBJECT
private slots:
    // On disk the files sit under Sounds with forward slashes. The asked names use backslashes and
    // any mix of case, as the content pack gives them.
    void namesResolveWithBackslashesAndAnyCase_data() {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("backslash name") << "Sounds/House/House106.wav"
                                        << "House\\House106.wav" << true;
        QTest::newRow("case of every component") << "Sounds/House/House106.wav"
                                                 << "HOUSE\\house106.WAV" << true;
        QTest::newRow("root file") << "Sounds/Click.wav"
                                   << "click.wav" << true;
        QTest::newRow("missing file") << "Sounds/House/House106.wav"
                                      << "House\\House107.wav" << false;
        // secret.wav exists, but at the program root rather than under Sounds, so a name that
        // climbs out with ".." must give the alert.
        QTest::newRow("no climbing out") << "secret.wav"
                                         << "..\\secret.wav" << false;
    }
    // Whatever the outcome, one request gives exactly one event carrying the name as asked; only
    // its alert flag tells found from not found.
    void namesResolveWithBackslashesAndAnyCase() {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        TestProgram t;
        t.writeFile(onDisk, TestProgram::wav());
        PlaySound(asked);
        QCOMPARE(t.sound.events.size(), size_t(1));
        QCOMPARE(t.sound.events[0].name, asked);
        QCOMPARE(t.sound.events[0].alert, !found);
    }

    void missingSoundsFolderGivesTheAlert() {
        // The constructor flag false is what this test relies on to leave the Sounds folder
        // absent, so any name must give the alert.
        TestProgram t(false);
        PlaySound(QStringLiteral("Bathroom\\Bath001.wav"));
        QCOMPARE(t.sound.events.size(), size_t(1));
        QVERIFY(t.sound.events[0].alert);
    }

    void blankStopsWhetherOrNotTheFileExists_data() {
        QTest::addColumn<bool>("blankOnDisk");
        QTest::addColumn<QString>("name");
        QTest::newRow("Blank.wav present") << true << "Blank.wav";
        QTest::newRow("blank.wav present") << true << "blank.wav";
        QTest::newRow("Blank.wav missing") << false << "Blank.wav";
    }
    // Blank.wav in any case is recorded as "<stop>", just as StopSound is, so the two calls give
    // two stops and neither gives the alert, even when the file is absent.
    void blankStopsWhetherOrNotTheFileExists() {
        QFETCH(bool, blankOnDisk);
        QFETCH(QString, name);
        TestProgram t;
        if (blankOnDisk) t.writeFile("Sounds/Blank.wav", TestProgram::wav(10));
        PlaySound(name);
        StopSound();
        QCOMPARE(t.sound.names(), (QStringList{"<stop>", "<stop>"}));
        for (const auto& e : t.sound.events) QVERIFY(!e.alert);
    }

    // arm plays the first time after 20 ms and then every 35600 ms: at 19 nothing has played; one
    // more millisecond plays at 20, and two more periods play at 35620 and 71220.
    void musicRestartsEvery35600ms() {
        TestProgram t;
        t.program().music().arm();
        t.clock.advance(19);
        QVERIFY(t.sound.events.empty());
        t.clock.advance(1);
        t.clock.advance(35600 * 2);
        QCOMPARE(t.sound.names(), (QStringList{"Music.wav", "Music.wav", "Music.wav"}));
        QCOMPARE(t.sound.events[0].time, qint64(20));
        QCOMPARE(t.sound.events[1].time, qint64(35620));
        QCOMPARE(t.sound.events[2].time, qint64(71220));
    }

    // switchOff stops at once, and nothing plays for the next 100000 ms. Re-arming at 101000 plays
    // again 20 ms later, at 101020.
    void switchingOffSilencesAtOnceAndOnRestartsWithin20ms() {
        TestProgram t;
        BackgroundMusic& music = t.program().music();
        music.arm();
        t.clock.advance(1000);
        music.switchOff();
        QCOMPARE(t.sound.names().last(), QStringLiteral("<stop>"));
        t.clock.advance(100000);
        QCOMPARE(t.sound.names(), (QStringList{"Music.wav", "<stop>"}));
        music.arm();
        t.clock.advance(20);
        QCOMPARE(t.sound.names().last(), QStringLiteral("Music.wav"));
        QCOMPARE(t.sound.events.back().time, qint64(101020));
    }

    void menuReturnRearmsOnlyWhenMusicIsWanted_data() {
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("music on") << true;
        QTest::newRow("music off") << false;
    }
    void menuReturnRearmsOnlyWhenMusicIsWanted() {
        QFETCH(bool, musicOn);
        TestProgram t;
        BackgroundMusic& music = t.program().music();
        music.arm();
        t.clock.advance(20);
        music.disarm();  // a topic opened
        // Clearing the events leaves only what menuReturn causes.
        t.sound.clear();
        // menuReturn re-arms only when given true, so after 20 ms there is one play or none.
        music.menuReturn(musicOn);
        t.clock.advance(20);
        QCOMPARE(t.sound.names(), musicOn ? QStringList{"Music.wav"} : QStringList{});
    }

    void folderGetsOneTrailingSeparator_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no separator") << "/opt/parlavista"
                                      << "/opt/parlavista/";
        QTest::newRow("slash already") << "/opt/parlavista/"
                                       << "/opt/parlavista/";
        QTest::newRow("backslash already") << "C:\\Parlavista\\"
                                           << "C:\\Parlavista\\";
    }
    // withTrailingSeparator adds "/" only when the folder ends in neither "/" nor "\\".
    void folderGetsOneTrailingSeparator() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(withTrailingSeparator(folder), expected);
        TestProgram t;
        // Independent of the row, the folder TestProgram sets up must end in one "/Sounds/" with
        // no doubled slash.
        QVERIFY(t.state().SoundFolder.endsWith("/Sounds/"));
        QVERIFY(!t.state().SoundFolder.contains("//"));
    }
};

PARLAVISTA_TEST(SoundTest)
#include "SoundTest.moc"
