// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace contentfile {

namespace {
std::unique_ptr<QFile> refuse(QString* why, const QString& reason) {
    if (why) *why = reason;
    return nullptr;
}
}  // namespace

std::unique_ptr<QFile> open(const QString& path, qint64 maxBytes, QString* why) {
    if (path.isEmpty()) return refuse(why, QStringLiteral("no such file"));
    // Non-blocking, so that opening a pipe returns at once instead of waiting for a writer; the
    // flag is of no consequence for the regular file that is all this lets through.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return refuse(why, errno == ENOENT ? QStringLiteral("no such file") : QStringLiteral("cannot be read"));
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fd);
        return refuse(why, QStringLiteral("not a regular file"));
    }
    if (facts.st_size > maxBytes) {
        ::close(fd);
        return refuse(why, QStringLiteral("too large"));
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(why, QStringLiteral("cannot be read"));
    }
    if (why) why->clear();
    return file;
}

std::optional<QByteArray> read(const QString& path, qint64 maxBytes, QString* why) {
    const std::unique_ptr<QFile> file = open(path, maxBytes, why);
    if (!file) return std::nullopt;
    // A file that grew since it was opened is read no further than its kind allows.
    QByteArray bytes = file->read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        if (why) *why = QStringLiteral("too large");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace contentfile
