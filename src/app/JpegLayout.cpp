// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JpegLayout.h"

#include <QByteArray>
#include <cstring>

namespace pictures {

namespace {

// A forward-only reader of the file in blocks.
class ByteStream {
public:
    explicit ByteStream(QIODevice& file) : file_(file) {}

    bool next(unsigned char& byte) {
        if (at_ == block_.size() && !refill()) return false;
        byte = static_cast<unsigned char>(block_[at_++]);
        return true;
    }
    // Skips to just past the next 0xFF byte; false at the end of the file.
    bool skipPastMarkerByte() {
        for (;;) {
            const char* from = block_.constData() + at_;
            const void* found = std::memchr(from, 0xFF, size_t(block_.size() - at_));
            if (found) {
                at_ += static_cast<const char*>(found) - from + 1;
                return true;
            }
            at_ = block_.size();
            if (!refill()) return false;
        }
    }
    bool skip(qint64 count) {
        while (count > 0) {
            if (at_ == block_.size() && !refill()) return false;
            const qint64 step = std::min<qint64>(count, block_.size() - at_);
            at_ += step;
            count -= step;
        }
        return true;
    }

private:
    bool refill() {
        block_ = file_.read(64 * 1024);
        at_ = 0;
        return !block_.isEmpty();
    }
    QIODevice& file_;
    QByteArray block_;
    qsizetype at_ = 0;
};

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressiveFrame(unsigned char marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

}  // namespace

JpegLayout readJpegLayout(QIODevice& file, int scanLimit) {
    JpegLayout layout;
    ByteStream in(file);
    unsigned char byte = 0;
    while (in.skipPastMarkerByte()) {
        // Fill bytes may stand before a marker; 00 after FF is a data byte, D0 to D7 are restart
        // markers inside a scan's data.
        do {
            if (!in.next(byte)) return layout;
        } while (byte == 0xFF);
        if (byte == 0x00 || (byte >= 0xD0 && byte <= 0xD7) || byte == 0xD8 || byte == 0x01) continue;
        if (byte == 0xD9) return layout;  // end of the picture
        unsigned char high = 0, low = 0;
        if (!in.next(high) || !in.next(low)) return layout;
        const int length = (high << 8) | low;
        if (length < 2) return layout;
        if (isStartOfFrame(byte)) layout.progressive = layout.progressive || isProgressiveFrame(byte);
        if (byte == 0xDA && ++layout.scans > scanLimit) return layout;
        if (!in.skip(length - 2)) return layout;
    }
    return layout;
}

}  // namespace pictures
