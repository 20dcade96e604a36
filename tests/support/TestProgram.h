// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program for one test: a manual clock, a recording sound output, a temporary program folder
// (with Sounds/ and Pictures/ to fill as the test needs), settings in test mode, and termination
// recorded instead of quitting.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/Program.h"
#include "support/ManualClock.h"
#include "support/RecordingSoundOutput.h"

class TestProgram {
public:
    // `makeFolders`: create Sounds/ and Pictures/ in the program folder.
    explicit TestProgram(bool makeFolders = true);
    // A program that reads its content from an existing folder (the built content pack); tests
    // must not write into it. `randomSeed` seeds the program's question draws.
    explicit TestProgram(const QString& programFolder, unsigned randomSeed = 1u);
    ~TestProgram();

    Program& program() { return *program_; }
    const Program& program() const { return *program_; }
    AppState& state() { return program_->state; }
    ManualClock clock;
    RecordingSoundOutput sound;
    int terminations = 0;

    QString folder() const { return folder_ + QLatin1Char('/'); }
    // Writes a file under the program folder ("Sounds/House/House106.wav"), creating folders.
    void writeFile(const QString& relativePath, const QByteArray& bytes);
    // A small valid WAV file (16-bit mono, `ms` long, a tone).
    static QByteArray wav(int ms = 100);
    // A small PNG picture of the given size.
    static QByteArray png(int width, int height);
    // The image as a file of the format ("PNG", "JPEG", "BMP" ...).
    static QByteArray encode(const QImage& image, const char* format);

private:
    QTemporaryDir dir_;
    QString folder_;
    std::unique_ptr<Program> program_;
};

// Clears the remembered settings of the test user (QStandardPaths in test mode).
void clearTestSettings();
