// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestProgram.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QtMath>

#include "app/AlertSound.h"

namespace {
// Test mode points QStandardPaths at test locations. The names are set only when none were set, so
// the per-executable name that testmain::run gives is kept.
void useTestSettings() {
    QStandardPaths::setTestModeEnabled(true);
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaTest"));
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(QStringLiteral("ParlavistaTest"));
}
}  // namespace

// Program receives the temporary folder, the recording sound output, a callback that counts
// terminations instead of quitting, and random seed 1.
TestProgram::TestProgram(bool makeFolders) : folder_(dir_.path()) {
    useTestSettings();
    if (makeFolders) {
        QDir(dir_.path()).mkpath(QStringLiteral("Sounds"));
        QDir(dir_.path()).mkpath(QStringLiteral("Pictures"));
    }
    // A fixed seed: every run of a test draws the same questions.
    program_ = std::make_unique<Program>(Program::Options{dir_.path(), &sound, [this] { ++terminations; }, 1u});
}

// No Sounds/ or Pictures/ folders are made here, and the seed is the caller's.
TestProgram::TestProgram(const QString& programFolder, unsigned randomSeed) : folder_(programFolder) {
    useTestSettings();
    program_ =
        std::make_unique<Program>(Program::Options{programFolder, &sound, [this] { ++terminations; }, randomSeed});
}

// The program goes first, while the clock, sound output and temporary folder it was given still
// exist.
TestProgram::~TestProgram() { program_.reset(); }

// When the file cannot be opened, nothing is written and nothing is reported. Rescanning
// afterwards lets the program see the new file among its sounds and pictures.
void TestProgram::writeFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = folder() + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    file.close();
    program_->sounds.rescan();
    program_->pictures.rescan();
}

// A 440 Hz tone made by toneWav.
QByteArray TestProgram::wav(int ms) { return toneWav(ms, 440); }

QByteArray TestProgram::png(int width, int height) {
    // The image is filled with one colour, so the file only has to be a decodable PNG of the right
    // size.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    return encode(image, "PNG");
}

QByteArray TestProgram::encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Test mode is turned on first, so the QSettings cleared are the test user's. sync writes the
// cleared state out at once.
void clearTestSettings() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings;
    settings.clear();
    settings.sync();
}
