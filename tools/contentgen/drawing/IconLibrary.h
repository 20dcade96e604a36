// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon sets installed from npm (Iconify JSON): each icon is an SVG body drawn with
// QSvgRenderer. Icons are named "set:name" with a short set name:
//   fe  @iconify-json/fluent-emoji-flat (the main set, flat colour)
//   tw  @iconify-json/twemoji (for what the main set lacks)
//   mdi @iconify-json/mdi, gi @iconify-json/game-icons (one-colour shapes, filled with a colour)
// A set is read the first time one of its icons is asked for.
#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

class IconLibrary {
public:
    explicit IconLibrary(QString nodeModules);
    ~IconLibrary();

    // Whether the icon exists; on failure `why` says what is missing.
    bool has(const QString& name, QString* why = nullptr);
    // Draws the icon into `target`, keeping its aspect ratio and centred. One-colour sets take
    // `colour`; flip mirrors it left to right.
    void draw(QPainter& painter, const QRectF& target, const QString& name, const QColor& colour = Qt::black,
              bool flip = false);
    // Width over height of what the icon draws (its view box less empty margins).
    double aspect(const QString& name);
    // The package folders the sets are read from (for the build's input hash).
    QStringList setFiles() const;

private:
    struct Set {
        QJsonObject icons, aliases;
        int width = 16, height = 16;
        bool loaded = false;
    };
    struct Resolved {
        QString body;
        double left = 0, top = 0, width = 16, height = 16;
        bool hFlip = false;
        bool ok = false;
    };
    Set* set(const QString& prefix, QString* why);
    Resolved resolve(const QString& name, QString* why);
    QSvgRenderer* renderer(const QString& name, const QColor& colour);
    // The part of the view box the icon draws on, found once by drawing it.
    QRectF contentBounds(const QString& name);

    QString nodeModules_;
    QHash<QString, Set> sets_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QHash<QString, QRectF> bounds_;
};
