// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneCommands.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <QJsonArray>

#include <cstdio>

#include "drawing/ShapeRegistry.h"
#include "picturepack/PictureBuild.h"
#include "scene/SceneFile.h"
#include "scene/SceneFormat.h"
#include "scene/SceneSchema.h"
#include "scene/SceneVersion.h"

namespace scene {

namespace {

// A file that cannot be opened yields empty bytes rather than an error here, so the caller reports
// it through `parse` as not a JSON object instead of as a read failure.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QSaveFile writes to a temporary file and replaces the target only on `commit`, so a failed or
// short write leaves the scene file as it was; a write of fewer bytes than given also counts as
// failure.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// The JSON object of a scene file, or an error printed and none.
std::optional<QJsonObject> parse(const QString& path, const QByteArray& bytes) {
    // The offset is that of the parser's error, so a valid JSON array or number prints offset 0
    // with a "no error" message.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        std::fprintf(stderr, "contentgen: %s: not a JSON object (offset %d: %s)\n", qPrintable(path), int(error.offset),
                     qPrintable(error.errorString()));
        return std::nullopt;
    }
    return doc.object();
}

}  // namespace

// Only regular files ending in .json are taken, in name order, so runs and messages come in the
// same order each time.
QStringList sceneFiles(const QString& source) {
    const QDir dir(source + QStringLiteral("/tools/contentgen/scenes"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// The loop goes on after a failing file so that one run names every fault; the status becomes 1 on
// any unreadable, unparsable, unwritable or (with `checkOnly`) uncanonical file and stays 0
// otherwise.
int formatScenes(const QString& source, bool checkOnly) {
    int status = 0;
    const QStringList files = sceneFiles(source);
    if (files.isEmpty()) {
        std::fprintf(stderr, "contentgen: no scene files in %s/tools/contentgen/scenes\n", qPrintable(source));
        return 1;
    }
    for (const QString& path : files) {
        const QByteArray bytes = readAll(path);
        const std::optional<QJsonObject> root = parse(path, bytes);
        if (!root) {
            status = 1;
            continue;
        }
        const QByteArray canonical = canonicalText(*root);
        // Byte-for-byte equal files are skipped, so a file already in canonical form is neither
        // rewritten nor reported.
        if (canonical == bytes) continue;
        if (checkOnly) {
            std::fprintf(stderr,
                         "contentgen: %s is not in canonical form; run: contentgen --format-scenes --source REPO\n",
                         qPrintable(path));
            status = 1;
        } else if (!writeAll(path, canonical)) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", qPrintable(path));
            status = 1;
        } else {
            std::printf("contentgen: formatted %s\n", qPrintable(path));
        }
    }
    return status;
}

// The keys every drawing accepts are printed once at the top, then each registered drawing with
// its summary and the type of each of its own keys.
int listShapes() {
    std::printf("Every drawing takes: %s\n", qPrintable(draw::ShapeRegistry::commonKeys().join(QStringLiteral(", "))));
    for (const auto& [name, info] : draw::registry().all()) {
        std::printf("%s: %s\n", qPrintable(name), qPrintable(info.summary));
        for (const QString& key : info.keys)
            std::printf("    %s: %s\n", qPrintable(key), qPrintable(describe(info.schema.at(key))));
    }
    return 0;
}

}  // namespace scene
