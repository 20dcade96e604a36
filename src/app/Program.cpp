// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QApplication>
#include <QDateTime>

#include "app/ContentLayers.h"
#include "app/Recording.h"
#include "app/WavSoundOutput.h"

namespace {
Program* currentProgram = nullptr;
}

Program::Program(Options options)
    : terminate_(std::move(options.terminate)),
      random_(options.randomSeed ? *options.randomSeed : unsigned(QDateTime::currentMSecsSinceEpoch())) {
    state.AppFolder = withTrailingSeparator(options.appFolder);
    state.SoundFolder = state.AppFolder + QStringLiteral("Sounds/");
    state.PictureFolder = state.AppFolder + QStringLiteral("Pictures/");
    // Each file is looked for in the user's and the site's folders first, then in the pack.
    sounds = ContentResolver(content_layers::layers(options.overlayFolders, state.AppFolder, QStringLiteral("Sounds")));
    pictures =
        ContentResolver(content_layers::layers(options.overlayFolders, state.AppFolder, QStringLiteral("Pictures")));
    // A teacher's recording in another format, under the same name, stands in for the WAV file.
    sounds.setStandIns(QStringLiteral("wav"), recordingStandIns());
    SoundOutput* output = options.output;
    if (!output) {
        ownedOutput_ = std::make_unique<WavSoundOutput>();
        output = ownedOutput_.get();
    }
    player_ = std::make_unique<SoundPlayer>(sounds, *output);
    music_ = std::make_unique<BackgroundMusic>(*player_);
    ResetProgress(state.Progress);
    currentProgram = this;
}

Program::~Program() {
    topicPages.reset();
    if (currentProgram == this) currentProgram = nullptr;
}

Program& Program::current() {
    Q_ASSERT(currentProgram);
    return *currentProgram;
}

bool Program::exists() { return currentProgram != nullptr; }

void Program::terminate() {
    if (terminated_) return;
    terminated_ = true;
    music_->disarm();
    if (terminate_) {
        terminate_();
        return;
    }
    // Every window goes without its own close handling; the event loop ends.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}
