// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureTopic.h"

#include <QDir>
#include <QJsonArray>
#include <QPainter>
#include <QSet>

#include <cmath>

#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/Vocabulary.h"
#include "picturepack/LayoutWriter.h"
#include "picturepack/PictureChecks.h"
#include "picturepack/SceneRenderer.h"
#include "scene/SceneChecks.h"

namespace {

// Words are taken in the order objectOfItem yields its items. Items with no word or an empty word
// are skipped, and a word already listed is kept only once: two items both named "suitcase" add
// "suitcase" once.
QString wordsShown(int topicId, const scene::Scene& s) {
    QStringList words;
    QSet<QString> seen;
    for (const auto& [item, index] : s.objectOfItem) {
        (void)index;
        const std::optional<QString> w = content::word(topicId, item);
        if (w && !w->isEmpty() && !seen.contains(*w)) {
            seen.insert(*w);
            words << *w;
        }
    }
    return words.join(QStringLiteral(", "));
}

// What the drawings added to a part of the page: pixels the page already shows there become
// transparent, so the overlay lays its addition over the page without covering anything else
// (the sentence frame under it, and the exact colours of a page that GIF's palette would shift).
QImage addedPixels(const QImage& withDrawing, const QImage& pageAlone) {
    // Both images become ARGB32, so each pixel compares as one QRgb value. A pixel exactly equal
    // to the page's becomes 0, fully transparent. The loop reads `base` with `out`'s size, so both
    // images must be the same size, as two crops of one box at one scale are.
    QImage out = withDrawing.convertToFormat(QImage::Format_ARGB32);
    const QImage base = pageAlone.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* baseRow = reinterpret_cast<const QRgb*>(base.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (row[x] == baseRow[x]) row[x] = 0;
        }
    }
    return out;
}

// The part of a page drawn at `scale` that lies under `box` (in the page's own pixels): the
// pixels the box touches, so the part at scale 2 is exactly twice the part at scale 1.
QImage crop(const QImage& page, const QRectF& box, int scale) {
    // toAlignedRect gives the smallest whole-pixel rectangle holding the box. For example, (10.5,
    // 20, 30, 15.2) becomes (10, 20, 31, 16), and at scale 2 the copy is (20, 40, 62, 32).
    const QRect pixels = box.toAlignedRect();
    return page.copy(QRect(pixels.topLeft() * scale, pixels.size() * scale));
}

// The page with each hotspot outlined in a colour of its own and numbered.
QImage contactSheet(const QImage& page, const scene::Scene& s) {
    // Each hotspot's hue moves on 67 degrees from the last, modulo 360: 0, 67, 134, 201, 268, 335,
    // 42, and so on. Neighbouring items therefore differ clearly.
    QImage sheet = page.convertToFormat(QImage::Format_RGB32);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    int i = 0;
    for (const auto& [item, index] : s.objectOfItem) {
        (void)index;
        const QRectF r = s.hotspotOf(item);
        const QColor c = QColor::fromHsv((i++ * 67) % 360, 255, 200);
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        const QString n = QString::number(item);
        // The number tag grows 7 pixels per digit: item 12 gets a tag 8 + 14 = 22 pixels wide.
        const QRectF tag(r.left() + 1, r.top() + 1, 8 + 7 * n.size(), 14);
        p.fillRect(tag, c);
        p.setPen(Qt::white);
        p.drawText(tag, Qt::AlignCenter, n);
    }
    p.setPen(QPen(QColor(0, 0, 0, 160), 1, Qt::DashLine));
    // A dashed line marks the bottom edge of the hotspot area across the whole page.
    p.drawLine(0, scene::HotspotBottom, scene::PageWidth, scene::HotspotBottom);
    return sheet;
}

}  // namespace

QSize sentencePictureSize(int topicId) {
    namespace id = content::topic_id;
    switch (topicId) {
        case id::Pets:
            return {250, 180};
        case id::Jobs1:
        case id::Jobs2:
        case id::Jobs3:
        case id::Subjects:
        case id::Leisure:
        case id::Clothes:
            return {272, 196};
        default:
            return {192, 140};
    }
}

