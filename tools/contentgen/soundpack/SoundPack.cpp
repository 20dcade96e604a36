// SPDX-License-Identifier: GPL-3.0-or-later
// Every recording the program can ask for, and Sounds/manifest.tsv.
//
// The list of recordings and what each says comes from the content tables (allRecordings).
// Speech is synthesised from its text; the effects, the music and the Alphabet song are made from
// their recipes. The build is incremental: each file's key (a hash of what it is made from) is
// kept in a state file beside the Sounds folder, and a file whose key is unchanged and which is
// still as it was written is left alone. Recordings that say the same text are synthesised once
// and copied.
#include "BuildProgress.h"
#include "Builders.h"
#include "soundpack/SoundManifest.h"
#include "soundpack/SoundRecipes.h"
#include "soundpack/SoundState.h"
#include "soundpack/SpeechRespelling.h"
#include "soundpack/SpeechSynthesis.h"

#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/Recordings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SoundPack {
public:
    explicit SoundPack(const BuildOptions& options)
        : options_(options),
          sounds_(QDir(options.out).filePath(u"Sounds"_s)),
          statePath_(QDir(options.out).filePath(u".contentgen-sounds.tsv"_s)) {}

    int build();

private:
    QString pathOf(const QString& name) const { return sounds_ + u'/' + QString(name).replace(u'\\', u'/'); }
    bool fail(const QString& error) {
        BuildProgress::clearShown();
        std::fprintf(stderr, "contentgen: sounds: %s\n", qPrintable(error));
        return false;
    }
    bool place(const QString& from, const QString& name);
    bool copyInto(const QString& from, const QString& name);
    bool buildSpeech();
    bool buildFromRecipes(std::vector<SoundRecipe> recipes);
    bool buildCopies();
    void removeStale();

    const BuildOptions& options_;
    const QString sounds_;
    const QString statePath_;
    std::unique_ptr<QTemporaryDir> work_;  // beside the output, so finished files are moved, not copied
    SoundState state_;
    QHash<QString, QString> keys_;  // every recording's key by name
    // By topic as the speech is made, then the shared effects, music and song.
    BuildProgress progress_{"sounds", static_cast<int>(content::topics().size()) + 1};
    int upToDate_ = 0, synthesised_ = 0, copied_ = 0, fromRecipes_ = 0;
};

bool SoundPack::place(const QString& from, const QString& name) {
    const QString to = pathOf(name);
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    if (!QFile::rename(from, to) && !(QFile::copy(from, to) && QFile::remove(from)))
        return fail(u"cannot write "_s + to);
    state_.record(name, keys_.value(name), to);
    return true;
}

bool SoundPack::copyInto(const QString& from, const QString& name) {
    const QString to = pathOf(name);
    if (to == from) return true;
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    if (!QFile::copy(from, to)) return fail(u"cannot write "_s + to);
    state_.record(name, keys_.value(name), to);
    ++copied_;
    return true;
}

bool SoundPack::buildSpeech() {
    SpeechRespelling respelling;
    QString error;
    if (!respelling.load(QDir(options_.source).filePath(u"tools/contentgen/sounds/respellings.tsv"_s), &error))
        return fail(error);

    // The recordings still to make, by key: the text to say and every name that says it.
    struct Pending {
        QString spoken;
        QStringList names;
        int topicId;  // of the first recording that says it; -1 for the shared prompts
    };
    std::vector<Pending> pending;
    QHash<QString, std::size_t> pendingByKey;
    QHash<QString, QString> madeByKey;  // a file already made from each key
    const QString settings = speechSettings();
    for (const content::Recording& recording : content::allRecordings()) {
        if (!content::isSpeech(recording.kind)) continue;
        const QString spoken = respelling.apply(recording.text);
        if (spoken.isEmpty()) return fail(recording.name + u" has nothing to say"_s);
        const QString key = soundKey({u"speech"_s, settings, spoken});
        keys_.insert(recording.name, key);
        if (state_.upToDate(recording.name, key, pathOf(recording.name))) {
            madeByKey.insert(key, pathOf(recording.name));
            ++upToDate_;
            continue;
        }
        if (!pendingByKey.contains(key)) {
            pendingByKey.insert(key, pending.size());
            pending.push_back({spoken, {}, recording.topicId});
        }
        pending[pendingByKey[key]].names << recording.name;
    }

    std::vector<SpeechRequest> requests;
    std::vector<int> requestTopics;
    for (const Pending& p : pending)
        if (!madeByKey.contains(keys_.value(p.names.first()))) {
            requests.push_back({p.spoken, pathOf(p.names.first())});
            requestTopics.push_back(p.topicId);
        }
    // The recordings come topic by topic: the first one not yet written tells the topic under way.
    const auto underWay = [this, &requestTopics](std::size_t written) {
        if (written >= requestTopics.size()) return;
        const int topicId = requestTopics[written];
        if (topicId < 0)
            progress_.at(static_cast<int>(content::topics().size()) + 1, u"shared prompts"_s);
        else
            progress_.at(topicId + 1, content::topic(topicId).formName);
    };
    underWay(0);
    if (!synthesizeSpeech(requests, work_->path(), &error, underWay)) return fail(error);
    synthesised_ = static_cast<int>(requests.size());

    for (const Pending& p : pending) {
        const QString key = keys_.value(p.names.first());
        const QString source = madeByKey.value(key, pathOf(p.names.first()));
        for (const QString& name : p.names) {
            if (pathOf(name) == source) {
                state_.record(name, key, source);
                continue;
            }
            if (!copyInto(source, name)) return false;
        }
    }
    return true;
}

