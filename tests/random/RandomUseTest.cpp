// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the whole program on the built content pack: seeded sequences of mouse, keyboard
// and window events over the splash, the index, Help, the prompts, the name box, the print dialog
// and every page, in virtual time, with the program's invariants checked after every event
// (random/RandomUser.h, random/Invariants.h).
//
// The suite runs a fixed budget: 10,000 events, 2,000 a seed. For another run,
// PARLAVISTA_RANDOM_EVENTS sets the number of events, PARLAVISTA_RANDOM_SEED the first seed and
// PARLAVISTA_RANDOM_SEED_EVENTS the events of each seed (bench/random_use.sh runs 100,000 under the
// sanitizers); PARLAVISTA_RANDOM_TRACE=1 prints every event. A failing seed prints the events that
// led to the fault and the command that replays it; once the fault is mended it joins the
// fixtures below.
#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QUrl>

#include "content/Catalogue.h"
#include "random/RandomUser.h"
#include "support/TestMain.h"

namespace {

QString pack() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR); }
bool packBuilt() { return QDir(pack() + "/Pictures").exists() && QDir(pack() + "/Sounds").exists(); }

long setting(const char* name, long fallback) {
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// The guide opened from Help goes nowhere: no browser starts under test.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};

// Run in the build folder.
QString replayCommand(unsigned seed, long events) {
    return QStringLiteral(
               "PARLAVISTA_RANDOM_SEED=%1 PARLAVISTA_RANDOM_EVENTS=%2 PARLAVISTA_RANDOM_SEED_EVENTS=%2 "
               "tests/test_random RandomUseTest::randomUseKeepsEveryInvariant")
        .arg(seed)
        .arg(events);
}

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls_, "open");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // Seeds that once broke an invariant, each with the fault it found (mended since) and the
    // events it needs to reach it.
    void fixtureSeeds_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<long>("events");
        QTest::newRow("a shop's sign left showing after a quiz ended on its try-again screen") << 15u << 171L;
        QTest::newRow("the language chooser over a Help window closed before its opening step") << 190u << 564L;
        QTest::newRow("Shift+Space on a page's Menu button: the keys' releases sent to the closed page")
            << 9053u << 304L;
    }
    void fixtureSeeds() {
        if (!packBuilt()) QSKIP("the content pack has not been built");
        QFETCH(unsigned, seed);
        QFETCH(long, events);
        const random_use::Outcome outcome = random_use::run(pack(), seed, events);
        if (!outcome.ok) qWarning().noquote() << outcome.failure;
        QVERIFY2(outcome.ok, qPrintable(QStringLiteral("seed %1 broke an invariant again").arg(seed)));
    }

    void randomUseKeepsEveryInvariant() {
        if (!packBuilt()) QSKIP("the content pack has not been built");
        const bool fixedBudget = !qEnvironmentVariableIsSet("PARLAVISTA_RANDOM_EVENTS") &&
                                 !qEnvironmentVariableIsSet("PARLAVISTA_RANDOM_SEED") &&
                                 !qEnvironmentVariableIsSet("PARLAVISTA_RANDOM_SEED_EVENTS");
        const long total = setting("PARLAVISTA_RANDOM_EVENTS", 10000);
        const long perSeed = setting("PARLAVISTA_RANDOM_SEED_EVENTS", 2000);
        const unsigned first = unsigned(setting("PARLAVISTA_RANDOM_SEED", 1));
        std::map<QString, int> reached;
        long done = 0;
        for (unsigned seed = first; done < total; ++seed) {
            const long events = std::min(perSeed, total - done);
            const random_use::Outcome outcome = random_use::run(pack(), seed, events);
            for (const auto& [what, times] : outcome.reached) reached[what] += times;
            if (!outcome.ok) {
                // The whole story goes to the log; QtTest keeps only the start of a message.
                qWarning().noquote() << outcome.failure;
                QFAIL(qPrintable(QStringLiteral("seed %1 broke an invariant at event %2; replay: %3")
                                     .arg(seed)
                                     .arg(outcome.events - 1)
                                     .arg(replayCommand(seed, outcome.events))));
            }
            done += events;
        }
        QStringList summary;
        for (const auto& [what, times] : reached) summary << QStringLiteral("%1 %2").arg(what).arg(times);
        qInfo("%ld events from seed %u reached: %s", done, first, qPrintable(summary.join(QStringLiteral(", "))));

        // The fixed budget goes everywhere random use is meant to go: the checks above would pass
        // as well for a pupil who never got past the splash.
        if (!fixedBudget) return;
        for (const char* window : {"IndexPage", "Help", "LingoSelector", "GetName", "PrintDialog", "Messages",
                                   "Sentences", "QuizForm (quiz result)", "Writer", "program ended"})
            QVERIFY2(reached.count(QLatin1String(window)), window);
        int pages = 0;
        for (int t = 0; t < content::TopicCount; ++t) pages += reached.count(content::topic(t).formName) ? 1 : 0;
        QVERIFY2(pages >= 20, qPrintable(QStringLiteral("only %1 pages opened").arg(pages)));
    }

private:
    UrlSink urls_;
};

PARLAVISTA_TEST(RandomUseTest)
#include "RandomUseTest.moc"
