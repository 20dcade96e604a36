// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/LayoutWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

#include "content/Catalogue.h"

namespace layoutfile {

namespace {

// Output coordinates are in twips: every pixel value is multiplied by this before rounding.
constexpr int Twips = scene::TwipsPerPixel;

// Each edge is rounded on its own, and the size is taken from the rounded edges, so two boxes
// sharing an edge in pixels share it in twips too. Width and height are kept at least 1, so an
// empty rectangle still comes out as a 1 by 1 box.
QJsonObject box(const QRectF& px) {
    const int left = int(std::lround(px.left() * Twips)), top = int(std::lround(px.top() * Twips));
    const int right = int(std::lround(px.right() * Twips)), bottom = int(std::lround(px.bottom() * Twips));
    QJsonObject o;
    o.insert(QStringLiteral("left"), left);
    o.insert(QStringLiteral("top"), top);
    o.insert(QStringLiteral("width"), std::max(1, right - left));
    o.insert(QStringLiteral("height"), std::max(1, bottom - top));
    return o;
}

// Boxes that reach past the region are cut to it; one wholly outside becomes empty.
QRectF clampTo(const QRectF& r, const QRectF& limit) { return r.intersected(limit); }

}  // namespace

// For example, "Down" gives "ArrowDown.gif".
QString arrowPicture(const QString& direction) { return QStringLiteral("Arrow%1.gif").arg(direction); }

QRectF sentenceFrame(const scene::Scene& s, int sentence) {
    // A list of items (the frame surrounds their objects) or {"box": [left, top, width, height]}.
    const QJsonValue v = s.root.value(QStringLiteral("sentences")).toObject().value(QString::number(sentence));
    if (v.isObject()) return scene::readBox(v.toObject().value(QStringLiteral("box")), s.file);
    // A missing entry gives a null rectangle, which write() turns into an error for topics that
    // need frames.
    if (!v.isArray()) return {};
    QRectF frame;
    for (const QJsonValue& item : v.toArray()) {
        const QRectF r = s.objectBoxOf(item.toInt());
        if (r.isNull())
            throw SceneError(
                QStringLiteral("%1: sentences.%2: item %3 has no object").arg(s.file).arg(sentence).arg(item.toInt()));
        // The first object's box starts the frame; the 8-pixel margin is added once, after the
        // union.
        frame = frame.isNull() ? r : frame.united(r);
    }
    return frame.adjusted(-8, -8, 8, 8);
}

QByteArray write(const scene::Scene& s, const std::map<QString, Overlay>& overlays) {
    const content::TopicRecord& record = content::topic(s.topicId);
    const bool europe = record.formName == QLatin1String("Europe");
    // Here the limit only bounds arrows; Europe pages have a nearer right edge. Frames, sentence
    // frames and controls are clamped to the full hotspot width instead.
    const QRectF limit(0, 0, europe ? scene::EuropeHotspotRight : scene::HotspotRight, scene::HotspotBottom);
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("Parlavista page layout"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("topic"), record.formName);
    QJsonArray hotspots, frames, arrows, sentenceFrames, overlayList;
    for (const auto& [item, index] : s.objectOfItem) {
        const scene::Object& o = s.objects[size_t(index)];
        const QRectF hot = o.hotspots.at(item);
        QJsonObject h = box(hot);
        h.insert(QStringLiteral("item"), item);
        hotspots.append(h);

        const QRectF around = clampTo(s.objectBoxOf(item).adjusted(-5, -5, 5, 5),
                                      QRectF(0, 0, scene::HotspotRight, scene::HotspotBottom));
        QJsonObject f = box(around);
        f.insert(QStringLiteral("item"), item);
        frames.append(f);

        // The arrow points at the middle of the hotspot from its left, or from its right where
        // there is no room, or from above for a wide object.
        const int a = ArrowSize;
        QRectF arrow;
        QString direction;
        // Order of preference: down from above for hotspots wider than 420 pixels with room above,
        // then pointing right from the left, then pointing left from the right, then up from
        // below. The side arrows overlap the hotspot by 6 pixels; for example, a right-pointing
        // arrow spans hot.left() - a + 6 to hot.left() + 6.
        if (hot.width() > 420 && hot.top() >= a + 4) {
            arrow = QRectF(hot.center().x() - a / 2.0, hot.top() - a, a, a);
            direction = QStringLiteral("Down");
        } else if (hot.left() >= a + 2) {
            arrow = QRectF(hot.left() - a + 6, hot.center().y() - a / 2.0, a, a);
            direction = QStringLiteral("Right");
        } else if (hot.right() + a <= limit.right()) {
            arrow = QRectF(hot.right() - 6, hot.center().y() - a / 2.0, a, a);
            direction = QStringLiteral("Left");
        } else {
            // The upward arrow sits over the hotspot's bottom edge, lifted if that would run past
            // the limit's bottom.
            arrow = QRectF(hot.center().x() - a / 2.0, std::min(hot.bottom() - 6, limit.bottom() - a), a, a);
            direction = QStringLiteral("Up");
        }
        // This final clamp keeps every arrow, whichever side it came from, wholly inside the
        // limit.
        arrow.moveTop(std::clamp(arrow.top(), 0.0, limit.bottom() - a));
        arrow.moveLeft(std::clamp(arrow.left(), 0.0, limit.right() - a));
        QJsonObject ar = box(arrow);
        ar.insert(QStringLiteral("item"), item);
        ar.insert(QStringLiteral("picture"), arrowPicture(direction));
        arrows.append(ar);
    }
    if (record.sentenceStyle == content::SentenceStyle::Frames) {
        // Every sentence in the topic's sequence must have a frame; the sequence, not the scene's
        // "sentences" object, decides which frames are written.
        for (int k : record.sentenceSequence) {
            const QRectF frame = sentenceFrame(s, k);
            if (frame.isNull())
                throw SceneError(QStringLiteral("%1: sentence %2 has no frame in \"sentences\"").arg(s.file).arg(k));
            QJsonObject f = box(clampTo(frame, QRectF(0, 0, scene::HotspotRight, scene::HotspotBottom)));
            f.insert(QStringLiteral("sentence"), k);
            sentenceFrames.append(f);
        }
    }
    // Overlays come out in name order, the map's order, and are written without clamping.
    for (const auto& [name, overlay] : overlays) {
        QJsonObject o = box(overlay.box);
        o.insert(QStringLiteral("name"), name);
        o.insert(QStringLiteral("picture"), overlay.picture);
        overlayList.append(o);
    }
    // A special page's own controls (name tags, answer boxes, signs, headings), where the scene
    // places them.
    QJsonArray controls;
    const QJsonArray placed = s.root.value(QStringLiteral("controls")).toArray();
    for (int i = 0; i < placed.size(); ++i) {
        const QJsonObject c = placed[i].toObject();
        const QString where = s.file + QStringLiteral(": controls[%1]").arg(i);
        const QString name = c.value(QStringLiteral("name")).toString();
        if (name.isEmpty()) throw SceneError(where + QStringLiteral(": no \"name\""));
        // Controls may sit below the hotspot area, so they are clamped to the full page height;
        // "picture" is copied only when the scene gives it.
        QJsonObject o = box(clampTo(scene::readBox(c.value(QStringLiteral("box")), where),
                                    QRectF(0, 0, scene::HotspotRight, scene::PageHeight)));
        o.insert(QStringLiteral("name"), name);
        if (c.contains(QStringLiteral("picture")))
            o.insert(QStringLiteral("picture"), c.value(QStringLiteral("picture")).toString());
        controls.append(o);
    }
    root.insert(QStringLiteral("hotspots"), hotspots);
    root.insert(QStringLiteral("frames"), frames);
    root.insert(QStringLiteral("arrows"), arrows);
    // The three per-item arrays are always present, even when empty; the others appear only when
    // they have entries.
    if (!sentenceFrames.isEmpty()) root.insert(QStringLiteral("sentenceFrames"), sentenceFrames);
    if (!overlayList.isEmpty()) root.insert(QStringLiteral("overlays"), overlayList);
    if (!controls.isEmpty()) root.insert(QStringLiteral("controls"), controls);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace layoutfile