bool SoundPack::buildFromRecipes(std::vector<SoundRecipe> recipes) {
    SoundProcesses processes;
    bool ok = true;
    for (SoundRecipe& recipe : recipes) {
        keys_.insert(recipe.name, recipe.key);
        if (state_.upToDate(recipe.name, recipe.key, pathOf(recipe.name))) {
            ++upToDate_;
            continue;
        }
        SoundJob job;
        QString made, error;
        if (!recipe.prepare(work_->path(), job.commands, made, &error)) return fail(error);
        job.done = [this, &ok, made, name = recipe.name](bool succeeded, const QString& failure) {
            if (!succeeded) {
                ok = fail(failure);
                return;
            }
            ok = place(made, name) && ok;
            ++fromRecipes_;
        };
        processes.add(std::move(job));
    }
    processes.run();
    return ok;
}

bool SoundPack::buildCopies() {
    // Recordings that are the same sound as another (a hotspot without a word clicks).
    for (const content::Recording& recording : content::allRecordings()) {
        if (recording.sameAs.isEmpty()) continue;
        const QString key = keys_.value(recording.sameAs);
        keys_.insert(recording.name, key);
        if (state_.upToDate(recording.name, key, pathOf(recording.name)))
            ++upToDate_;
        else if (!copyInto(pathOf(recording.sameAs), recording.name))
            return false;
    }
    return true;
}

void SoundPack::removeStale() {
    // Files this builder made for recordings the program no longer asks for.
    for (const QString& name : state_.names()) {
        if (keys_.contains(name)) continue;
        if (state_.upToDate(name, state_.key(name), pathOf(name))) QFile::remove(pathOf(name));
        state_.forget(name);
    }
}

int SoundPack::build() {
    QElapsedTimer clock;
    clock.start();
    if (QDir().mkpath(sounds_))
        work_ = std::make_unique<QTemporaryDir>(QDir(options_.out).filePath(u".contentgen-work-XXXXXX"_s));
    if (!work_ || !work_->isValid()) {
        fail(u"cannot write under "_s + options_.out);
        return 1;
    }
    if (!options_.force) state_.load(statePath_);

    bool ok = buildSpeech();
    progress_.at(static_cast<int>(content::topics().size()) + 1, u"effects, music and song"_s);
    if (ok) ok = buildFromRecipes(effectRecipes()) && ok;
    std::vector<SoundRecipe> scores{musicRecipe(options_.source)};
    if (ok) {
        // The song is made from the letter recordings, so it follows the speech.
        QStringList letterKeys;
        for (int letter = 0; letter < content::alphabet::LetterCount; ++letter)
            letterKeys << keys_.value(content::wordSoundName(content::topic_id::Alphabet, letter));
        scores.push_back(alphabetSongRecipe(options_.source, sounds_, soundKey(letterKeys)));
        ok = buildFromRecipes(std::move(scores)) && ok;
    }
    if (ok) ok = buildCopies();
    if (ok) {
        removeStale();
        if (!writeManifest(QDir(sounds_).filePath(u"manifest.tsv"_s), manifestText(content::allRecordings())))
            ok = fail(u"cannot write the manifest"_s);
    }
    if (!state_.save(statePath_)) ok = fail(u"cannot write "_s + statePath_);
    progress_.clear();
    std::printf(
        "contentgen: sounds: %d recordings: %d synthesised, %d copied, %d made from scores and effects, "
        "%d up to date (%.2f s)\n",
        static_cast<int>(content::allRecordings().size()), synthesised_, copied_, fromRecipes_, upToDate_,
        static_cast<double>(clock.elapsed()) / 1000.0);
    return ok ? 0 : 1;
}

}  // namespace

int buildSounds(const BuildOptions& options) {
    SoundPack pack(options);
    return pack.build();
}
