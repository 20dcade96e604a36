// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureBuild.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include "BuildProgress.h"
#include "picturepack/PictureFiles.h"
#include "scene/SceneFile.h"

// Built on the first call and kept for the life of this object, so a run whose steps draw nothing
// never loads the icon sets; later calls return the same library.
IconLibrary& PictureTools::icons() {
    if (!icons_) icons_ = std::make_unique<IconLibrary>(nodeModules);
    return *icons_;
}

// Loaded lazily like icons(), from the 50m countries file of the world-atlas package under
// nodeModules.
const MapAtlas& PictureTools::atlas() {
    if (!atlas_) atlas_ = std::make_unique<MapAtlas>(nodeModules + QStringLiteral("/world-atlas/countries-50m.json"));
    return *atlas_;
}

// Calls icons() and atlas(), so the first context built loads both; the projection is left empty.
DrawContext PictureTools::context(QPainter& painter) {
    return DrawContext{painter, icons(), atlas(), std::nullopt, flagFolder()};
}

// Only the separators change: "House\Picture2.gif" becomes the folder followed by
// "/House/Picture2.gif".
QString PictureOutput::pathOf(const QString& name) const {
    return folder_ + QLatin1Char('/') + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString doubleSizeName(const QString& name) {
    const int slash = name.lastIndexOf(QLatin1Char('\\'));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1) return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// The scale-1 picture is written and its manifest line recorded before the scale-2 picture is
// drawn, so a throw after that leaves the single-size file and its line in place.
void PictureOutput::picture(const QString& name, const Drawing& draw, const QString& shows) {
    QString error;
    const QImage single = draw(1);
    if (!pictures::write(single, pathOf(name), &error)) throw SceneError(name + QStringLiteral(": ") + error);
    lines_ << name + QLatin1Char('\t') + shows;
    // Written after the picture, so it is never older than the picture it stands for.
    const QImage twice = draw(2);
    const QString twiceName = doubleSizeName(name);
    // Exact comparison: a 433 x 257 picture must come back at 866 x 514.
    if (twice.size() != single.size() * 2)
        throw SceneError(QStringLiteral("%1: drawn at %2 x %3, not twice %4 x %5")
                             .arg(twiceName)
                             .arg(twice.width())
                             .arg(twice.height())
                             .arg(single.width())
                             .arg(single.height()));
    // A BMP twice the size of a page takes 7.5 MB: the double-size file of a BMP holds PNG, which
    // the program reads by its content like any picture whose name says another format.
    const bool asPng = name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    if (!(asPng ? pictures::writePng(twice, pathOf(twiceName), &error)
                : pictures::write(twice, pathOf(twiceName), &error)))
        throw SceneError(twiceName + QStringLiteral(": ") + error);
    lines_ << twiceName + QLatin1Char('\t') + shows + QStringLiteral(" (twice the size, for double-density screens)");
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any earlier file at the path untouched.
void PictureOutput::file(const QString& name, const QByteArray& bytes, const QString& shows) {
    const QString path = pathOf(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw SceneError(QStringLiteral("cannot write %1").arg(path));
    lines_ << name + QLatin1Char('\t') + shows;
}

namespace {

// An unreadable file gives the bytes "<missing>", so a file appearing or vanishing still changes a
// step's digest.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What every step depends on: the builder itself (its drawing code and the content tables
// compiled into it) and the installed packages.
QByteArray commonHash(const PictureTools& tools) {
    // The builder's own executable is hashed, so rebuilding the tool changes every step's digest
    // and rebuilds all steps.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(fileBytes(QCoreApplication::applicationFilePath()));
    hash.addData(fileBytes(tools.source + QStringLiteral("/tools/contentgen/package-lock.json")));
    return hash.result();
}

// One stamp per step under Pictures/.build, named after the step.
QString stampPath(const PictureTools& tools, const QString& step) {
    return tools.pictures + QStringLiteral("/.build/") + step + QStringLiteral(".stamp");
}

struct Stamp {
    QByteArray hash;
    QStringList lines;
};

// The first line is the hex digest, each later non-empty line a manifest line ("name<TAB>shows").
// An unreadable stamp gives nullopt, which runPictureSteps treats as never built.
std::optional<Stamp> readStamp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    Stamp s;
    s.hash = f.readLine().trimmed();
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.isEmpty()) s.lines << line;
    }
    return s;
}

// The name is the text before the first tab; a listed file deleted since the build makes the step
// rebuild even when its digest still matches.
bool outputsPresent(const PictureTools& tools, const QStringList& lines) {
    for (const QString& line : lines) {
        const QString name = line.section(QLatin1Char('\t'), 0, 0);
        if (!QFileInfo::exists(tools.pictures + QLatin1Char('/') +
                               QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))))
            return false;
    }
    return true;
}

// Comparing first leaves an unchanged stamp or manifest untouched, with its timestamp.
void writeIfChanged(const QString& path, const QByteArray& bytes) {
    if (fileBytes(path) == bytes) return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.commit();
    }
}

}  // namespace

// Each step's digest is the common hash followed by the bytes of its inputs in order. A step is
// skipped only when not forced, its stamp exists, the digest matches and every listed output
// exists; its recorded lines then go into the manifest unchanged. The first failing step ends the
// run with 1, and later steps and the manifest are not written.
int runPictureSteps(const std::vector<PictureStep>& steps, PictureTools& tools, bool force, bool writeManifest) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray common = commonHash(tools);
    QStringList manifest;
    int built = 0;
    BuildProgress progress("pictures", int(steps.size()));
    int count = 0;
    for (const PictureStep& step : steps) {
        progress.at(++count, step.name);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(common);
        for (const QString& input : step.inputs) hash.addData(fileBytes(input));
        // Hex, because the stamp holds the digest as a text line that readStamp compares after
        // trimming.
        const QByteArray digest = hash.result().toHex();
        const std::optional<Stamp> stamp = readStamp(stampPath(tools, step.name));
        if (!force && stamp && stamp->hash == digest && outputsPresent(tools, stamp->lines)) {
            manifest << stamp->lines;
            continue;
        }
        // Removed before building, so a step that throws leaves no stamp and is rebuilt next time.
        QFile::remove(stampPath(tools, step.name));
        PictureOutput output(tools.pictures);
        try {
            step.build(tools, output);
        } catch (const SceneError& e) {
            progress.clear();
            std::fprintf(stderr, "contentgen: error: %s\n", e.what());
            return 1;
        } catch (const std::exception& e) {
            progress.clear();
            std::fprintf(stderr, "contentgen: error in %s: %s\n", qPrintable(step.name), e.what());
            return 1;
        }
        writeIfChanged(stampPath(tools, step.name),
                       digest + '\n' + output.manifestLines().join(QLatin1Char('\n')).toUtf8() + '\n');
        manifest << output.manifestLines();
        ++built;
    }
    progress.clear();
    // Sorted case-insensitively, so the manifest does not depend on the order of the steps.
    manifest.sort(Qt::CaseInsensitive);
    if (writeManifest)
        writeIfChanged(tools.pictures + QStringLiteral("/manifest.tsv"),
                       ("file\tshows\n" + manifest.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    std::printf("contentgen: pictures: %d of %d steps rebuilt in %.1f s\n", built, int(steps.size()),
                double(timer.elapsed()) / 1000.0);
    return 0;
}
