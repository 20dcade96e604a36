// SPDX-License-Identifier: GPL-3.0-or-later
// Content in layers: a teacher's folder, the school's folders, then the packaged pack, searched
// file by file with the same case-insensitive names; recordings of other formats standing in for
// the WAV name; where the folders are found; and what --check-content reports about them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/AlertSound.h"
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/ContentLayers.h"
#include "app/ContentResolver.h"
#include "app/Recording.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// A user folder, a site folder and a packaged pack side by side in one temporary folder.
struct Layers {
    QTemporaryDir dir;
    QString folder(const QString& layer) const { return dir.path() + QLatin1Char('/') + layer; }
    QString write(const QString& layer, const QString& name, const QByteArray& bytes) {
        const QString path = folder(layer) + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return path;
    }
    // The resolvers the program makes for these folders.
    ContentResolver resolver(const QString& sub) const {
        ContentResolver r(content_layers::layers({folder("user"), folder("site")}, folder("pack"), sub));
        if (sub == QLatin1String("Sounds")) r.setStandIns(QStringLiteral("wav"), recordingStandIns());
        return r;
    }
};

using Environment = QHash<QString, QString>;

}  // namespace

class ContentLayersTest : public QObject {
    Q_OBJECT
private slots:
    // The user's file wins over the site's, the site's over the packaged one, and a file missing
    // from a folder falls through to the next; names match without regard to case in every one.
    void theFirstFolderWithTheFileGivesIt() {
        Layers l;
        const QString userWord = l.write("user", "sounds/HOUSE/house106.WAV", "user");
        l.write("site", "Sounds/House/House106.wav", "site");
        l.write("pack", "Sounds/House/House106.wav", "pack");
        const QString siteMusic = l.write("site", "Sounds/MUSIC.wav", "site");
        l.write("pack", "Sounds/Music.wav", "pack");
        const QString packClick = l.write("pack", "Sounds/Click.wav", "pack");
        const ContentResolver sounds = l.resolver("Sounds");
        QCOMPARE(sounds.find("House\\House106.wav").path, userWord);
        QCOMPARE(sounds.find("House\\House106.wav").layer, 0);
        QCOMPARE(sounds.find("Music.wav").path, siteMusic);
        QCOMPARE(sounds.find("Music.wav").layer, 1);
        QCOMPARE(sounds.find("click.wav").path, packClick);
        QCOMPARE(sounds.find("click.wav").layer, 2);
        QCOMPARE(sounds.resolve("House\\House107.wav"), QString());
        // A name never climbs out of the folders.
        QCOMPARE(sounds.resolve("..\\pack\\Sounds\\Click.wav"), QString());
        // Missing folders are no folders.
        const ContentResolver pictures = l.resolver("Pictures");
        QCOMPARE(pictures.resolve("Splash.jpg"), QString());
    }

    // A recording of another format with the same stem stands in for the WAV name: in a folder
    // the WAV file comes first, and a teacher's MP3 wins over the packaged WAV.
    void otherRecordingFormatsStandInForTheWavName() {
        Layers l;
        const QString teacherMp3 = l.write("user", "Sounds/House/House106.mp3", "mp3");
        l.write("pack", "Sounds/House/House106.wav", "wav");
        const QString siteWav = l.write("site", "Sounds/House/House107.wav", "wav");
        l.write("site", "Sounds/House/House107.ogg", "ogg");
        const QString packFlac = l.write("pack", "Sounds/House/House108.FLAC", "flac");
        l.write("pack", "Sounds/House/House109.m4a", "m4a");
        const QString opus = l.write("pack", "Sounds/House/House110.opus", "opus");
        const ContentResolver sounds = l.resolver("Sounds");
        QCOMPARE(sounds.resolve("House\\House106.wav"), teacherMp3);
        QCOMPARE(sounds.resolve("House\\House107.wav"), siteWav);
        QCOMPARE(sounds.resolve("House\\House108.wav"), packFlac);
        QCOMPARE(sounds.resolve("House\\House110.wav"), opus);
        // Not a format the program reads; and a stand-in only stands in for a ".wav" name.
        QCOMPARE(sounds.resolve("House\\House109.wav"), QString());
        QCOMPARE(sounds.resolve("House\\House106.ogg"), QString());
        // Pictures have no stand-ins.
        l.write("pack", "Pictures/Splash.png", "png");
        QCOMPARE(l.resolver("Pictures").resolve("Splash.jpg"), QString());
    }

