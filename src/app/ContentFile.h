// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file that the program does not control (a picture, a layout, a manifest, the icon, a
// settings file) without ever waiting on it or reading it without end. Only a regular file of at
// most the size its kind allows is opened: a pipe, a device, a folder, a socket or a link to one of
// them is refused at once. The check is made on the opened file itself, so a file swapped between
// a look at it and its opening cannot slip through, and opening a pipe never waits for a writer.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace contentfile {

// The largest file each kind of content may be; anything larger was not meant for the program.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 PictureMaxBytes = 256 * MiB;
constexpr qint64 IconMaxBytes = 16 * MiB;
constexpr qint64 ManifestMaxBytes = 16 * MiB;
constexpr qint64 GuideMaxBytes = 16 * MiB;

// The file opened for reading, or null; `why` says what was wrong ("no such file", "not a regular
// file", "too large", "cannot be read").
std::unique_ptr<QFile> open(const QString& path, qint64 maxBytes, QString* why = nullptr);

// The whole file, or nothing when it cannot be opened as above.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes, QString* why = nullptr);

}  // namespace contentfile
