// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared machinery of the picture pack: the tools a drawing step needs (icon sets, map
// data, flags, loaded once and only when something is drawn), and the record of what a step
// wrote (file names for the manifest, and the stamp that lets a later build skip the step).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/DrawShapes.h"
#include "drawing/IconLibrary.h"
#include "drawing/MapAtlas.h"

struct PictureTools {
    QString source;       // the repository
    QString pictures;     // the Pictures folder being built
    QString sheets;       // where contact sheets go (under the build folder)
    QString nodeModules;  // tools/contentgen/node_modules
    IconLibrary& icons();
    const MapAtlas& atlas();
    QString flagFolder() const { return nodeModules + QStringLiteral("/flag-icons/flags/4x3"); }
    // A drawing context on `painter` with no map.
    DrawContext context(QPainter& painter);

private:
    std::unique_ptr<IconLibrary> icons_;
    std::unique_ptr<MapAtlas> atlas_;
};

// Draws a picture with `scale` pixels for each pixel of the picture's own size (1 or 2). The
// picture at scale 2 must be exactly twice the size of the one at scale 1.
using Drawing = std::function<QImage(int scale)>;

// "House\Background.jpg" -> "House\Background@2x.jpg": the picture drawn at twice the size for
// screens of twice the pixel density, beside the picture (the program's naming rule).
QString doubleSizeName(const QString& name);

// What one step writes. Names are the program's (backslash form, relative to Pictures).
class PictureOutput {
public:
    explicit PictureOutput(QString picturesFolder) : folder_(std::move(picturesFolder)) {}
    // Writes a picture in the format of its extension, drawn at its own size and, under its
    // double-size name, at twice the size; throws SceneError on failure.
    void picture(const QString& name, const Drawing& draw, const QString& shows);
    // Writes a file as it is.
    void file(const QString& name, const QByteArray& bytes, const QString& shows);
    const QStringList& manifestLines() const { return lines_; }
    QString pathOf(const QString& name) const;

private:
    QString folder_;
    QStringList lines_;
};

// A step of the picture pack: a topic, or a group of shared pictures.
struct PictureStep {
    QString name;        // "Bathroom", "Shared", "Polish"
    QStringList inputs;  // files whose bytes decide whether to rebuild
    std::function<void(PictureTools&, PictureOutput&)> build;
};

// Builds every step whose inputs changed since its stamp, then Pictures/manifest.tsv. Returns 0
// on success; prints the error (naming the scene file and item) and returns 1 on failure.
// `writeManifest` false leaves Pictures/manifest.tsv alone, for a build of some steps only.
int runPictureSteps(const std::vector<PictureStep>& steps, PictureTools& tools, bool force, bool writeManifest = true);
