// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentCheck.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/ContentResolver.h"
#include "app/PictureFile.h"
#include "app/Recording.h"

namespace content_check {

namespace {

// Pictures are decoded this small: enough to read every row of the file.
constexpr int ProbeSide = 64;

// The match is case-sensitive. A key is a recording when it ends in ".wav" or in "." followed by
// any entry of recordingStandIns.
bool isRecording(const QString& key) {
    if (key.endsWith(QLatin1String(".wav"))) return true;
    return std::any_of(recordingStandIns().begin(), recordingStandIns().end(),
                       [&](const QString& e) { return key.endsWith(QLatin1Char('.') + e); });
}

// The endings are lowercase and the match is case-sensitive. A key that is neither a picture nor a
// recording is still listed, but it is never opened, so it never gets a fault.
bool isPicture(const QString& key) {
    for (const char* e : {".jpg", ".jpeg", ".bmp", ".gif", ".png"})
        if (key.endsWith(QLatin1String(e))) return true;
    return false;
}

// Why the picture cannot be shown, or "" when it can.
QString pictureFault(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return QStringLiteral("not a regular file");
    if (!info.isReadable()) return QStringLiteral("cannot be read");
    const pictures::FileFacts facts = pictures::inspect(path);
    if (!facts.readable) return QStringLiteral("not a picture, or cut short");
    // The picture is fitted into 64 x 64 keeping its shape, and is at least 1 x 1. A 4000 x 3000
    // picture probes at 64 x 48. A 1 x 1000 one scales to 0 x 64 and is widened to 1 x 64.
    const QSize small = facts.size.scaled(QSize(ProbeSide, ProbeSide), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const pictures::Decode probe{{}, small};
    // The size check comes before any decoding, so a picture too large to show is reported without
    // being decoded.
    if (!pictures::decodable(facts, probe))
        return QStringLiteral("%1 x %2 pixels: too large to show").arg(facts.size.width()).arg(facts.size.height());
    if (pictures::decode(path, facts, probe).isNull()) return QStringLiteral("damaged or cut short");
    return {};
}

QString recordingFault(const QString& path) {
    QString why;
    if (openRecording(path, &why)) return {};
    // When openRecording fails without a reason, a general one is given.
    return why.isEmpty() ? QStringLiteral("cannot be played") : why;
}

// The name a file of the user's or a site folder gives: its own, or the ".wav" name it stands in
// for.
QString givenName(const QString& key) {
    // A key ending in "." followed by an entry of recordingStandIns has that ending replaced by
    // ".wav"; the first matching entry wins.
    for (const QString& e : recordingStandIns()) {
        const QString ending = QLatin1Char('.') + e;
        if (key.endsWith(ending)) return key.chopped(ending.size()) + QStringLiteral(".wav");
    }
    return key;
}

// The file of the pack that `name` (a key) would give, or "".
QString packedFile(const ContentResolver& resolver, const QString& name) {
    // The last layer is the packaged pack. The resolver's candidates for the name are tried in
    // order, and the first the pack holds is returned.
    const QHash<QString, QString>& pack = resolver.files(resolver.layers().size() - 1);
    for (const QString& c : resolver.candidates(name)) {
        const auto it = pack.constFind(c);
        if (it != pack.constEnd()) return *it;
    }
    return {};
}

void checkKind(const QString& folder, const ContentResolver& resolver, Report& report) {
    const int layers = resolver.layers().size();
    // Without layers, nothing is listed.
    if (layers == 0) return;
    const int packaged = layers - 1;
    for (int layer = 0; layer < layers; ++layer) {
        const QHash<QString, QString>& files = resolver.files(layer);
        const QDir root(resolver.layers().at(layer));
        QStringList keys = files.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys) {
            const QString path = files.value(key);
            const QString name = givenName(key);
            const ContentResolver::Found found = resolver.find(name);
            // A file is used only when the resolver picks this very path for its given name.
            const bool used = found.path == path;
            // Shown as the pack spells it, or as the file is spelt when the pack has none.
            const QString inPack = packedFile(resolver, name);
            const QString shown =
                folder + (inPack.isEmpty() ? root.relativeFilePath(path)
                                           : QDir(resolver.layers().at(packaged)).relativeFilePath(inPack));
            // Every layer but the last is an overlay, and each of its files ends up in exactly one
            // of replaced, unused or the fault check. When found.path is empty, the name leads
            // nowhere; otherwise another layer's file is picked.
            if (layer < packaged) {
                if (!used) {
                    report.unused.append({shown, path,
                                          found.path.isEmpty() ? QStringLiteral("not a name the program uses")
                                                               : QStringLiteral("%1 comes first").arg(found.path)});
                    continue;
                }
                // Only the names the pack has are ever asked for.
                if (inPack.isEmpty()) {
                    report.unused.append({shown, path, QStringLiteral("no file of that name in the installed pack")});
                    continue;
                }
                report.replaced.append({shown, path, inPack});
            } else if (!used) {
                // A packaged file reaches the fault check only when no overlay replaces it.
                continue;  // replaced: the file in use is checked in its own folder
            }
            // Only files that are used get this far, so nothing that is never read is opened.
            QString fault;
            if (isRecording(key)) {
                fault = recordingFault(path);
            } else if (isPicture(key)) {
                fault = pictureFault(path);
            }
            if (!fault.isEmpty()) report.unreadable.append({shown, path, fault});
        }
    }
}

}  // namespace

// Pictures are checked before sounds. Each list holds the pictures, then the sounds, layer by
// layer, with keys sorted within each layer.
Report check(const ContentResolver& pictures, const ContentResolver& sounds) {
    Report report;
    checkKind(QStringLiteral("Pictures/"), pictures, report);
    checkKind(QStringLiteral("Sounds/"), sounds, report);
    return report;
}

// Lines of unused files show the path on disk rather than the content name. The summary is written
// even when every count is 0.
QString describe(const Report& report) {
    QString text;
    for (const Finding& f : report.replaced) text += QStringLiteral("replaced: %1 by %2\n").arg(f.name, f.path);
    for (const Finding& f : report.unreadable)
        text += QStringLiteral("cannot be read: %1 (%2): %3\n").arg(f.name, f.path, f.detail);
    for (const Finding& f : report.unused) text += QStringLiteral("not used: %1: %2\n").arg(f.path, f.detail);
    text += QStringLiteral("%1 replaced, %2 cannot be read, %3 not used\n")
                .arg(report.replaced.size())
                .arg(report.unreadable.size())
                .arg(report.unused.size());
    return text;
}

}  // namespace content_check
