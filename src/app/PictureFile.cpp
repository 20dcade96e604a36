// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtGlobal>

#include <cstdlib>

#include "app/ContentFile.h"
#include "app/JpegLayout.h"

namespace pictures {

namespace {

constexpr qint64 DecodeLimitBytes = qint64(DecodeLimitMiB) * 1024 * 1024;

template <typename T>
T little(const QByteArray& bytes, int at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// libjpeg goes on past the end of a JPEG's data (a file cut short, or a frame header claiming
// more rows than the data holds) and fills what is missing with grey; Qt's reader only logs it
// ("premature end ...") and gives that picture. While a JPEG decodes, those messages are caught
// here, and a decode that ran out of data gives no picture.
bool jpegDataRanOut = false;
QtMessageHandler handlerBeforeWatch = nullptr;

void catchJpegDataRunningOut(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
        message.contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
        jpegDataRanOut = true;
        return;
    }
    if (handlerBeforeWatch) handlerBeforeWatch(type, context, message);
}

class JpegDataWatch {
public:
    JpegDataWatch() {
        jpegDataRanOut = false;
        handlerBeforeWatch = qInstallMessageHandler(catchJpegDataRunningOut);
    }
    ~JpegDataWatch() { qInstallMessageHandler(handlerBeforeWatch); }
    JpegDataWatch(const JpegDataWatch&) = delete;
    JpegDataWatch& operator=(const JpegDataWatch&) = delete;
    bool ranOut() const { return jpegDataRanOut; }
};

}  // namespace

namespace {

bool bmpIsWhole(QFile& file) {
    file.seek(0);
    const QByteArray head = file.read(54);
    if (head.size() < 2 || head[0] != 'B' || head[1] != 'M') return true;
    if (head.size() < 26) return false;
    const qint64 fileSize = file.size();
    const qint64 pixelsAt = little<quint32>(head, 10);
    const quint32 infoSize = little<quint32>(head, 14);
    qint64 width = 0, height = 0;
    int bitsPerPixel = 0;
    quint32 compression = 0, imageBytes = 0;
    if (infoSize == 12) {  // the old OS/2 header
        width = little<quint16>(head, 18);
        height = little<quint16>(head, 20);
        bitsPerPixel = little<quint16>(head, 24);
    } else {
        if (head.size() < 38) return false;
        width = little<qint32>(head, 18);
        height = little<qint32>(head, 22);
        bitsPerPixel = little<quint16>(head, 28);
        compression = little<quint32>(head, 30);
        imageBytes = little<quint32>(head, 34);
    }
    if (pixelsAt > fileSize) return false;
    // Uncompressed rows (plain, or with bit-field masks) are padded to four bytes; a
    // run-length-coded picture says how many bytes its pixels take.
    qint64 needed = 0;
    if (compression == 0 || compression == 3 || compression == 6) {
        const qint64 rowBytes = ((std::abs(width) * bitsPerPixel + 31) / 32) * 4;
        needed = rowBytes * std::abs(height);
    } else {
        needed = imageBytes;
    }
    return pixelsAt + needed <= fileSize;
}

// The common formats told from their first bytes. Given the format and told not to look further,
// Qt's reader loads only that format's plug-in; left to find the format itself (even given one,
// when the device has no file name) it loads every image plug-in it has (TIFF, WebP, SVG ...) and
// asks each in turn, which costs the program's start-up several milliseconds. A file of any other
// format is still probed in full.
QByteArray formatBySignature(QIODevice& file) {
    const QByteArray head = file.peek(8);
    if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
    if (head.startsWith("BM")) return "bmp";
    return {};
}

// A reader for the file that decides the format from its content, whatever the file's name says.
void readByContent(QImageReader& reader, QIODevice& file, const QByteArray& knownFormat) {
    const QByteArray format = knownFormat.isEmpty() ? formatBySignature(file) : knownFormat;
    reader.setDevice(&file);
    if (format.isEmpty()) {
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
}

}  // namespace

bool bmpIsWhole(const QString& path) {
    const std::unique_ptr<QFile> file = contentfile::open(path, contentfile::PictureMaxBytes);
    return file && bmpIsWhole(*file);
}

FileFacts inspect(const QString& path) {
    FileFacts facts;
    const std::unique_ptr<QFile> file = contentfile::open(path, contentfile::PictureMaxBytes);
    if (!file) return facts;
    bool headerSound = false;
    {
        QImageReader reader;
        readByContent(reader, *file, {});
        if (!reader.canRead()) return facts;
        facts.format = reader.format().toLower();
        facts.size = reader.size();
        headerSound = facts.size.isValid() && !facts.size.isEmpty();
    }
    if (!headerSound || !bmpIsWhole(*file)) return facts;
    if (facts.format == "jpeg") {
        file->seek(0);
        const JpegLayout layout = readJpegLayout(*file, JpegScanLimit);
        if (layout.scans > JpegScanLimit) return facts;
        facts.progressive = layout.progressive;
    }
    facts.readable = true;
    return facts;
}

bool decodable(const FileFacts& facts, const Decode& what) {
    if (!facts.readable) return false;
    const auto bytes = [](QSize size) { return qint64(size.width()) * size.height() * 4; };
    // A progressive JPEG's decoder keeps the coefficients of the whole picture (two bytes a sample,
    // three samples a pixel) whatever part is shown, on top of the pixels it gives.
    if (facts.progressive && bytes(facts.size) / 4 * 10 > DecodeLimitBytes) return false;
    // Beyond the limit only the top-left part of a baseline JPEG may be read: its decoder stops
    // after the rows asked for. Every other format is decoded whole first, and even scaled a JPEG
    // is read to its end, which for a picture that large takes seconds.
    if (bytes(facts.size) > DecodeLimitBytes && (facts.format != "jpeg" || facts.progressive || what.clip.isEmpty()))
        return false;
    const QSize out = !what.clip.isEmpty() ? what.clip.size() : !what.scaled.isEmpty() ? what.scaled : facts.size;
    return bytes(out) <= DecodeLimitBytes;
}

QImage decode(const QString& path, const FileFacts& facts, const Decode& what) {
    if (!decodable(facts, what)) return {};
    const QRect whole(QPoint(0, 0), facts.size);
    const std::unique_ptr<QFile> file = contentfile::open(path, contentfile::PictureMaxBytes);
    if (!file) return {};
    QImageReader reader;
    readByContent(reader, *file, facts.format);
    if (!what.clip.isEmpty()) {
        const QRect clip = what.clip.intersected(whole);
        if (clip.isEmpty()) return {};
        if (clip != whole) reader.setClipRect(clip);
    } else if (!what.scaled.isEmpty() && what.scaled != facts.size) {
        reader.setScaledSize(what.scaled);
    }
    QImage image;
    if (facts.format == "jpeg") {
        const JpegDataWatch watch;
        image = reader.read();
        if (watch.ranOut()) return {};
    } else {
        image = reader.read();
    }
    if (image.isNull()) return {};
    // Qt marks a file named "...@2x" as a picture for a 2x screen; the caller says how it is shown.
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace pictures
