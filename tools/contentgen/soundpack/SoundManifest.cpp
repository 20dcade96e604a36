// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SoundManifest.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

// The header line comes first, then one tab-separated line per recording in the order given;
// escaping line feeds keeps a two-line text on one manifest line.
QString manifestText(const std::vector<content::Recording>& recordings) {
    QString text = u"# file\twhat it says (a line break in a shown text is written \\n)\n"_s;
    for (const content::Recording& recording : recordings) {
        QString says = recording.text;
        says.replace(u'\n', u"\\n"_s);
        text += recording.name + u'\t' + says + u'\n';
    }
    return text;
}

bool writeManifest(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile current(path);
    // An unchanged file is not rewritten, so its time stamp stays. QSaveFile replaces the file
    // only on commit, so a failed write leaves the old one.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return true;
    current.close();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
