// The scene files as files: a key the builder does not read stops the build naming the file and
// the place, the formatter writes one canonical text and its check names what is not canonical,
// and the builder's commands on scene files run on a small scene of their own.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestMain.h"

namespace {

// Path of the builder executable, relative to the program's build directory; initTestCase checks
// that it exists before any test starts it.
QString builder() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR "/../tools/contentgen/contentgen"); }

// Outcome of one builder run, with exitCode left at -1 unless the process exits normally.
struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the builder with the given arguments and waits at most 120000 ms (two minutes). A crash
// maps to exit code -1, and stdout and stderr are decoded as UTF-8 so the tests can search the
// messages as text.
Run contentgen(const QStringList& arguments) {
    QProcess p;
    p.start(builder(), arguments);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A repository of its own holding only the given scene files, with the installed icon sets.
struct Source {
    // Removed with everything in it when the Source goes out of scope, so each test starts from an
    // empty repository.
    QTemporaryDir dir;
    Source() {
        // Making the scenes directory also creates tools/contentgen, which the symlink on the next
        // line needs as its parent. Swapping the two steps would leave the link uncreated.
        QDir().mkpath(scenes());
        QFile::link(QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules"),
                    dir.path() + QStringLiteral("/tools/contentgen/node_modules"));
    }
    // Root passed to the builder as --source.
    QString path() const { return dir.path(); }
    QString scenes() const { return dir.path() + QStringLiteral("/tools/contentgen/scenes"); }
    QString scene(const QString& name) const { return scenes() + QLatin1Char('/') + name; }
    // Returns void because QVERIFY may only be used in a void function. A failed open records a
    // test failure and returns without writing anything.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(scene(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(scene(name));
        // An unreadable or missing file reads as an empty array, so the following QCOMPARE fails
        // instead of the test stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The 26 letters of the Alphabet page as plain areas, nine to a row.
QJsonArray alphabetAreas(int from = 0) {
    // For item i the box is x = 20 + (i % 9) * 100, y = 20 + (i / 9) * 150, 90 wide and 140 high.
    // Item 10 lands at (120, 170); the third row holds items 18 to 25 and ends at y = 460.
    QJsonArray objects;
    for (int i = from; i < 26; ++i)
        objects.append(QJsonObject{{"item", i}, {"area", true}, {"box", QJsonArray{20 + (i % 9) * 100, 20 + (i / 9) * 150, 90, 140}}});
    return objects;
}

// QJsonDocument::toJson writes indented JSON by default. The builder has to accept it as it is,
// not in canonical form.
QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

}  // namespace

class SceneFileTest : public QObject {
    Q_OBJECT

private slots:
    // If this fails, QtTest runs none of the other test functions, so a builder that was never
    // built gives one clear failure.
    void initTestCase() { QVERIFY(QFile::exists(builder())); }

    // Each row pairs a scene with one wrong key against the message the builder must print. The
    // message names the file, the JSON path to the offending place and the key.
    void unknownKeyFailsNamingFileAndPlace_data() {
        QTest::addColumn<QJsonObject>("scene");
        QTest::addColumn<QString>("expected");
        // All 26 areas stay correct, so the one drawing key is the only thing the builder can
        // object to.
        QJsonArray misspeltDrawing = alphabetAreas();
        QJsonObject first = misspeltDrawing[0].toObject();
        // The first rect uses "fill"; the second spells its key "colour". The expected path is
        // therefore draw[1], not draw[0].
        first.insert("draw", QJsonArray{QJsonObject{{"shape", "rect"}, {"fill", "#ffffff"}},
                                        QJsonObject{{"shape", "rect"}, {"colour", "#ff0000"}}});
        misspeltDrawing[0] = first;
        QTest::newRow("misspelt drawing key")
            << QJsonObject{{"version", 2}, {"objects", misspeltDrawing}}
            << R"(Alphabet.json: objects[0].draw[1]: unknown key "colour" in a "rect" drawing)";

        // "area" is removed before "aera" is added, so the third object still has its item and box
        // and differs only by the misspelt key.
        QJsonArray misspeltObject = alphabetAreas();
        QJsonObject third = misspeltObject[2].toObject();
        third.remove("area");
        third.insert("aera", true);
        misspeltObject[2] = third;
        QTest::newRow("misspelt object key") << QJsonObject{{"version", 2}, {"objects", misspeltObject}}
                                             << R"(Alphabet.json: objects[2]: unknown key "aera" in an object)";

        // Misspelt scene-level key beside a valid version and objects. The path of such a key is
        // written as "top level".
        QTest::newRow("unknown top-level key")
            << QJsonObject{{"version", 2}, {"backgroud", "#ffffff"}, {"objects", alphabetAreas()}}
            << R"(Alphabet.json: top level: unknown key "backgroud" in a scene)";

        // A key one drawing takes is still unknown to another: "width" is a line's, not a rectangle's.
        QTest::newRow("key of another drawing")
            << QJsonObject{{"version", 2},
                           {"draw", QJsonArray{QJsonObject{{"shape", "line"}, {"points", QJsonArray{0, 0, 9, 9}}, {"width", 2}},
                                               QJsonObject{{"shape", "rect"}, {"line", "#000000"}, {"width", 2}}}},
                           {"objects", alphabetAreas()}}
            << R"(Alphabet.json: top level.draw[1]: unknown key "width" in a "rect" drawing)";

        // Items 0 to 3 are left out of the plain areas, and item 0 goes into a grid instead. The
        // grid box starts at y = 470, below the third row's bottom at 460.
        QJsonArray grouped = alphabetAreas(4);
        // "colums" sits inside the grid's own object, so the expected path ends at
        // objects[0].grid.
        grouped.prepend(QJsonObject{{"grid", QJsonObject{{"box", QJsonArray{0, 470, 400, 100}}, {"colums", 4}}},
                                    {"objects", QJsonArray{QJsonObject{{"item", 0}, {"area", true}}}}});
        QTest::newRow("misspelt grid key") << QJsonObject{{"version", 2}, {"objects", grouped}}
                                           << R"(Alphabet.json: objects[0].grid: unknown key "colums" in a grid)";

        // The unknown shape name is reported as an unknown drawing rather than an unknown key. The
        // path runs through the sentence number "3".
        QTest::newRow("unknown drawing in a sentence picture")
            << QJsonObject{{"version", 2},
                           {"objects", alphabetAreas()},
                           {"sentencePictures", QJsonObject{{"3", QJsonObject{{"draw", QJsonArray{QJsonObject{{"shape", "rectangle"}}}}}}}}}
            << R"(Alphabet.json: sentencePictures.3.draw[0]: unknown drawing "rectangle")";
    }
    // Each row builds a fresh repository that holds only Alphabet.json. With --only pictures the
    // build is limited to pictures, so the run can fail only on this scene.
    void unknownKeyFailsNamingFileAndPlace() {
        QFETCH(QJsonObject, scene);
        QFETCH(QString, expected);
        Source source;
        source.write(QStringLiteral("Alphabet.json"), json(scene));
        QTemporaryDir out;
        const Run run = contentgen({QStringLiteral("--out"), out.path(), QStringLiteral("--source"), source.path(),
                                    QStringLiteral("--only"), QStringLiteral("pictures")});
        // The build must fail and print the expected message. QVERIFY2 prints the whole stderr
        // when it does not match.
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
    }

    // One small scene shows every rule: the fixed key order (numbers in numeric order), numbers
    // in their shortest form, arrays of numbers on one line, what fits in 120 columns on one line
    // and what does not opened, and the final newline.
    void formatterWritesTheCanonicalText() {
        // Trace of the input: the top-level keys arrive as objects, sentences, background, version
        // and come out as version, background, objects, sentences. 1.0 becomes 1 and 2.50 becomes
        // 2.5. The sentence keys "10" and "9" come out as 9 then 10, not in string order.
        Source source;
        source.write(QStringLiteral("Small.json"), R"({"objects": [{"box": [1.0, 2.50, 3, 4], "item": 7, "area": true},
            {"item": 8, "box": [0,0,10,10], "draw": [{"fill": "#102030", "shape": "rect", "box": [1, 1, 2, 2]},
            {"shape": "text", "text": "a long sentence that will not fit on the line of its object", "size": 12}]}],
            "sentences": {"10": [7], "9": [8]}, "background": "#ffffff", "version": 2})");
        // Without --check the formatter rewrites the files in place, so the result is read back
        // from disk.
        const Run run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // The first object fits on one line. The second does not because of its long text drawing,
        // so it is opened one key per line; its draw array holds objects and is opened too, while
        // its box stays on one line.
        const QByteArray expected = R"({
  "version": 2,
  "background": "#ffffff",
  "objects": [
    {"item": 7, "area": true, "box": [1, 2.5, 3, 4]},
    {
      "item": 8,
      "box": [0, 0, 10, 10],
      "draw": [
        {"shape": "rect", "box": [1, 1, 2, 2], "fill": "#102030"},
        {"shape": "text", "size": 12, "text": "a long sentence that will not fit on the line of its object"}
      ]
    }
  ],
  "sentences": {"9": [8], "10": [7]}
}
)";
        // Byte-for-byte comparison, so the indentation, the spacing after colons and commas, and
        // the final newline all count.
        QCOMPARE(source.read(QStringLiteral("Small.json")), expected);
    }

    // Two files: one already canonical and one not. The check must name only the untidy one and
    // point to the fixing command, and must leave every file as it was; after one format run the
    // check passes.
    void formatCheckNamesTheFileAndTheFixUntilFormatted() {
        Source source;
        // Canonical form of a two-key scene: two-space indent, version first, and a closing
        // newline.
        const QByteArray canonical = "{\n  \"version\": 2,\n  \"background\": \"#ffffff\"\n}\n";
        source.write(QStringLiteral("Tidy.json"), canonical);
        source.write(QStringLiteral("Untidy.json"), "{\"version\": 2,\n    \"background\": \"#ffffff\"}");
        const QStringList check = {QStringLiteral("--format-scenes"), QStringLiteral("--check"), QStringLiteral("--source"),
                                   source.path()};
        Run run = contentgen(check);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(QStringLiteral("Untidy.json is not in canonical form")), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QStringLiteral("contentgen --format-scenes")), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains(QStringLiteral("Tidy.json is not")), qPrintable(run.errors));
        // --check must not rewrite the untidy file.
        QCOMPARE(source.read(QStringLiteral("Untidy.json")), QByteArray("{\"version\": 2,\n    \"background\": \"#ffffff\"}"));

        // Same command without --check rewrites the untidy file into the exact bytes of the tidy
        // one. The tidy file must come out unchanged.
        run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(source.read(QStringLiteral("Untidy.json")), canonical);
        QCOMPARE(source.read(QStringLiteral("Tidy.json")), canonical);
        // Once formatted, the check run exits 0 because no file is reported.
        run = contentgen(check);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    }

    // Truncated JSON must fail the run, name the file, and leave its bytes untouched rather than
    // be overwritten with a partial result.
    void formatFailsOnAFileThatIsNotJson() {
        Source source;
        source.write(QStringLiteral("Broken.json"), "{\"version\": 2,");
        const Run run = contentgen({QStringLiteral("--format-scenes"), QStringLiteral("--source"), source.path()});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(QStringLiteral("Broken.json")), qPrintable(run.errors));
        QCOMPARE(source.read(QStringLiteral("Broken.json")), QByteArray("{\"version\": 2,"));
    }
};

PARLAVISTA_TEST(SceneFileTest)
#include "SceneFileTest.moc"
