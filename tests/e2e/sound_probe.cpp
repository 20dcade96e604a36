// SPDX-License-Identifier: GPL-3.0-or-later
// Plays sounds through the program's real output and reports what starts (the file, or "alert");
// used by the audio tests that record a PulseAudio null sink. Usage: sound_probe <sounds folder>
// <name>... Each name plays in turn, 1.2 s apart ("-" asks for nothing in its turn); the probe
// ends 1.5 s after the last one, and prints "done" then (a probe that hangs never does).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "app/ContentResolver.h"
#include "app/Recording.h"
#include "app/SoundPlayer.h"
#include "app/WavSoundOutput.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sound_probe <sounds folder> <name>...\n");
        return 2;
    }
    ContentResolver sounds(QString::fromLocal8Bit(argv[1]));
    sounds.setStandIns(QStringLiteral("wav"), recordingStandIns());
    WavSoundOutput output;
    SoundPlayer player(sounds, output);
    output.setStartedCallback([](const QString& what) {
        std::printf("started %s\n", qPrintable(what));
        std::fflush(stdout);
    });
    QStringList names;
    for (int i = 2; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == QLatin1String("-")) continue;
        QTimer::singleShot(200 + 1200 * i, [&player, name = names[i]] { player.PlaySound(name); });
    }
    QTimer::singleShot(200 + 1200 * int(names.size()) + 300, [] {
        std::printf("done\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
