// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings chosen by name (a person's hat, pose and arms, a vehicle, a plain shape, a road
// sign's symbol): every name the scene files may give draws something of its own, other than the
// drawing without it, and a name the drawing's table lacks stops the build rather than drawing
// nothing or a default.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

namespace {

const QRectF Box(20, 20, 160, 220);

QImage render(const QJsonObject& op) {
    QImage image(QSize(200, 260), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawContext ctx = drawingTools().context(painter);
    draw::shape(ctx, op, Box);
    painter.end();
    return image;
}

// The names a key of a drawing may take, as the scene files' schema lists them.
QStringList namesOf(const QString& shape, const QString& key) {
    const draw::ShapeInfo* info = draw::registry().find(shape);
    if (!info || !info->schema.count(key)) return {};
    const scene::ValueType& type = info->schema.at(key);
    if (!type.either.empty()) return type.either.front().choices;
    return type.choices;
}

}  // namespace

class NamedDrawingTests : public QObject {
    Q_OBJECT
private slots:
    void everyNameDrawsItsOwn_data();
    void everyNameDrawsItsOwn();
};

void NamedDrawingTests::everyNameDrawsItsOwn_data() {
    QTest::addColumn<QByteArray>("drawing");  // the drawing without the key
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("same");  // the name that draws what the drawing draws without it
    QTest::addColumn<int>("least");     // the names there are at least

    QTest::newRow("hat") << QByteArray(R"({"shape": "person"})") << "hat" << QString() << 20;
    QTest::newRow("person's pose") << QByteArray(R"({"shape": "person"})") << "pose"
                                   << "stand" << 25;
    QTest::newRow("jointed pose") << QByteArray(R"({"shape": "pose"})") << "pose"
                                  << "stand" << 20;
    QTest::newRow("arm by name") << QByteArray(R"({"shape": "person"})") << "armRight"
                                 << "down" << 9;
    QTest::newRow("vehicle") << QByteArray(R"({"shape": "vehicle"})") << "kind"
                             << "car" << 6;
    QTest::newRow("plain shape") << QByteArray(R"({"shape": "form", "fill": "#3070c0"})") << "form"
                                 << "square" << 12;
    QTest::newRow("road sign symbol") << QByteArray(R"({"shape": "sign", "base": "triangle"})") << "symbol" << QString()
                                      << 12;
}

void NamedDrawingTests::everyNameDrawsItsOwn() {
    QFETCH(QByteArray, drawing);
    QFETCH(QString, key);
    QFETCH(QString, same);
    QFETCH(int, least);
    const QJsonObject base = QJsonDocument::fromJson(drawing).object();
    const QStringList names = namesOf(base.value("shape").toString(), key);
    QVERIFY2(names.size() >= least, qPrintable(names.join(", ")));
    const QImage without = render(base);
    for (const QString& name : names) {
        QJsonObject op = base;
        op.insert(key, name);
        QImage image;
        try {
            image = render(op);
        } catch (const SceneError& e) {
            QFAIL(qPrintable(name + ": " + QString::fromUtf8(e.what())));
        }
        if (name == same)
            QVERIFY2(image == without, qPrintable(name + " is not what the drawing draws without it"));
        else
            QVERIFY2(image != without, qPrintable(name + " draws nothing of its own"));
    }
    QJsonObject unknown = base;
    unknown.insert(key, QStringLiteral("nothingOfThatName"));
    QVERIFY_THROWS_EXCEPTION(SceneError, render(unknown));
}

QTEST_MAIN(NamedDrawingTests)
#include "NamedDrawingTests.moc"
