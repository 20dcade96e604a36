// SPDX-License-Identifier: GPL-3.0-or-later
// The scene files as files: a key the builder does not read stops the build naming the file and
// the place, the formatter writes one canonical text and its check names what is not canonical,
// and the builder's commands on scene files run on a small scene of their own.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString builder() { return QStringLiteral(CONTENTGEN_PATH); }

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

Run contentgen(const QStringList& arguments) {
    QProcess p;
    p.start(builder(), arguments);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A repository of its own holding only the given scene files, with the installed icon sets.
struct Source {
    QTemporaryDir dir;
    Source() {
        QDir().mkpath(scenes());
        QFile::link(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules"),
                    dir.path() + QStringLiteral("/tools/contentgen/node_modules"));
    }
    QString path() const { return dir.path(); }
    QString scenes() const { return dir.path() + QStringLiteral("/tools/contentgen/scenes"); }
    QString scene(const QString& name) const { return scenes() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(scene(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(scene(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The 26 letters of the Alphabet page as plain areas, nine to a row (leaving out `skip`).
QJsonArray alphabetAreas(int from = 0, QList<int> skip = {}) {
    QJsonArray objects;
    for (int i = from; i < 26; ++i)
        if (!skip.contains(i))
            objects.append(QJsonObject{
                {"item", i}, {"area", true}, {"box", QJsonArray{20 + (i % 9) * 100, 20 + (i / 9) * 150, 90, 140}}});
    return objects;
}

QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

// Drawings of every kind of coordinate, in page pixels: a box, points, a pose's clip, and the
// two that are fractions of the box ("at", "relative" points), which no version moves.
QJsonArray pageDrawings() {
    return QJsonArray{
        QJsonObject{{"shape", "rect"}, {"box", QJsonArray{30, 40, 20, 10}}, {"fill", "#c04040"}},
        QJsonObject{{"shape", "poly"}, {"points", QJsonArray{25, 25, 60, 30, 40, 70}}, {"fill", "#4040c0"}},
        QJsonObject{{"shape", "poly"},
                    {"points", QJsonArray{0, 0.75, 0.5, 0.75, 0.25, 1}},
                    {"relative", true},
                    {"fill", "#40c040"}},
        QJsonObject{{"shape", "rect"}, {"at", QJsonArray{0.1, 0.1, 0.2, 0.2}}, {"fill", "#f0c000"}},
        QJsonObject{{"shape", "pose"},
                    {"pose", "walk"},
                    {"box", QJsonArray{40, 60, 50, 90}},
                    {"clip", QJsonArray{40, 60, 50, 60}}}};
}

// The Alphabet page of version 1 with drawings on letter 0 (box at 20, 20) and on letter 20, the
// first member of a grid group (its cell starts at 6, 476; the drawing fills most of it, as a
// hotspot must lie on its drawing).
QJsonObject version1Scene() {
    QJsonArray objects = alphabetAreas(0, {20, 21, 22, 23});
    QJsonObject a = objects[0].toObject();
    a.insert("draw", pageDrawings());
    a.insert("over", QJsonObject{{"shape", "ellipse"}, {"box", QJsonArray{50, 60, 10, 10}}, {"fill", "#000000"}});
    objects[0] = a;
    QJsonArray members;
    members.append(QJsonObject{
        {"item", 20}, {"draw", QJsonArray{QJsonObject{{"shape", "rect"}, {"box", QJsonArray{10, 480, 80, 130}}}}}});
    for (int i = 21; i < 24; ++i) members.append(QJsonObject{{"item", i}, {"area", true}});
    objects.append(
        QJsonObject{{"grid", QJsonObject{{"box", QJsonArray{0, 470, 400, 150}}, {"cols", 4}}}, {"objects", members}});
    return QJsonObject{
        {"background", "#ffffff"},
        {"draw", QJsonArray{QJsonObject{{"shape", "rect"}, {"box", QJsonArray{5, 5, 10, 10}}, {"fill", "#808080"}}}},
        {"objects", objects}};
}

// What version1Scene() looks like drawn: the same objects with nothing drawn on them, and every
// drawing on the page itself, where coordinates have always been page pixels ("at" and the
// relative points worked out on letter 0's box).
QJsonObject sameDrawnOnThePage() {
    QJsonObject s = version1Scene();
    QJsonArray drawn = s.value("draw").toArray();
    for (const QJsonValue& d : pageDrawings()) {
        QJsonObject op = d.toObject();
        if (op.contains("at")) {
            op.remove("at");
            op.insert("box", QJsonArray{29, 34, 18, 28});
        }
        if (op.contains("relative")) {
            op.remove("relative");
            op.insert("points", QJsonArray{20, 125, 65, 125, 42.5, 160});
        }
        drawn.append(op);
    }
    drawn.append(QJsonObject{{"shape", "ellipse"}, {"box", QJsonArray{50, 60, 10, 10}}, {"fill", "#000000"}});
    drawn.append(QJsonObject{{"shape", "rect"}, {"box", QJsonArray{10, 480, 80, 130}}});
    s.insert("draw", drawn);
    QJsonArray objects = s.value("objects").toArray();
    objects[0] = alphabetAreas().at(0);
    QJsonObject group = objects.last().toObject();
    QJsonArray members = group.value("objects").toArray();
    members[0] = QJsonObject{{"item", 20}, {"area", true}};
    group.insert("objects", members);
    objects[objects.size() - 1] = group;
    s.insert("objects", objects);
    s.insert("version", 2);
    return s;
}

// The page of the Alphabet scene in `source` as the builder draws it (its contact sheet).
QImage alphabetPage(const Source& source, QString* errors) {
    QTemporaryDir out;
    const Run run =
        contentgen({QStringLiteral("--out"), out.path() + QStringLiteral("/program"), QStringLiteral("--source"),
                    source.path(), QStringLiteral("--only"), QStringLiteral("pictures")});
    *errors = run.errors;
    return QImage(out.path() + QStringLiteral("/contact-sheets/Alphabet.png"));
}

}  // namespace

class SceneFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QFile::exists(builder())); }

    void unknownKeyFailsNamingFileAndPlace_data() {
        QTest::addColumn<QJsonObject>("scene");
        QTest::addColumn<QString>("expected");
        QJsonArray misspeltDrawing = alphabetAreas();
        QJsonObject first = misspeltDrawing[0].toObject();
        first.insert("draw", QJsonArray{QJsonObject{{"shape", "rect"}, {"fill", "#ffffff"}},
                                        QJsonObject{{"shape", "rect"}, {"colour", "#ff0000"}}});
        misspeltDrawing[0] = first;
        QTest::newRow("misspelt drawing key")
            << QJsonObject{{"version", 2}, {"objects", misspeltDrawing}}
            << "Alphabet.json: objects[0].draw[1]: unknown key \"colour\" in a \"rect\" drawing";

        QJsonArray misspeltObject = alphabetAreas();
        QJsonObject third = misspeltObject[2].toObject();
        third.remove("area");
        third.insert("aera", true);
        misspeltObject[2] = third;
        QTest::newRow("misspelt object key") << QJsonObject{{"version", 2}, {"objects", misspeltObject}}
                                             << "Alphabet.json: objects[2]: unknown key \"aera\" in an object";

        QTest::newRow("unknown top-level key")
            << QJsonObject{{"version", 2}, {"backgroud", "#ffffff"}, {"objects", alphabetAreas()}}
            << "Alphabet.json: top level: unknown key \"backgroud\" in a scene";

        // A key one drawing takes is still unknown to another: "radius" is a rectangle's, not a line's.
        QTest::newRow("key of another drawing")
            << QJsonObject{{"version", 2},
                           {"draw",
                            QJsonArray{
                                QJsonObject{{"shape", "rect"}, {"line", "#000000"}, {"radius", 2}},
                                QJsonObject{{"shape", "line"}, {"points", QJsonArray{0, 0, 9, 9}}, {"radius", 2}}}},
                           {"objects", alphabetAreas()}}
            << "Alphabet.json: top level.draw[1]: unknown key \"radius\" in a \"line\" drawing";

        QJsonArray grouped = alphabetAreas(4);
        grouped.prepend(QJsonObject{{"grid", QJsonObject{{"box", QJsonArray{0, 470, 400, 100}}, {"colums", 4}}},
                                    {"objects", QJsonArray{QJsonObject{{"item", 0}, {"area", true}}}}});
        QTest::newRow("misspelt grid key") << QJsonObject{{"version", 2}, {"objects", grouped}}
                                           << "Alphabet.json: objects[0].grid: unknown key \"colums\" in a grid";

        QTest::newRow("unknown drawing in a sentence picture")
            << QJsonObject{{"version", 2},
                           {"objects", alphabetAreas()},
                           {"sentencePictures",
                            QJsonObject{{"3", QJsonObject{{"draw", QJsonArray{QJsonObject{{"shape", "rectangle"}}}}}}}}}
            << "Alphabet.json: sentencePictures.3.draw[0]: unknown drawing \"rectangle\"";
    }
    void unknownKeyFailsNamingFileAndPlace() {
        QFETCH(QJsonObject, scene);
        QFETCH(QString, expected);
        Source source;
        source.write(QStringLiteral("Alphabet.json"), json(scene));
        QTemporaryDir out;
        const Run run = contentgen({QStringLiteral("--out"), out.path(), QStringLiteral("--source"), source.path(),
                                    QStringLiteral("--only"), QStringLiteral("pictures")});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
    }

    // One small scene shows every rule: the fixed key order (numbers in numeric order), numbers
    // in their shortest form, arrays of numbers on one line, what fits in 120 columns on one line
    // and what does not opened, and the final newline.
    void formatterWritesTheCanonicalText() {
        Source source;
        source.write(
            QStringLiteral("Small.json"),
            "{\"objects\": [{\"box\": [1.0, 2.50, 3, 4], \"item\": 7, \"area\": true},\n"
            "            {\"item\": 8, \"box\": [0,0,10,10], \"draw\": [{\"fill\": \"#102030\", \"shape\": \"rect\", "
            "\"box\": [1, 1, 2, 2]},\n"
            "            {\"shape\": \"text\", \"text\": \"a long sentence that will not fit on the line of its "
            "object\", \"size\": 12}]}],\n"
            "            \"sentences\": {\"10\": [7], \"9\": [8]}, \"background\": \"#ffffff\", \"version\": 2}");
        const Run run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QByteArray expected =
            "{\n"
            "  \"version\": 2,\n"
            "  \"background\": \"#ffffff\",\n"
            "  \"objects\": [\n"
            "    {\"item\": 7, \"area\": true, \"box\": [1, 2.5, 3, 4]},\n"
            "    {\n"
            "      \"item\": 8,\n"
            "      \"box\": [0, 0, 10, 10],\n"
            "      \"draw\": [\n"
            "        {\"shape\": \"rect\", \"box\": [1, 1, 2, 2], \"fill\": \"#102030\"},\n"
            "        {\"shape\": \"text\", \"size\": 12, \"text\": \"a long sentence that will not fit on the line of "
            "its object\"}\n"
            "      ]\n"
            "    }\n"
            "  ],\n"
            "  \"sentences\": {\"9\": [8], \"10\": [7]}\n"
            "}\n";
        QCOMPARE(source.read(QStringLiteral("Small.json")), expected);
    }

    void formatCheckNamesTheFileAndTheFixUntilFormatted() {
        Source source;
        const QByteArray canonical = "{\n  \"version\": 2,\n  \"background\": \"#ffffff\"\n}\n";
        source.write(QStringLiteral("Tidy.json"), canonical);
        source.write(QStringLiteral("Untidy.json"), "{\"version\": 2,\n    \"background\": \"#ffffff\"}");
        const QStringList check = {QStringLiteral("--format-scenes"), QStringLiteral("--check"),
                                   QStringLiteral("--source"), source.path()};
        Run run = contentgen(check);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(QStringLiteral("Untidy.json is not in canonical form")), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QStringLiteral("contentgen --format-scenes")), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains(QStringLiteral("Tidy.json is not")), qPrintable(run.errors));
        QCOMPARE(source.read(QStringLiteral("Untidy.json")),
                 QByteArray("{\"version\": 2,\n    \"background\": \"#ffffff\"}"));

        run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(source.read(QStringLiteral("Untidy.json")), canonical);
        QCOMPARE(source.read(QStringLiteral("Tidy.json")), canonical);
        run = contentgen(check);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    }

    void version1SceneIsRefused() {
        Source source;
        source.write(QStringLiteral("Alphabet.json"), json(version1Scene()));
        QString errors;
        QVERIFY(alphabetPage(source, &errors).isNull());
        QVERIFY2(errors.contains(QStringLiteral("Alphabet.json: written in format version 1")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("no longer reads: give it version 2")), qPrintable(errors));
    }

    // One topic alone: another topic's faulty scene is not read, the pack's shared pictures and
    // manifest are not made, and the builder says where the contact sheet is.
    void topicBuildsThatTopicAlone() {
        Source source;
        source.write(QStringLiteral("Alphabet.json"), json(sameDrawnOnThePage()));
        source.write(QStringLiteral("Bathroom.json"), "{\"version\": 2, \"objects\": [], \"colour\": \"#ffffff\"}");
        QTemporaryDir out;
        const QString program = out.path() + QStringLiteral("/program");
        const Run run = contentgen({QStringLiteral("--out"), program, QStringLiteral("--source"), source.path(),
                                    QStringLiteral("--topic"), QStringLiteral("alphabet")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QString sheet = out.path() + QStringLiteral("/contact-sheets/Alphabet.png");
        QVERIFY2(run.output.contains(QStringLiteral("contact sheet ") + sheet), qPrintable(run.output));
        QVERIFY(!QImage(sheet).isNull());
        QVERIFY(!QFile::exists(out.path() + QStringLiteral("/contact-sheets/Bathroom.png")));
        QVERIFY(!QFile::exists(program + QStringLiteral("/Pictures/Splash.jpg")));
        QVERIFY(!QFile::exists(program + QStringLiteral("/Pictures/manifest.tsv")));

        const Run unknown = contentgen({QStringLiteral("--out"), program, QStringLiteral("--source"), source.path(),
                                        QStringLiteral("--topic"), QStringLiteral("Alphabt")});
        QVERIFY(unknown.exitCode != 0);
        QVERIFY2(unknown.errors.contains(QStringLiteral("no topic \"Alphabt\"")), qPrintable(unknown.errors));
    }

    void formatFailsOnAFileThatIsNotJson() {
        Source source;
        source.write(QStringLiteral("Broken.json"), "{\"version\": 2,");
        const Run run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(QStringLiteral("Broken.json")), qPrintable(run.errors));
        QCOMPARE(source.read(QStringLiteral("Broken.json")), QByteArray("{\"version\": 2,"));
    }
};

QTEST_MAIN(SceneFileTest)
#include "SceneFileTests.moc"
