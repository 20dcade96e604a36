// SPDX-License-Identifier: GPL-3.0-or-later
// contentgen: builds the default content pack beside the program, and looks after the scene files.
//   contentgen --out DIR --source REPO [--only sounds|pictures] [--force]
//   contentgen --out DIR --source REPO --topic NAME   (one topic's pictures and contact sheet)
//   contentgen --format-scenes [--check] --source REPO
//   contentgen --list-shapes
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

#include "Builders.h"
#include "scene/SceneCommands.h"

int main(int argc, char* argv[]) {
    // Pictures are drawn with QPainter and QSvgRenderer, which need a GUI application object but
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder beside the program."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("source"), QStringLiteral("The repository."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("sounds or pictures."), QStringLiteral("part")});
    parser.addOption({QStringLiteral("force"), QStringLiteral("Rebuild everything.")});
    parser.addOption({QStringLiteral("topic"), QStringLiteral("Rebuild only this topic's pictures and contact sheet."),
                      QStringLiteral("name")});
    parser.addOption(
        {QStringLiteral("format-scenes"), QStringLiteral("Write every scene file in its canonical form.")});
    parser.addOption({QStringLiteral("check"),
                      QStringLiteral("With --format-scenes: change nothing, fail if a file is not canonical.")});
    parser.addOption(
        {QStringLiteral("list-shapes"), QStringLiteral("List the drawings a scene may use and their keys.")});
    parser.process(app);
    const QString source = parser.value(QStringLiteral("source"));
    if (parser.isSet(QStringLiteral("list-shapes"))) return scene::listShapes();
    if (parser.isSet(QStringLiteral("format-scenes"))) {
        if (source.isEmpty()) {
            std::fprintf(stderr, "contentgen: --source is required\n");
            return 2;
        }
        return scene::formatScenes(source, parser.isSet(QStringLiteral("check")));
    }
    BuildOptions options{parser.value(QStringLiteral("out")), source, parser.isSet(QStringLiteral("force")),
                         parser.value(QStringLiteral("topic"))};
    if (options.out.isEmpty() || options.source.isEmpty()) {
        std::fprintf(stderr, "contentgen: --out and --source are required\n");
        return 2;
    }
    if (!options.topic.isEmpty()) return buildPictures(options);
    const QString only = parser.value(QStringLiteral("only"));
    int status = 0;
    if (only.isEmpty() || only == QLatin1String("sounds")) status |= buildSounds(options);
    if (only.isEmpty() || only == QLatin1String("pictures")) status |= buildPictures(options);
    return status;
}
