// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <gif_lib.h>

#include <array>
#include <vector>

namespace pictures {

namespace {

// giflib's output callback: appends to the QByteArray given to EGifOpen as UserData and reports
// every byte as written.
int writeToQt(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A pixel with alpha below 128 becomes transparent; all others are written opaque with their RGB.
// The RGB is split into three planes for the quantizer.
bool encodeGif(const QImage& source, QByteArray& out, QString* error) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    bool transparent = false;
    std::vector<GifByteType> r(size_t(w) * size_t(h)), g(r.size()), b(r.size());
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            r[i] = GifByteType(qRed(line[x]));
            g[i] = GifByteType(qGreen(line[x]));
            b[i] = GifByteType(qBlue(line[x]));
            transparent = transparent || qAlpha(line[x]) < 128;
        }
    }
    // With transparency the quantizer may use at most 255 colours, so index 255 is left for
    // transparent pixels; it may also lower the count.
    int colours = transparent ? 255 : 256;
    std::vector<GifByteType> indices(r.size());
    std::vector<GifColorType> palette(256);
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, r.data(), g.data(), b.data(), indices.data(),
                          palette.data()) == GIF_ERROR) {
        if (error) *error = QStringLiteral("cannot reduce the picture to 256 colours");
        return false;
    }
    // Transparent pixels go through the quantizer with their RGB and are overwritten with index
    // 255 afterwards.
    const int transparentIndex = 255;
    if (transparent) {
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) < 128) indices[size_t(y) * size_t(w) + size_t(x)] = GifByteType(transparentIndex);
        }
        palette[transparentIndex] = GifColorType{255, 255, 255};
    }
    // The quantizer gives each palette entry the plain average of the distinct colours it stands
    // for, so a large flat background that shares its entry with many faint edge colours drifts
    // towards them. Each entry becomes the average of the pixels it stands for instead.
    std::vector<std::array<quint64, 4>> sums(palette.size(), {0, 0, 0, 0});
    // Every pixel is summed under its index, including transparent ones under 255, whose entry the
    // next loop skips.
    for (size_t i = 0; i < indices.size(); ++i) {
        std::array<quint64, 4>& sum = sums[indices[i]];
        sum[0] += r[i];
        sum[1] += g[i];
        sum[2] += b[i];
        ++sum[3];
    }
    for (size_t c = 0; c < palette.size(); ++c) {
        const std::array<quint64, 4>& sum = sums[c];
        if (sum[3] == 0 || (transparent && int(c) == transparentIndex)) continue;
        // Rounded mean: half the count is added before dividing, so a sum of 5 over 2 pixels gives
        // (5 + 1) / 2 = 3. Entries with no pixels keep the quantizer's colour.
        const auto mean = [&](int k) { return GifByteType((sum[size_t(k)] + sum[3] / 2) / sum[3]); };
        palette[c] = GifColorType{mean(0), mean(1), mean(2)};
    }
    int status = 0;
    GifFileType* gif = EGifOpen(&out, writeToQt, &status);
    if (!gif) {
        if (error) *error = QStringLiteral("giflib: %1").arg(QString::fromUtf8(GifErrorString(status)));
        return false;
    }
    // The full 256-entry palette is always written, at 8 bits per pixel.
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR;
    // A graphics control extension naming index 255 transparent, put before the image descriptor,
    // only when some pixel is transparent.
    if (ok && transparent) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) != GIF_ERROR;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    // Rows are written top to bottom, one frame at the origin, not interlaced, with the global
    // palette; writing stops at the first failure.
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(w), w) != GIF_ERROR;
    GifFreeMapObject(map);
    // Closed even after a failure; a failure on closing also makes the result false.
    if (EGifCloseFile(gif, &status) == GIF_ERROR) ok = false;
    if (!ok && error) *error = QStringLiteral("giflib could not write the picture");
    return ok;
}

}  // namespace

bool writePng(const QImage& image, const QString& path, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A light compression: a large picture is written in a fraction of the time of the
    // strongest, for a file a few percent larger.
    if (!image.save(path, "PNG", 80)) {
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// GIF goes through encodeGif and a QSaveFile. BMP and JPEG are converted to RGB888, which drops
// alpha, with JPEG at quality 90. Any other extension, png included, is saved by Qt as PNG at its
// default quality (-1).
bool write(const QImage& image, const QString& path, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (ext == QLatin1String("gif")) {
        if (!encodeGif(image, bytes, error)) return false;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            if (error) *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        return true;
    }
    QImage out = image;
    const char* format = "PNG";
    int quality = -1;
    if (ext == QLatin1String("bmp")) {
        format = "BMP";
        out = image.convertToFormat(QImage::Format_RGB888);
    } else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        format = "JPEG";
        quality = 90;
        out = image.convertToFormat(QImage::Format_RGB888);
    }
    if (!out.save(path, format, quality)) {
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace pictures