// The checks come first. scenechecks::run throws at once. The hotspot and lettering checks are
// collected in `faults` and thrown together, before any picture or file is handed to `out`.
void buildTopicPictures(PictureTools& tools, PictureOutput& out, int topicId, const QString& scenePath) {
    const content::TopicRecord& record = content::topic(topicId);
    const scene::Scene s = scene::load(scenePath, topicId, tools.icons(), tools.atlas());
    scenechecks::run(s);
    // renderPage and renderPicture build their own DrawContext from ctx's other fields. This 1 x 1
    // painter is therefore not the one they draw on.
    QImage dummy(1, 1, QImage::Format_RGB32);
    QPainter dummyPainter(&dummy);
    DrawContext ctx = tools.context(dummyPainter);
    // The map projection is set before anything is drawn or checked with ctx.
    ctx.projection = scene::mapProjection(s.root);
    QStringList faults = picturechecks::hotspotsOffTheirObjects(s, ctx);
    {
        // The recorder is created before the page is drawn and read after it. The block ends it
        // before the next picture is heard.
        const lettering::Recorder heard;
        const QImage page = scene::renderPage(s, ctx, 1);
        faults << picturechecks::illegibleLettering(page, heard.all(), s.file + QStringLiteral(": the page"));
    }
    // The lettering of the sentence pictures and of the pictures drawn at their own size.
    const auto hear = [&](const QJsonObject& entry, QSize size, const QString& where) {
        const lettering::Recorder heard;
        const QImage picture = scene::renderPicture(entry, ctx, size, where);
        faults << picturechecks::illegibleLettering(picture, heard.all(), where);
    };
    if (record.sentenceStyle == content::SentenceStyle::Inset) {
        const QJsonObject entries = s.root.value(QStringLiteral("sentencePictures")).toObject();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            hear(it.value().toObject(), sentencePictureSize(topicId),
                 QStringLiteral("%1: sentencePictures.%2").arg(s.file, it.key()));
    }
    const QJsonArray ownSize = s.root.value(QStringLiteral("pictures")).toArray();
    for (int i = 0; i < ownSize.size(); ++i) {
        const QJsonObject entry = ownSize[i].toObject();
        // Crop pictures are parts of the page already checked above, so only pictures of their own
        // size are drawn here.
        if (entry.contains(QStringLiteral("crop"))) continue;
        const QJsonArray size = entry.value(QStringLiteral("size")).toArray();
        // A missing "size" falls back to 200 x 150, the same default the drawing code below uses.
        hear(entry, QSize(size.at(0).toInt(200), size.at(1).toInt(150)),
             QStringLiteral("%1: pictures[%2]").arg(s.file).arg(i));
    }
    if (!faults.isEmpty()) throw SceneError(faults.join(QLatin1Char('\n')));
    // The page at its own size and at twice it, drawn only when first asked for.
    std::map<int, QImage> pages;
    // pages[scale] inserts a null image on first use, so each scale is drawn only once. The
    // returned reference stays valid because std::map never moves its elements when more are
    // inserted.
    const auto pageAt = [&](int scale) -> const QImage& {
        QImage& page = pages[scale];
        if (page.isNull()) page = scene::renderPage(s, ctx, scale);
        return page;
    };
    const QString title = record.indexCaption.simplified();
    if (!record.backgroundPicture.isEmpty())
        out.picture(record.backgroundPicture, pageAt,
                    QStringLiteral("page picture of \"%1\": %2").arg(title, wordsShown(topicId, s)));

    // Extra pictures: a part of the page with drawings added, or a drawing of its own size.
    const QJsonArray pictures = s.root.value(QStringLiteral("pictures")).toArray();
    for (int i = 0; i < pictures.size(); ++i) {
        const QJsonObject entry = pictures[i].toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QString where = QStringLiteral("%1: pictures[%2] %3").arg(s.file).arg(i).arg(name);
        out.picture(
            name,
            [&](int scale) {
                if (entry.contains(QStringLiteral("crop"))) {
                    const QRectF box = scene::readBox(entry.value(QStringLiteral("crop")), where);
                    const QImage& page = pageAt(scale);
                    // Drawing goes on a copy, so the cached page stays as it was. It is still
                    // needed unchanged for the comparison in addedPixels and for later pictures.
                    QImage full = page.copy();
                    {
                        QPainter p(&full);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.scale(scale, scale);
                        DrawContext local{p, ctx.icons, ctx.atlas, ctx.projection, ctx.flagFolder};
                        try {
                            draw::shapes(local, entry.value(QStringLiteral("draw")), box);
                        } catch (const SceneError& e) {
                            throw SceneError(where + QStringLiteral(": ") + QString::fromStdString(e.what()));
                        }
                    }
                    // Only the pixels the drawings changed inside the crop box survive. Everything
                    // else is transparent.
                    return addedPixels(crop(full, box, scale), crop(page, box, scale));
                }
                const QJsonArray size = entry.value(QStringLiteral("size")).toArray();
                // The size is multiplied by `scale`, so a scale-2 picture has the same design at
                // twice the pixels.
                return scene::renderPicture(entry, ctx, QSize(size.at(0).toInt(200), size.at(1).toInt(150)) * scale,
                                            where);
            },
            entry.value(QStringLiteral("shows")).toString());
    }

    std::map<QString, layoutfile::Overlay> overlays;
    const QJsonObject overlaySpecs = s.root.value(QStringLiteral("overlays")).toObject();
    for (auto it = overlaySpecs.begin(); it != overlaySpecs.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        const QString picture = o.value(QStringLiteral("picture")).toString();
        // Each overlay key maps to its box, read with the key in any error message, and its
        // picture name. They go to layoutfile::write.
        overlays[it.key()] = {
            scene::readBox(o.value(QStringLiteral("box")), s.file + QStringLiteral(": overlays.") + it.key()), picture};
    }
    out.file(
        record.contentFolder + QStringLiteral("\\Layout.json"), layoutfile::write(s, overlays),
        QStringLiteral("page layout of \"%1\": hotspots, highlight frames, arrows%2")
            .arg(title, record.sentenceStyle == content::SentenceStyle::Frames ? QStringLiteral(", sentence frames")
                                                                               : QString()));

    if (record.sentenceStyle == content::SentenceStyle::Inset) {
        const QJsonObject entries = s.root.value(QStringLiteral("sentencePictures")).toObject();
        // Pictures are made in the topic's sentence order. A sentence with no entry stops the
        // build and quotes the sentence text.
        for (int k : record.sentenceSequence) {
            const QString key = QString::number(k);
            if (!entries.contains(key))
                throw SceneError(QStringLiteral("%1: sentence %2 (\"%3\") has no entry in \"sentencePictures\"")
                                     .arg(s.file)
                                     .arg(k)
                                     .arg(content::sentence(topicId, k).value_or(QString())));
            const QJsonObject entry = entries.value(key).toObject();
            const QString where = QStringLiteral("%1: sentencePictures.%2").arg(s.file).arg(k);
            out.picture(
                content::sentencePictureName(topicId, k),
                [&](int scale) {
                    return scene::renderPicture(entry, ctx, sentencePictureSize(topicId) * scale, where);
                },
                QStringLiteral("sentence %1 of \"%2\": %3")
                    .arg(k)
                    .arg(title, content::sentence(topicId, k)
                                    .value_or(QString())
                                    .replace(QLatin1Char('\n'), QLatin1Char(' '))));
        }
    }

    QDir().mkpath(tools.sheets);
    // The contact sheet uses the scale-1 page, which is already cached if the page picture was
    // drawn at scale 1.
    contactSheet(pageAt(1), s).save(tools.sheets + QLatin1Char('/') + record.formName + QStringLiteral(".png"));
}
