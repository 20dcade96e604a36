// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each content picture shows, as the content pack's `Pictures/manifest.tsv` says: after a
// heading line ("file", tab, "shows"), one line a file: its name as the program names it
// ("House\Picture2.gif"), a tab, and what it shows. The pictures that the program does not name
// itself are named by it for screen readers. It is read once, while the start-up screen waits for
// the pupil (or on the first question, whichever comes first); a missing or unreadable manifest,
// or a name it does not list, describes nothing.
#include <QHash>
#include <QString>

class ContentResolver;

class PictureManifest {
public:
    explicit PictureManifest(const ContentResolver& pictures) : pictures_(pictures) {}

    // What the picture of that name shows, or "".
    QString describe(const QString& name) const;
    // Reads the manifest now if it has not been read yet.
    void preload() const {
        if (!loaded_) load();
    }

private:
    void load() const;

    const ContentResolver& pictures_;
    mutable bool loaded_ = false;
    mutable QHash<QString, QString> shows_;  // by ContentResolver::key of the name
};
