// The picture half of the content pack: every topic's pictures and layout from its scene file,
// then the pictures every page shares. Each step is skipped when its inputs did not change.
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "Builders.h"
#include "PictureBuild.h"
#include "PictureShared.h"
#include "PictureTopic.h"
#include "content/Catalogue.h"

int buildPictures(const BuildOptions& options) {
    PictureTools tools;
    tools.source = options.source;
    tools.pictures = options.out + QStringLiteral("/Pictures");
    tools.sheets = QFileInfo(options.out).absolutePath() + QStringLiteral("/contact-sheets");
    tools.nodeModules = options.source + QStringLiteral("/tools/contentgen/node_modules");
    if (!QFileInfo::exists(tools.nodeModules + QStringLiteral("/@iconify-json/fluent-emoji-flat/icons.json"))) {
        std::fprintf(stderr, "contentgen: error: the icon sets are not installed in %s; run npm ci --prefix tools/contentgen\n",
                     qPrintable(tools.nodeModules));
        return 1;
    }
    const QString scenes = options.source + QStringLiteral("/tools/contentgen/scenes");
    // Known reuses in topics being redrawn, read by every topic's checks.
    const QString pendingRedraw = scenes + QStringLiteral("/pending-redraw.txt");
    std::vector<PictureStep> steps;
    for (const content::TopicRecord& record : content::topics()) {
        const QString scenePath = scenes + QLatin1Char('/') + record.formName + QStringLiteral(".json");
        if (!QFileInfo::exists(scenePath)) {
            std::printf("contentgen: no scene for %s yet\n", qPrintable(record.formName));
            continue;
        }
        const int id = record.id;
        steps.push_back({record.formName, {scenePath, pendingRedraw}, [id, scenePath](PictureTools& t, PictureOutput& out) {
                             buildTopicPictures(t, out, id, scenePath);
                         }});
    }
    const QString self = options.source + QStringLiteral("/tools/contentgen/");
    steps.push_back({QStringLiteral("Shared"), {self + QStringLiteral("PictureShared.cpp")}, buildSharedPictures});
    steps.push_back({QStringLiteral("Polish"), {self + QStringLiteral("PicturePolish.cpp")}, buildPolishPictures});
    return runPictureSteps(steps, tools, options.force);
}
