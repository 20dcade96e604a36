// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/SceneRenderer.h"

#include <QPainter>

#include "drawing/IconLibrary.h"

namespace scene {

// The order is "draw", then the icon, then "over", then the marker ring, so each layer paints over
// the one before. Any SceneError is rethrown with the object's place and its first item.
void drawObject(DrawContext& ctx, const Object& o) {
    try {
        draw::shapes(ctx, o.json.value(QStringLiteral("draw")), o.box);
        if (o.json.contains(QStringLiteral("icon"))) {
            ctx.painter.save();
            ctx.painter.setRenderHint(QPainter::Antialiasing);
            // Rotating about the box centre (translate there, rotate, translate back) turns the
            // icon in place. Positive degrees turn clockwise, because y points down.
            if (o.json.contains(QStringLiteral("rotate"))) {
                ctx.painter.translate(o.box.center());
                ctx.painter.rotate(o.json.value(QStringLiteral("rotate")).toDouble());
                ctx.painter.translate(-o.box.center());
            }
            // The icon colour defaults to #505050 and flip defaults to false.
            ctx.icons.draw(ctx.painter, o.box, o.json.value(QStringLiteral("icon")).toString(),
                           QColor(o.json.value(QStringLiteral("color")).toString(QStringLiteral("#505050"))),
                           o.json.value(QStringLiteral("flip")).toBool(false));
            // restore() undoes the rotation before the "over" drawings, which are laid on the
            // unrotated box.
            ctx.painter.restore();
        }
        draw::shapes(ctx, o.json.value(QStringLiteral("over")), o.box);
        if (!o.marker.isEmpty()) {
            // A country too small to see: a ring where it is, as wide as its hotspot.
            ctx.painter.save();
            ctx.painter.setRenderHint(QPainter::Antialiasing);
            ctx.painter.setBrush(Qt::NoBrush);
            ctx.painter.setPen(QPen(QColor(QStringLiteral("#c02020")), 2));
            // The 2-pixel pen straddles the path by 1 pixel. Shrinking the ellipse 1 pixel on each
            // side keeps the ring inside the marker box.
            ctx.painter.drawEllipse(o.marker.adjusted(1, 1, -1, -1));
            ctx.painter.restore();
        }
    } catch (const SceneError& e) {
        throw SceneError(
            QStringLiteral("%1: item %2: %3").arg(o.where).arg(o.items.front()).arg(QString::fromStdString(e.what())));
    }
}

QImage renderPage(const Scene& s, DrawContext& ctx, double scale) {
    // The page size is truncated to whole pixels. The background defaults to #c0c0c0 when the
    // scene names none.
    QImage image(int(PageWidth * scale), int(PageHeight * scale), QImage::Format_RGB32);
    image.fill(QColor(s.root.value(QStringLiteral("background")).toString(QStringLiteral("#c0c0c0"))));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    DrawContext local{painter, ctx.icons, ctx.atlas, ctx.projection, ctx.flagFolder};
    try {
        // Background drawings are laid on the whole page box, in page units under the painter's
        // scale.
        draw::shapes(local, s.root.value(QStringLiteral("draw")), QRectF(0, 0, PageWidth, PageHeight));
    } catch (const SceneError& e) {
        throw SceneError(QStringLiteral("%1: draw: %2").arg(s.file, QString::fromStdString(e.what())));
    }
    // Objects are drawn in s.objects order, so a later object paints over an earlier one where
    // they meet.
    for (const Object& o : s.objects) {
        try {
            drawObject(local, o);
        } catch (const SceneError& e) {
            throw SceneError(QStringLiteral("%1: %2").arg(s.file, QString::fromStdString(e.what())));
        }
    }
    return image;
}

QImage renderPicture(const QJsonObject& entry, DrawContext& ctx, QSize size, const QString& where) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(entry.value(QStringLiteral("background")).toString(QStringLiteral("#fffbe8"))));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawContext local{painter, ctx.icons, ctx.atlas, ctx.projection, ctx.flagFolder};
    // Drawings are laid out on a 300 x 220 design grid, scaled to the picture.
    const QSizeF design(entry.value(QStringLiteral("width")).toDouble(300),
                        entry.value(QStringLiteral("height")).toDouble(220));
    // The design grid is stretched separately in x and y. A 300 x 220 design into 192 x 140 scales
    // by 0.64 and about 0.636.
    painter.scale(size.width() / design.width(), size.height() / design.height());
    const QRectF all(QPointF(0, 0), design);
    try {
        draw::shapes(local, entry.value(QStringLiteral("draw")), all);
        // "icons": a row of icons across the middle, each a name or [name, scale].
        const QJsonArray icons = entry.value(QStringLiteral("icons")).toArray();
        // With no icons the loop does not run, so the width per cell, design.width() / n, is never
        // worked out for n = 0.
        const int n = int(icons.size());
        for (int i = 0; i < n; ++i) {
            const QString name = icons[i].isArray() ? icons[i].toArray().at(0).toString() : icons[i].toString();
            QString why;
            if (!ctx.icons.has(name, &why)) throw SceneError(why);
            const double w = design.width() / n;
            // Each cell is an equal share of the width, inset 6 on each side, over the middle 76
            // percent of the height. For example, n = 3 on 300 x 220 gives cell 1 at (106, 26.4),
            // 88 x 167.2.
            QRectF cell(w * i + 6, design.height() * 0.12, w - 12, design.height() * 0.76);
            if (icons[i].isArray()) {
                const double k = icons[i].toArray().at(1).toDouble(1);
                // The [name, k] form shrinks the cell by k but keeps its bottom edge and
                // horizontal centre. With k = 0.5 the cell above becomes 44 x 83.6, still ending
                // at 193.6 and centred on 150.
                QRectF scaled(0, 0, cell.width() * k, cell.height() * k);
                scaled.moveBottom(cell.bottom());
                scaled.moveLeft(cell.center().x() - scaled.width() / 2);
                cell = scaled;
            }
            ctx.icons.draw(painter, cell, name);
        }
        draw::shapes(local, entry.value(QStringLiteral("over")), all);
    } catch (const SceneError& e) {
        // Every error from the drawings or icons is prefixed with `where`, so it names the picture
        // it came from.
        throw SceneError(where + QStringLiteral(": ") + QString::fromStdString(e.what()));
    }
    return image;
}

}  // namespace scene
