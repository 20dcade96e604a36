// SPDX-License-Identifier: GPL-3.0-or-later
// The picture half of the content pack: every topic's pictures and layout from its scene file,
// then the pictures every page shares. Each step is skipped when its inputs did not change.
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "Builders.h"
#include "content/Catalogue.h"
#include "picturepack/PictureBuild.h"
#include "picturepack/PictureShared.h"
#include "picturepack/PictureTopic.h"

namespace {

// One topic's pictures, rebuilt whatever their stamp says, and where to look at them. The
// manifest of the whole pack is left as it is.
int buildOneTopic(const BuildOptions& options, PictureTools& tools, const QString& scenes) {
    // Topic names match case-insensitively; if several records match, the last one is used. All
    // names are collected for the error message.
    const content::TopicRecord* found = nullptr;
    QStringList names;
    for (const content::TopicRecord& record : content::topics()) {
        names << record.formName;
        if (record.formName.compare(options.topic, Qt::CaseInsensitive) == 0) found = &record;
    }
    if (!found) {
        std::fprintf(stderr, "contentgen: no topic \"%s\"; the topics are %s\n", qPrintable(options.topic),
                     qPrintable(names.join(QStringLiteral(", "))));
        // 2 for an unknown topic, apart from the 1 of a failed build.
        return 2;
    }
    const QString scenePath = scenes + QLatin1Char('/') + found->formName + QStringLiteral(".json");
    const int id = found->id;
    // The same step name and single input as in the full build, so it reads and writes the same
    // stamp.
    const std::vector<PictureStep> steps = {
        {found->formName, {scenePath}, [id, scenePath](PictureTools& t, PictureOutput& out) {
             buildTopicPictures(t, out, id, scenePath);
         }}};
    // Forced, so it rebuilds whatever the stamp says; the manifest stays as the last full build
    // left it.
    const int status = runPictureSteps(steps, tools, true, false);
    if (status != 0) return status;
    // The topic's content folder uses backslashes, turned into slashes for the printed path.
    const QString folder = QDir::cleanPath(tools.pictures + QLatin1Char('/') +
                                           QString(found->contentFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    std::printf("contentgen: %s: pictures in %s\n", qPrintable(found->formName), qPrintable(folder));
    if (!found->backgroundPicture.isEmpty())
        std::printf("contentgen: %s: page picture %s\n", qPrintable(found->formName),
                    qPrintable(QDir::cleanPath(
                        tools.pictures + QLatin1Char('/') +
                        QString(found->backgroundPicture).replace(QLatin1Char('\\'), QLatin1Char('/')))));
    std::printf(
        "contentgen: %s: contact sheet %s\n", qPrintable(found->formName),
        qPrintable(QDir::cleanPath(tools.sheets + QLatin1Char('/') + found->formName + QStringLiteral(".png"))));
    return 0;
}

}  // namespace

// Pictures go under the output folder, and contact sheets beside it in "contact-sheets" under its
// parent. One icon file of the fluent-emoji-flat set stands as the proof that the npm packages are
// installed; without it the build stops with 1.
int buildPictures(const BuildOptions& options) {
    PictureTools tools;
    tools.source = options.source;
    tools.pictures = options.out + QStringLiteral("/Pictures");
    tools.sheets = QFileInfo(options.out).absolutePath() + QStringLiteral("/contact-sheets");
    tools.nodeModules = options.source + QStringLiteral("/tools/contentgen/node_modules");
    if (!QFileInfo::exists(tools.nodeModules + QStringLiteral("/@iconify-json/fluent-emoji-flat/icons.json"))) {
        std::fprintf(stderr,
                     "contentgen: error: the icon sets are not installed in %s; run npm ci --prefix tools/contentgen\n",
                     qPrintable(tools.nodeModules));
        return 1;
    }
    const QString scenes = options.source + QStringLiteral("/tools/contentgen/scenes");
    std::vector<PictureStep> steps;
    // A named topic is built on its own, before any steps are gathered.
    if (!options.topic.isEmpty()) return buildOneTopic(options, tools, scenes);
    for (const content::TopicRecord& record : content::topics()) {
        const QString scenePath = scenes + QLatin1Char('/') + record.formName + QStringLiteral(".json");
        // A topic without a scene file is reported and skipped, without failing the build.
        if (!QFileInfo::exists(scenePath)) {
            std::printf("contentgen: no scene for %s yet\n", qPrintable(record.formName));
            continue;
        }
        const int id = record.id;
        steps.push_back({record.formName, {scenePath}, [id, scenePath](PictureTools& t, PictureOutput& out) {
                             buildTopicPictures(t, out, id, scenePath);
                         }});
    }
    // The shared and Polish steps are hashed on their own source files and added after every
    // topic, so they run last.
    const QString self = options.source + QStringLiteral("/tools/contentgen/");
    steps.push_back({QStringLiteral("Shared"), {self + QStringLiteral("PictureShared.cpp")}, buildSharedPictures});
    steps.push_back({QStringLiteral("Polish"), {self + QStringLiteral("PicturePolish.cpp")}, buildPolishPictures});
    return runPictureSteps(steps, tools, options.force);
}
