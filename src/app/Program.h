// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: the shared state every window reads and writes, the content folders,
// sound and music, the tooltip tables, and how the program ends. One instance lives for the run
// (tests make a fresh one per case); windows reach it through Program::current().
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "app/AppState.h"
#include "app/BackgroundMusic.h"
#include "app/ContentResolver.h"
#include "app/Language.h"
#include "app/PictureManifest.h"
#include "app/SoundPlayer.h"

class MessagesDialog;
class SoundOutput;

class Program {
public:
    struct Options {
        QString appFolder;                                  // the packaged content pack and the guide
        SoundOutput* output = nullptr;                      // nullptr: the real audio output
        std::function<void()> terminate = nullptr;          // nullptr: quit the application
        std::optional<unsigned> randomSeed = std::nullopt;  // none: seeded from the clock
        QStringList overlayFolders = {};                    // the user's and the site's content, searched first
    };

    explicit Program(Options options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static Program& current();
    static bool exists();

    AppState state;
    ContentResolver sounds;
    ContentResolver pictures;
    // What the content pictures show, for the pictures the program does not name itself.
    PictureManifest pictureManifest{pictures};
    TooltipTable tooltips;

    SoundPlayer& player() { return *player_; }
    BackgroundMusic& music() { return *music_; }
    // The one random generator of the run (the exercises' question draws), seeded once as the
    // program starts.
    std::mt19937& random() { return random_; }

    // Absolute path of a picture named relative to the Pictures folder ("" when missing).
    QString picturePath(const QString& name) const { return pictures.resolve(name); }

    // The index window, owner of the prompts; set when it is created.
    QPointer<QWidget> indexWindow;
    // The yes/no prompt `Messages` (exit prompt and "New user?"); created with the index window.
    MessagesDialog* messages = nullptr;
    // Makes the index and its prompts now when they are not there yet (set by the shell; start-up
    // makes them once the splash is on screen).
    std::function<void()> createHiddenWindows;
    // Brings the index back when a topic window closes; `byMenuButton` also re-applies the
    // index's placement 20 ms later and resumes the music when it is wanted (set by the shell).
    std::function<void(bool byMenuButton)> returnToIndex;
    // Prints the work record and then calls `done` (set by the work-record code; until then
    // printing is skipped).
    std::function<void(std::function<void()> done)> printWorkRecord;
    // The topic windows, made on first opening and kept for the run (the topic module fills
    // it); they go with the program, before anything else it owns.
    std::unique_ptr<QObject> topicPages;

    // Ends the program: no window's own close handling runs and no timer fires afterwards.
    void terminate();
    bool terminated() const { return terminated_; }

private:
    std::unique_ptr<SoundOutput> ownedOutput_;
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<BackgroundMusic> music_;
    std::function<void()> terminate_;
    std::mt19937 random_;
    bool terminated_ = false;
};

// Shorthands in the program's own vocabulary.
inline AppState& appState() { return Program::current().state; }
inline void PlaySound(const QString& name) { Program::current().player().PlaySound(name); }
inline void StopSound() { Program::current().player().StopSound(); }
inline void ApplyLanguageTable(int code) { Program::current().tooltips.apply(code); }
