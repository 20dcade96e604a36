// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/IconLibrary.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace {
struct SetInfo {
    const char* prefix;
    const char* package;
};
const SetInfo setInfos[] = {
    {"fe", "@iconify-json/fluent-emoji-flat"},
    {"tw", "@iconify-json/twemoji"},
    {"mdi", "@iconify-json/mdi"},
    {"gi", "@iconify-json/game-icons"},
};
const char* packageOf(const QString& prefix) {
    for (const SetInfo& info : setInfos)
        if (prefix == QLatin1String(info.prefix)) return info.package;
    return nullptr;
}
}  // namespace

// Only the folder is stored; no set is read until set() first asks for one.
IconLibrary::IconLibrary(QString nodeModules) : nodeModules_(std::move(nodeModules)) {}
IconLibrary::~IconLibrary() = default;

// Builds the same paths set() opens, one per table entry, whether or not a set has been installed
// or loaded.
QStringList IconLibrary::setFiles() const {
    QStringList files;
    for (const SetInfo& info : setInfos)
        files << nodeModules_ + QLatin1Char('/') + QLatin1String(info.package) + QStringLiteral("/icons.json");
    return files;
}

// Reads a set's icons.json on first use and keeps it in sets_, so later calls return the cached
// entry at once.
IconLibrary::Set* IconLibrary::set(const QString& prefix, QString* why) {
    const char* package = packageOf(prefix);
    if (!package) {
        if (why) *why = QStringLiteral("unknown icon set \"%1\" (fe, tw, mdi or gi)").arg(prefix);
        return nullptr;
    }
    // operator[] inserts an empty, unloaded Set; the failure path below removes it again, so a
    // later call tries the file again.
    Set& s = sets_[prefix];
    if (s.loaded) return &s;
    const QString path = nodeModules_ + QLatin1Char('/') + QLatin1String(package) + QStringLiteral("/icons.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("icon set %1 is not installed (%2); run npm ci --prefix tools/contentgen")
                       .arg(QLatin1String(package), path);
        sets_.remove(prefix);
        return nullptr;
    }
    // A file that is not valid JSON gives an empty object here, so the set is still marked loaded
    // but has no icons, and resolve() then reports every name in it missing.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    s.icons = root.value(QStringLiteral("icons")).toObject();
    s.aliases = root.value(QStringLiteral("aliases")).toObject();
    s.width = root.value(QStringLiteral("width")).toInt(16);
    s.height = root.value(QStringLiteral("height")).toInt(16);
    s.loaded = true;
    return &s;
}

// Splits "set:name", follows aliases to an icon that has a body, and fills in its view box and
// flip; r.ok stays false on any failure, with the reason in why.
IconLibrary::Resolved IconLibrary::resolve(const QString& name, QString* why) {
    Resolved r;
    const int colon = name.indexOf(QLatin1Char(':'));
    // Both -1 (no colon) and 0 (an empty set name, as in ":star") are rejected.
    if (colon <= 0) {
        if (why) *why = QStringLiteral("icon name \"%1\" is not set:name").arg(name);
        return r;
    }
    Set* s = set(name.left(colon), why);
    if (!s) return r;
    QString key = name.mid(colon + 1);
    bool flip = false;
    // At most five alias steps are followed, so an alias loop ends. Mirrors combine by XOR: two
    // mirroring aliases in a chain cancel out.
    for (int depth = 0; depth < 5 && !s->icons.contains(key); ++depth) {
        const QJsonObject alias = s->aliases.value(key).toObject();
        if (alias.isEmpty()) break;
        flip ^= alias.value(QStringLiteral("hFlip")).toBool();
        key = alias.value(QStringLiteral("parent")).toString();
    }
    const QJsonObject icon = s->icons.value(key).toObject();
    if (icon.isEmpty()) {
        if (why) *why = QStringLiteral("no icon \"%1\" in set %2").arg(name.mid(colon + 1), name.left(colon));
        return r;
    }
    r.body = icon.value(QStringLiteral("body")).toString();
    r.left = icon.value(QStringLiteral("left")).toDouble(0);
    r.top = icon.value(QStringLiteral("top")).toDouble(0);
    // Icons without their own width or height take the set's, which are 16 when the file gives
    // none.
    r.width = icon.value(QStringLiteral("width")).toDouble(s->width);
    r.height = icon.value(QStringLiteral("height")).toDouble(s->height);
    r.hFlip = flip ^ icon.value(QStringLiteral("hFlip")).toBool();
    r.ok = true;
    return r;
}

