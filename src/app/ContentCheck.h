// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `parlavista --check-content`: what a teacher or a school's technician needs to see about the
// content folders. Every file of the user's and the site's folders is matched against the
// packaged pack (it replaces a file, or nothing asks for it, or another file of the same name
// comes first), and every picture and recording the program could show or play is opened as the
// program opens it (decoded, for pictures at a small size), with the reason when it cannot be.
#include <QList>
#include <QString>

class ContentResolver;

namespace content_check {

struct Finding {
    QString name;    // the content name, "Sounds/House/House106.wav"
    QString path;    // the file on disk
    QString detail;  // the pack's file it replaces, or why it is not read or not used
};

struct Report {
    QList<Finding> replaced;    // files of the user's or a site folder that the program uses
    QList<Finding> unreadable;  // pictures and recordings that cannot be shown or played
    QList<Finding> unused;      // files of the user's or a site folder that are never read
    // Something a teacher has to put right: a file that cannot be read, or one never read.
    bool faulty() const { return !unreadable.isEmpty() || !unused.isEmpty(); }
};

// `pictures` and `sounds` search their layers first to last; the last layer is the packaged pack.
Report check(const ContentResolver& pictures, const ContentResolver& sounds);

// The report as lines of text, ending with a summary line.
QString describe(const Report& report);

}  // namespace content_check
