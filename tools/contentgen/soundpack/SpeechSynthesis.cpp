// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SpeechSynthesis.h"

#include "BuildProgress.h"
#include "soundpack/SoundProcesses.h"
#include "soundpack/SoundWavInfo.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int WordsPerMinute = 140;
constexpr double TrailingPad = 0.12;  // seconds of silence after the speech
constexpr double PeakDb = -1.0;       // the loudest sample of every phrase
constexpr int PhrasesPerBatch = 64;
// The pause spoken between the phrases of a batch, and the silence at which sox cuts it: far
// longer than any pause inside a phrase (about 0.5 s after a full stop at this rate).
constexpr int BatchPauseMs = 1500;
constexpr double CutAtSilence = 1.0;
// A piece no longer than its padding (and a little) holds no speech.
constexpr qint64 PaddingOnly = static_cast<qint64>((SpeechLeadIn + TrailingPad + 0.05) * 22050);

// Seconds for sox, always with a decimal point: its silence effect reads a whole number as a
// count of samples.
QString seconds(double value) { return QString::number(value, 'f', 3); }

QStringList espeakVoice() { return {u"-v"_s, u"fr"_s, u"-s"_s, QString::number(WordsPerMinute)}; }

// Trim, pad, normalise; written as 22050 Hz 16-bit mono.
QStringList shape() {
    return {u"pad"_s, seconds(SpeechLeadIn), seconds(TrailingPad), u"norm"_s, QString::number(PeakDb)};
}
QStringList outputFormat() {
    return {u"-r"_s, u"22050"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, u"-e"_s, u"signed-integer"_s};
}

QString ssmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Puts a finished piece in its place, replacing what was there.
bool place(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::rename(from, to) || (QFile::copy(from, to) && QFile::remove(from));
}

struct Run {
    SoundProcesses processes;
    QString workDir;
    QString error;
    int batches = 0;
    std::size_t placed = 0;
    std::function<void(std::size_t)> onPlaced;
    void donePlacing(std::size_t files) {
        placed += files;
        if (onPlaced) onPlaced(placed);
    }
};

// One phrase on its own: espeak-ng, then sox trims both ends, pads and normalises.
void addSingle(Run& run, const SpeechRequest& request, int serial) {
    const QString raw = QDir(run.workDir).filePath(u"single%1.wav"_s.arg(serial));
    const QString shaped = QDir(run.workDir).filePath(u"single%1-shaped.wav"_s.arg(serial));
    SoundJob job;
    job.commands.push_back({u"espeak-ng"_s, espeakVoice() + QStringList{u"-w"_s, raw, request.spoken}});
    job.commands.push_back({u"sox"_s, QStringList{raw} + outputFormat() +
                                          QStringList{shaped, u"silence"_s, u"1"_s, u"0.01"_s, u"0.1%"_s, u"reverse"_s,
                                                      u"silence"_s, u"1"_s, u"0.01"_s, u"0.1%"_s, u"reverse"_s} +
                                          shape()});
    job.done = [&run, shaped, output = request.outputPath](bool ok, const QString& error) {
        if (!ok)
            run.error = error;
        else if (!place(shaped, output))
            run.error = u"cannot write "_s + output;
        else
            run.donePlacing(1);
    };
    run.processes.add(std::move(job));
}

void addBatch(Run& run, std::vector<SpeechRequest> batch) {
    const int number = run.batches++;
    const QDir work(run.workDir);
    const QString ssml = work.filePath(u"batch%1.ssml"_s.arg(number));
    const QString raw = work.filePath(u"batch%1.wav"_s.arg(number));
    const QString piecePrefix = work.filePath(u"batch%1-"_s.arg(number));
    QStringList phrases;
    for (const SpeechRequest& request : batch) phrases << ssmlEscaped(request.spoken);
    const QString pause = u"<break time=\"%1ms\"/>"_s.arg(BatchPauseMs);
    // The pause follows the last phrase too, so that every piece ends at a pause and is trimmed
    // alike.
    if (!writeFile(ssml, u"<speak>"_s + phrases.join(pause) + pause + u"</speak>"_s)) {
        run.error = u"cannot write "_s + ssml;
        return;
    }
    SoundJob job;
    job.commands.push_back(
        {u"espeak-ng"_s, QStringList{u"-m"_s} + espeakVoice() + QStringList{u"-w"_s, raw, u"-f"_s, ssml}});
    // Each piece starts at the first sound and stops at the next long silence; then it is
    // padded and normalised, and the chain restarts for the next piece.
    job.commands.push_back({u"sox"_s, QStringList{raw} + outputFormat() +
                                          QStringList{piecePrefix + u".wav"_s, u"silence"_s, u"1"_s, u"0.01"_s,
                                                      u"0.1%"_s, u"1"_s, seconds(CutAtSilence), u"0.1%"_s} +
                                          shape() + QStringList{u":"_s, u"newfile"_s, u":"_s, u"restart"_s}});
    job.done = [&run, batch = std::move(batch), piecePrefix, number](bool ok, const QString& error) {
        if (!ok) {
            run.error = error;
            return;
        }
        const auto piece = [&piecePrefix](std::size_t i) {
            return piecePrefix + QString::number(i + 1).rightJustified(3, u'0') + u".wav"_s;
        };
        // After the last pause sox starts one more piece that holds only the padding.
        const std::size_t n = batch.size();
        if (QFile::exists(piece(n)) && !QFile::exists(piece(n + 1)) && wavFrames(piece(n)) <= PaddingOnly)
            QFile::remove(piece(n));
        const bool oneEach = QFile::exists(piece(n - 1)) && !QFile::exists(piece(n));
        if (!oneEach) {
            // The cut went wrong somewhere: every phrase of the batch on its own.
            int pieces = 0;
            while (QFile::exists(piece(static_cast<std::size_t>(pieces))))
                QFile::remove(piece(static_cast<std::size_t>(pieces++)));
            BuildProgress::clearShown();
            std::fprintf(stderr,
                         "contentgen: speech batch %d cut into %d pieces for %d phrases; saying them one by one\n",
                         number, pieces, static_cast<int>(batch.size()));
            for (std::size_t i = 0; i < batch.size(); ++i)
                addSingle(run, batch[i], number * PhrasesPerBatch + static_cast<int>(i));
            return;
        }
        for (std::size_t i = 0; i < batch.size(); ++i)
            if (!place(piece(i), batch[i].outputPath)) run.error = u"cannot write "_s + batch[i].outputPath;
        run.donePlacing(batch.size());
    };
    run.processes.add(std::move(job));
}

}  // namespace

QString speechSettings() {
    return u"espeak-ng "_s + espeakVoice().join(u' ') + u", a pause after every phrase; sox "_s +
           outputFormat().join(u' ') + u" trimmed at 0.1%, "_s + shape().join(u' ');
}

bool synthesizeSpeech(const std::vector<SpeechRequest>& requests, const QString& workDir, QString* error,
                      const std::function<void(std::size_t placed)>& placed) {
    Run run;
    run.workDir = workDir;
    run.onPlaced = placed;
    for (std::size_t first = 0; first < requests.size(); first += PhrasesPerBatch) {
        const std::size_t last = std::min(requests.size(), first + PhrasesPerBatch);
        addBatch(run, std::vector<SpeechRequest>(requests.begin() + static_cast<std::ptrdiff_t>(first),
                                                 requests.begin() + static_cast<std::ptrdiff_t>(last)));
    }
    run.processes.run();
    *error = run.error;
    return run.error.isEmpty();
}