bool IconLibrary::has(const QString& name, QString* why) { return resolve(name, why).ok; }

// Renders the icon once in black at 160 by 160 and scans its alpha for the drawn part, as
// fractions of the view box, cached per name; an unknown icon or one that draws nothing keeps the
// whole box (0, 0, 1, 1).
QRectF IconLibrary::contentBounds(const QString& name) {
    const auto it = bounds_.find(name);
    if (it != bounds_.end()) return *it;
    QRectF bounds(0, 0, 1, 1);
    if (QSvgRenderer* svg = renderer(name, Qt::black)) {
        constexpr int N = 160;
        QImage image(N, N, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            svg->render(&p, QRectF(0, 0, N, N));
        }
        int minX = N, minY = N, maxX = -1, maxY = -1;
        for (int y = 0; y < N; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < N; ++x) {
                // Alpha of 24 or less out of 255 counts as empty, so faint smoothed edges do not
                // widen the bounds.
                if (qAlpha(line[x]) > 24) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        // Pixels 40 to 119 across give left 40/160 = 0.25 and width 80/160 = 0.5.
        if (maxX >= minX)
            bounds =
                QRectF(double(minX) / N, double(minY) / N, double(maxX - minX + 1) / N, double(maxY - minY + 1) / N);
    }
    bounds_.insert(name, bounds);
    return bounds;
}

// A 16 by 16 icon whose drawing spans 0.5 of the width and all of the height gives (16 × 0.5) /
// (16 × 1) = 0.5; unknown icons and zero-height view boxes give 1.
double IconLibrary::aspect(const QString& name) {
    const Resolved r = resolve(name, nullptr);
    if (!r.ok || r.height <= 0) return 1.0;
    const QRectF b = contentBounds(name);
    return (r.width * b.width()) / (r.height * b.height());
}

QSvgRenderer* IconLibrary::renderer(const QString& name, const QColor& colour) {
    // The key includes the colour with its alpha, so the same icon in two colours gets two
    // renderers, each reused afterwards.
    const QString key = name + QLatin1Char('|') + colour.name(QColor::HexArgb);
    auto it = renderers_.find(key);
    if (it != renderers_.end()) return it->get();
    const Resolved r = resolve(name, nullptr);
    if (!r.ok) return nullptr;
    QString body = r.body;
    // One-colour icons paint with currentColor, so this substitution tints them; bodies without it
    // are left unchanged.
    body.replace(QStringLiteral("currentColor"), colour.name());
    const QString svg = QStringLiteral(
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1 %2 %3 %4\" "
                            "width=\"%3\" height=\"%4\">%5</svg>")
                            .arg(r.left)
                            .arg(r.top)
                            .arg(r.width)
                            .arg(r.height)
                            .arg(body);
    auto renderer = std::make_shared<QSvgRenderer>(svg.toUtf8());
    renderers_.insert(key, renderer);
    return renderer.get();
}

void IconLibrary::draw(QPainter& painter, const QRectF& target, const QString& name, const QColor& colour, bool flip) {
    QSvgRenderer* svg = renderer(name, colour);
    if (!svg) return;
    const Resolved r = resolve(name, nullptr);
    // Fit what the icon draws, not its view box, into the target.
    const double a = aspect(name);
    QRectF box = target;
    // A target wider than the icon keeps its height and narrows the width; otherwise it keeps its
    // width. A 100 by 50 target with aspect 0.5 gives a 25 by 50 box in its middle.
    if (target.width() / target.height() > a) {
        box.setWidth(target.height() * a);
        box.moveCenter(target.center());
    } else {
        box.setHeight(target.width() / a);
        box.moveCenter(target.center());
    }
    const QRectF b = contentBounds(name);
    // Stretches the box back out to the whole view box. With b.left 0.25, b.width 0.5 and a
    // 40-wide box at x 100, full is 80 wide from x 80, and its drawn part spans 100 to 140.
    const QRectF full(box.left() - box.width() * b.left() / b.width(), box.top() - box.height() * b.top() / b.height(),
                      box.width() / b.width(), box.height() / b.height());
    painter.save();
    // The requested flip and the icon's own hFlip cancel when both are set. Translating and then
    // scaling maps x to 2·cx − x, mirroring about the box's centre, so the icon stays in place.
    if (flip != r.hFlip) {
        painter.translate(box.center().x() * 2, 0);
        painter.scale(-1, 1);
    }
    svg->render(&painter, full);
    painter.restore();
}
