// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Recording.h"

#include <QFile>
#include <QFileInfo>

#include "app/DecodedRecording.h"

namespace {

// The first bytes of a WAVE file (RIFF, and the RIFF variants WavFile names as not WAVE).
bool looksLikeRiff(const QString& path) {
    // Only the first four bytes are read. A path that is not a regular file, or that cannot be
    // opened, counts as not RIFF.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    return head == "RIFF" || head == "RIFX" || head == "RF64";
}

}  // namespace

// An empty path, a RIFF-family header, or a path that is not a file all go to WavFile, so its
// error gives the reason. Only an existing file that does not start like RIFF is decoded as
// another kind.
std::unique_ptr<PcmSource> openRecording(const QString& path, QString* why) {
    if (path.isEmpty() || looksLikeRiff(path) || !QFileInfo(path).isFile()) {
        auto wav = std::make_unique<WavFile>();
        if (wav->openFile(path)) return wav;
        if (why) *why = wav->error();
        return nullptr;
    }
    auto decoded = std::make_unique<DecodedRecording>();
    if (decoded->openFile(path)) return decoded;
    if (why) *why = decoded->error();
    return nullptr;
}

// Built once on first use and shared afterwards; the list order is the order of preference.
const QStringList& recordingStandIns() {
    static const QStringList endings{QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("oga"),
                                     QStringLiteral("opus"), QStringLiteral("mp3")};
    return endings;
}
