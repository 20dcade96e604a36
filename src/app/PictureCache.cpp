// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <cmath>

#include "app/DoubleSizePicture.h"

namespace pictures {

namespace {

// Rounds the wanted size up to whole pixels and keeps it between 1 and `limit`, where a limit
// below 1 counts as 1. The 1e-6 slack stops a product that lands a hair above a whole number from
// adding a pixel. For example, with limit 300, 250.4 gives 251, 400 gives 300 and 0 gives 1.
int atMost(int limit, double wanted) { return std::clamp(int(std::ceil(wanted - 1e-6)), 1, std::max(1, limit)); }

// Estimates the size from the pixmap's depth, counting at least one byte a pixel for depths below
// 8.
qint64 bytesOf(const QPixmap& pixmap) {
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

}  // namespace

PictureCache& PictureCache::shared() {
    static PictureCache cache;
    // Runs once: the cleanup routine is registered on the first call only.
    static const bool clearedAtExit = [] {
        // Pixmaps must go before the application object that made them.
        qAddPostRoutine([] {
            cache.held_.clear();
            cache.files_.clear();
        });
        return true;
    }();
    (void)clearedAtExit;
    return cache;
}

// Files are re-inspected only when their size or modification time changes. A missing file is
// recorded with bytes -1 and default facts, so it is not readable. Callers copy the result,
// because a later insert into `files_` may move entries.
const PictureCache::File& PictureCache::file(const QString& path) {
    const QFileInfo info(path);
    const qint64 bytes = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    auto it = files_.find(path);
    if (it != files_.end() && it->bytes == bytes && it->modified == modified) return *it;
    // New, or changed on disk since it was last read: what was decoded from it is stale.
    if (it != files_.end()) forgetFile(path);
    File f;
    f.bytes = bytes;
    f.modified = modified;
    if (bytes >= 0) f.facts = inspect(path);
    return *files_.insert(path, f);
}

// Uses the double-size file only on screens above 1 and only when the picture's own file is
// readable and the two files fit together. In that case the scale is 2; otherwise it is the
// picture's own file at scale 1.
PictureCache::Source PictureCache::source(const QString& path, qreal dpr) {
    const File picture = file(path);
    if (dpr > 1 && picture.facts.readable) {
        const QString twicePath = findDoubleSize(path);
        if (!twicePath.isEmpty()) {
            const File twice = file(twicePath);
            if (twice.facts.readable &&
                doubleSizeFits({picture.facts.size, picture.modified}, {twice.facts.size, twice.modified}))
                return {twicePath, twice.facts, 2};
        }
    }
    return {path, picture.facts, 1};
}

// For example, an 800x600 double-size file gives a logical size of 400x300.
PictureCache::Facts PictureCache::facts(const QString& path, qreal dpr) {
    if (path.isEmpty()) return {};
    const Source s = source(path, dpr);
    if (!s.facts.readable) return {};
    return {true, s.facts.size / s.scale};
}

QPixmap PictureCache::picture(const QString& path, Fit fit, QSize shown, qreal dpr) {
    if (path.isEmpty()) return {};
    dpr = std::max<qreal>(1, dpr);
    const Source s = source(path, dpr);
    if (!s.facts.readable) return {};
    const QSize natural = s.facts.size;
    // TopLeft keeps one entry per file, which grows as larger boxes ask for it. The needed region
    // is in file pixels: a 200x100 box at scale 2 on a 1000x1000 file needs 400x200.
    if (fit == Fit::TopLeft) {
        const QSize need(atMost(natural.width(), shown.width() * s.scale),
                         atMost(natural.height(), shown.height() * s.scale));
        const QString key = s.path + QStringLiteral("|top-left");
        QRect region(QPoint(0, 0), need);
        const auto it = held_.constFind(key);
        if (it != held_.constEnd()) {
            if (it->region.contains(region)) return it->pixmap;
            // A larger box wants more of the picture: take at least twice as much each way, so
            // boxes of growing sizes cause a few decodes, not one each.
            region = region.united(QRect(0, 0, std::min(natural.width(), it->region.width() * 2),
                                         std::min(natural.height(), it->region.height() * 2)));
        }
        return decodeAndHold(key, s, {region, {}}, region);
    }
    // Stretch sizes follow the screen's `dpr`, not the file's scale. For example, a 300x200 box at
    // dpr 1.5 on a 2000x2000 file decodes at 450x300 under the key "path|450x300". Each distinct
    // size is its own entry.
    const QSize scaled(atMost(natural.width(), shown.width() * dpr), atMost(natural.height(), shown.height() * dpr));
    const QString key = s.path + QStringLiteral("|%1x%2").arg(scaled.width()).arg(scaled.height());
    const auto it = held_.constFind(key);
    if (it != held_.constEnd()) return it->pixmap;
    return decodeAndHold(key, s, {{}, scaled}, QRect(QPoint(0, 0), scaled));
}

// Unused copies are released first, so they do not count toward the cap. The entry under the same
// key is about to be replaced, so its bytes are subtracted. The new picture is estimated at 4
// bytes a pixel of `region`. Only the first refusal is logged. The decode count rises even when
// the decode then fails.
QPixmap PictureCache::decodeAndHold(const QString& key, const Source& source, const Decode& what, const QRect& region) {
    if (!decodable(source.facts, what)) return {};
    releaseUnused();
    const auto old = held_.constFind(key);
    const qint64 replaced = old == held_.constEnd() ? 0 : bytesOf(old->pixmap);
    if (heldBytes() - replaced + qint64(region.width()) * region.height() * 4 > limit_) {
        if (!warned_)
            qWarning("pictures: %s not shown: the pictures shown already take what the program allows",
                     qPrintable(source.path));
        warned_ = true;
        return {};
    }
    ++decodes_;
    QImage image = decode(source.path, source.facts, what);
    if (image.isNull()) return {};
    // Converted in place where the format allows, without a second copy.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(source.scale);
    held_.insert(key, {pixmap, region});
    return pixmap;
}

void PictureCache::forgetFile(const QString& path) {
    // The '|' keeps "a.png" from matching the entries of "a.png2".
    const QString prefix = path + QLatin1Char('|');
    for (auto it = held_.begin(); it != held_.end();) {
        if (it.key().startsWith(prefix)) {
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::releaseUnused() {
    for (auto it = held_.begin(); it != held_.end();) {
        // Only the copy here is left: no box shows it.
        if (it->pixmap.isDetached()) {
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

qint64 PictureCache::heldBytes() const {
    qint64 total = 0;
    for (const Held& h : held_) total += bytesOf(h.pixmap);
    return total;
}

}  // namespace pictures