    // Where the folders come from: $XDG_DATA_HOME (or ~/.local/share), then each of
    // $XDG_DATA_DIRS (or /usr/local/share:/usr/share), each with parlavista/ added, relative
    // folders ignored, repeats and the packaged pack left out.
    void theFoldersFollowTheXdgRules_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("folders");
        using Env = Environment;
        QTest::newRow("defaults") << Env{{"HOME", "/home/ann"}}
                                  << QStringList{"/home/ann/.local/share/parlavista", "/usr/local/share/parlavista"};
        QTest::newRow("both set") << Env{{"HOME", "/home/ann"},
                                         {"XDG_DATA_HOME", "/data/ann"},
                                         {"XDG_DATA_DIRS", "/srv/school:/usr/share"}}
                                  << QStringList{"/data/ann/parlavista", "/srv/school/parlavista"};
        QTest::newRow("relative folders ignored")
            << Env{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}, {"XDG_DATA_DIRS", "share::/opt/share/"}}
            << QStringList{"/home/ann/.local/share/parlavista", "/opt/share/parlavista"};
        QTest::newRow("repeats once") << Env{{"XDG_DATA_HOME", "/srv/school"},
                                             {"XDG_DATA_DIRS", "/srv/school/:/srv/school:/usr/share/"}}
                                      << QStringList{"/srv/school/parlavista"};
        QTest::newRow("no home") << Env{{"XDG_DATA_DIRS", "/usr/share"}} << QStringList{};
        QTest::newRow("the packs left out")
            << Env{{"XDG_DATA_HOME", "/opt/pack"}, {"XDG_DATA_DIRS", "/usr/share/"}} << QStringList{};
    }
    void theFoldersFollowTheXdgRules() {
        QFETCH(Environment, environment);
        QFETCH(QStringList, folders);
        const auto read = [&](const char* name) { return environment.value(QString::fromLatin1(name)); };
        QCOMPARE(content_layers::overlayFolders(read, {"/opt/pack/parlavista", "/usr/share/parlavista"}), folders);
    }

    // The packaged pack: beside the program in the build tree, else where the install put it.
    void thePackIsBesideTheProgramOrInTheInstallLayout() {
        QTemporaryDir dir;
        const QString bin = dir.path() + "/usr/bin";
        QDir().mkpath(bin);
        QCOMPARE(content_layers::packagedFolder(bin, "../share/parlavista"), dir.path() + "/usr/share/parlavista");
        QDir().mkpath(bin + "/Sounds");
        QCOMPARE(content_layers::packagedFolder(bin, "../share/parlavista"), bin);
    }

    // A program given the folders reads each file from the first that has it.
    void theProgramReadsThroughItsFolders() {
        Layers l;
        const QString user = l.write("user", "Pictures/Splash.jpg", TestProgram::png(10, 10));
        const QString pack = l.write("pack", "Pictures/Index.jpg", TestProgram::png(10, 10));
        l.write("pack", "Pictures/Splash.jpg", TestProgram::png(10, 10));
        RecordingSoundOutput sound;
        Program program({.appFolder = l.folder("pack"),
                         .output = &sound,
                         .terminate = [] {},
                         .randomSeed = 1u,
                         .overlayFolders = {l.folder("user"), l.folder("site")}});
        QCOMPARE(program.picturePath("splash.JPG"), user);
        QCOMPARE(program.picturePath("Index.jpg"), pack);
        const QString mp3 = l.write("site", "Sounds/Click.mp3", "mp3");
        program.sounds.rescan();
        QCOMPARE(program.sounds.resolve("Click.wav"), mp3);
    }

    void theOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("unknown");
        using command_line::Action;
        QTest::newRow("none") << QStringList{} << int(Action::Run) << QString();
        QTest::newRow("help") << QStringList{"--help"} << int(Action::Help) << QString();
        QTest::newRow("-h") << QStringList{"-h"} << int(Action::Help) << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << QString();
        QTest::newRow("check") << QStringList{"--check-content"} << int(Action::CheckContent) << QString();
        QTest::newRow("help wins") << QStringList{"--version", "--help"} << int(Action::Help) << QString();
        QTest::newRow("first wins") << QStringList{"--check-content", "--version"} << int(Action::CheckContent)
                                    << QString();
        QTest::newRow("unknown") << QStringList{"--version", "--colour"} << int(Action::Unknown) << "--colour";
        QTest::newRow("a file") << QStringList{"House.wav"} << int(Action::Unknown) << "House.wav";
    }
    void theOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, unknown);
        const command_line::Choice choice = command_line::choose(arguments);
        QCOMPARE(int(choice.action), action);
        QCOMPARE(choice.unknown, unknown);
    }

    // --check-content: the files a user or site folder replaces, every file that cannot be read
    // with its reason, and the files of those folders that are never read; only the last two are
    // faults.
    void theCheckListsReplacedBrokenAndUnusedFiles() {
        Layers l;
        const QByteArray wav = toneWav(100, 440);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QByteArray jpeg = TestProgram::encode(image, "JPEG");
        l.write("pack", "Sounds/House/House106.wav", wav);
        l.write("pack", "Sounds/House/House107.wav", wav);
        l.write("pack", "Sounds/Music.wav", wav);
        l.write("pack", "Pictures/House/Background.jpg", jpeg);
        l.write("pack", "Pictures/Index.jpg", jpeg);
        const QString brokenPack = l.write("pack", "Sounds/House/House108.wav", wav.left(wav.size() / 2));
        const QString teacherWav = l.write("user", "Sounds/house/HOUSE106.wav", wav);
        const QString schoolMusic = l.write("site", "Sounds/Music.wav", wav);
        const QString cutPicture = l.write("user", "Pictures/House/Background.jpg", jpeg.left(jpeg.size() / 2));
        const QString typo = l.write("user", "Sounds/House/Hous107.wav", wav);
        const QString behind = l.write("site", "Sounds/House/House106.wav", wav);
        const QString notAnImage = l.write("site", "Pictures/Index.jpg", "not a picture");

        const content_check::Report report = content_check::check(l.resolver("Pictures"), l.resolver("Sounds"));
        QHash<QString, QString> replaced, unreadable, unused;
        for (const auto& f : report.replaced) replaced.insert(f.path, f.name);
        for (const auto& f : report.unreadable) unreadable.insert(f.path, f.name);
        for (const auto& f : report.unused) unused.insert(f.path, f.detail);
        QCOMPARE(replaced.size(), 4);
        QCOMPARE(replaced.value(teacherWav), "Sounds/House/House106.wav");
        QCOMPARE(replaced.value(schoolMusic), "Sounds/Music.wav");
        QCOMPARE(replaced.value(cutPicture), "Pictures/House/Background.jpg");
        QCOMPARE(replaced.value(notAnImage), "Pictures/Index.jpg");
        QCOMPARE(unreadable.size(), 3);
        QCOMPARE(unreadable.value(brokenPack), "Sounds/House/House108.wav");
        QVERIFY(unreadable.contains(cutPicture));
        QVERIFY(unreadable.contains(notAnImage));
        QCOMPARE(unused.size(), 2);
        QVERIFY2(unused.value(typo).contains("no file of that name"), qPrintable(unused.value(typo)));
        QVERIFY2(unused.value(behind).contains(teacherWav), qPrintable(unused.value(behind)));
        QVERIFY(report.faulty());

        const QString text = content_check::describe(report);
        QVERIFY2(text.contains("replaced: Sounds/House/House106.wav by " + teacherWav), qPrintable(text));
        QVERIFY2(text.contains("cannot be read: Sounds/House/House108.wav (" + brokenPack + "): cut short"),
                 qPrintable(text));
        QVERIFY2(text.endsWith("4 replaced, 3 cannot be read, 2 not used\n"), qPrintable(text));
    }

    // A teacher's recording in another format replaces the WAV file and is checked as what it
    // is; a pack with nothing wrong is no fault.
    void theCheckOfAGoodPackIsClean() {
        Layers l;
        l.write("pack", "Sounds/House/House106.wav", toneWav(100, 440));
        l.write("pack", "Pictures/Index.png", TestProgram::png(20, 10));
        l.write("pack", "Pictures/House/Layout.json", "{}");
        const content_check::Report clean = content_check::check(l.resolver("Pictures"), l.resolver("Sounds"));
        QVERIFY(!clean.faulty());
        QCOMPARE(content_check::describe(clean), QStringLiteral("0 replaced, 0 cannot be read, 0 not used\n"));
        const QString garbage = l.write("user", "Sounds/House/House106.ogg", QByteArray(5000, '\x5a'));
        const content_check::Report report = content_check::check(l.resolver("Pictures"), l.resolver("Sounds"));
        QCOMPARE(report.replaced.size(), 1);
        QCOMPARE(report.replaced.first().path, garbage);
        QCOMPARE(report.unreadable.size(), 1);
        QCOMPARE(report.unreadable.first().path, garbage);
        QVERIFY(report.faulty());
    }
};

PARLAVISTA_TEST(ContentLayersTest)
#include "ContentLayersTest.moc"
