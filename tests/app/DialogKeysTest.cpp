// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the dialogs: Enter presses the focused button or the dialog's default, Escape does
// what the window system's close does, keys held down do not repeat, Tab goes in reading order;
// then the app's own dialogs (the yes/no prompt, the language chooser, the splash) with them.
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/LanguageBox.h"
#include "app/LingoSelector.h"
#include "app/MessagesDialog.h"
#include "app/Modal.h"
#include "app/Splash.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/Keyboard.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// A small dialog: buttons "A" and "B" in one row, a text box under them and a picture box that
// takes the focus only from a click. Its close handling accepts or refuses, and counts.
class KeyDialog : public QWidget {
public:
    explicit KeyDialog(bool refuseClose = false) : QWidget(nullptr, Qt::Dialog), refuse_(refuseClose) {
        resize(300, 150);
        // Made in another order than they read, to show that Tab follows the reading.
        box = new QLineEdit(this);
        box->setObjectName("box");
        box->setGeometry(10, 60, 200, 24);
        b = new QPushButton("B", this);
        b->setObjectName("B");
        b->setGeometry(120, 10, 80, 30);
        a = new QPushButton("A", this);
        a->setObjectName("A");
        a->setGeometry(10, 10, 80, 30);
        picture = new PictureBox(this);
        picture->setObjectName("picture");
        picture->setFocusPolicy(Qt::ClickFocus);
        picture->setGeometry(10, 100, 30, 30);
        connect(a, &QPushButton::clicked, this, [this] { pressed << "A"; });
        connect(b, &QPushButton::clicked, this, [this] { pressed << "B"; });
        keys = new DialogKeys(this);
    }

    QPushButton* a;
    QPushButton* b;
    QLineEdit* box;
    PictureBox* picture;
    DialogKeys* keys;
    QStringList pressed;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        event->setAccepted(!refuse_);
    }

private:
    bool refuse_;
};

// Counts the close requests a window receives, whatever the window does with them.
struct CloseCounter : QObject {
    int requests = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++requests;
        return false;
    }
};

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void enterPressesTheFocusedButtonOrTheDefault_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("defaultButton");  // "B", "B hidden", "B disabled" or ""
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("the focused button") << "A"
                                            << "B" << int(Qt::Key_Return) << 0 << "A";
        QTest::newRow("the focused default") << "B"
                                             << "B" << int(Qt::Key_Return) << 0 << "B";
        QTest::newRow("keypad Enter") << "A"
                                      << "" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "A";
        QTest::newRow("a text box passes Enter to the default") << "box"
                                                                << "B" << int(Qt::Key_Return) << 0 << "B";
        QTest::newRow("a picture passes Enter to the default") << "picture"
                                                               << "B" << int(Qt::Key_Enter) << 0 << "B";
        QTest::newRow("no default, no focused button") << "box"
                                                       << "" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("a hidden default") << "picture"
                                          << "B hidden" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("a disabled default") << "box"
                                            << "B disabled" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("Ctrl+Enter is no Enter") << "A"
                                                << "B" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
    }
    void enterPressesTheFocusedButtonOrTheDefault() {
        QFETCH(QString, focus);
        QFETCH(QString, defaultButton);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        KeyDialog d;
        if (!defaultButton.isEmpty()) d.keys->setDefaultButton(d.b);
        if (defaultButton == "B hidden") d.b->hide();
        if (defaultButton == "B disabled") d.b->setEnabled(false);
        showModal(&d);
        d.findChild<QWidget*>(focus)->setFocus();
        QCOMPARE(d.focusWidget()->objectName(), focus);
        keyboard::press(&d, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(d.pressed.join(","), pressed);
        QVERIFY(d.isVisible());  // Enter never closes a dialog by itself
    }

    void escapeIsTheWindowSystemsClose_data() {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<QString>("focus");
        QTest::newRow("accepted, from a button") << false << "A";
        QTest::newRow("accepted, from a text box") << false << "box";
        QTest::newRow("refused, from a button") << true << "B";
        QTest::newRow("refused, from a text box") << true << "box";
    }
    void escapeIsTheWindowSystemsClose() {
        QFETCH(bool, refuses);
        QFETCH(QString, focus);
        KeyDialog d(refuses);
        int continued = 0;
        showModal(&d, [&] { ++continued; });
        d.findChild<QWidget*>(focus)->setFocus();
        keyboard::press(&d, Qt::Key_Escape);
        QCOMPARE(d.closeRequests, 1);
        QCOMPARE(d.isVisible(), refuses);
        QCOMPARE(continued, refuses ? 0 : 1);
        QVERIFY(d.pressed.isEmpty());
    }

    void keysHeldDownDoNotRepeat() {
        KeyDialog d;
        d.keys->setDefaultButton(d.b);
        showModal(&d);
        d.a->setFocus();
        keyboard::pressRepeated(&d, Qt::Key_Return);
        keyboard::pressRepeated(&d, Qt::Key_Escape);
        QVERIFY(d.pressed.isEmpty());
        QCOMPARE(d.closeRequests, 0);
        QVERIFY(d.isVisible());
    }

    void tabGoesInReadingOrder() {
        KeyDialog d;
        // A control inside a panel reads by where it stands in the window.
        auto* panel = new QWidget(&d);
        panel->setGeometry(0, 90, 300, 60);
        auto* c = new QPushButton("C", panel);
        c->setObjectName("C");
        c->setGeometry(220, 0, 60, 30);
        auto* hidden = new QPushButton("hidden", &d);
        hidden->setObjectName("hidden");
        hidden->setGeometry(250, 10, 40, 30);
        hidden->hide();
        showModal(&d);
        d.a->setFocus();
        QCOMPARE(keyboard::tabStops(&d), (QStringList{"A", "B", "box", "C"}));
        // Shift+Tab goes back.
        keyboard::press(&d, Qt::Key_Backtab);
        QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("C"));
    }

    void messagesPromptKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter on Oui") << QStringList{"Enter"} << -1;
        QTest::newRow("Tab to Non, Enter") << QStringList{"Tab", "Enter"} << 0;
        QTest::newRow("Escape") << QStringList{"Escape"} << 0;
        QTest::newRow("Tab round to Oui, Enter") << QStringList{"Tab", "Tab", "Enter"} << -1;
    }
    void messagesPromptKeys() {
        QFETCH(QStringList, keys);
        QFETCH(int, answer);
        TestProgram t;
        MessagesDialog prompt;
        int answered = 0;
        prompt.ask("New user?", "", [&] { ++answered; });
        keyboard::settle();
        QCOMPARE(prompt.focusWidget(), prompt.yesButton());
        for (const QString& k : keys) {
            keyboard::press(&prompt, k == "Enter" ? Qt::Key_Return : k == "Tab" ? Qt::Key_Tab : Qt::Key_Escape);
        }
        QCOMPARE(answered, 1);
        QVERIFY(!prompt.isVisible());
        QCOMPARE(int(t.state().MessageAnswer), answer);
    }

    void languageChooserKeys() {
        TestProgram t;
        LingoSelector chooser;
        int answered = 0;
        chooser.ask([&] { ++answered; });
        chooser.languageBox()->flag(0)->setFocus();
        QCOMPARE(keyboard::tabStops(&chooser),
                 (QStringList{"ComEnglish", "ComFrench", "ComGerman", "ComSpanish", "ComPolish", "ComCancel"}));
        // Escape is the window system's close: "Cancel", no language chosen.
        keyboard::press(&chooser, Qt::Key_Escape);
        QCOMPARE(answered, 1);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(int(t.state().DialogChoice), 2);
        QCOMPARE(int(t.state().InterfaceLanguage), -1);
        // Enter chooses the flag that has the focus.
        chooser.ask([&] { ++answered; });
        chooser.languageBox()->flag(2)->setFocus();
        keyboard::press(&chooser, Qt::Key_Return);
        QCOMPARE(answered, 2);
        QCOMPARE(int(t.state().DialogChoice), 1);
        QCOMPARE(int(t.state().InterfaceLanguage), 2);
    }

    void splashKeys() {
        TestProgram t;
        Shell shell;
        shell.start();
        Titles* splash = shell.splash();
        // Before "Commencer" shows, Enter starts nothing.
        keyboard::press(splash, Qt::Key_Return);
        t.clock.advance(7000);
        keyboard::press(splash, Qt::Key_Return);
        QVERIFY(splash->isVisible());
        QVERIFY(!shell.index()->isVisible());
        // Once it shows it has the focus, and Enter presses it.
        t.clock.advance(200);
        keyboard::settle();
        QCOMPARE(splash->focusWidget(), splash->commandButton());
        keyboard::press(splash, Qt::Key_Return);
        QVERIFY(!splash->isVisible());
        QVERIFY(shell.index()->isVisible());
    }

    void escapeOnTheSplashIsItsClose() {
        TestProgram t;
        Shell shell;
        shell.start();
        Titles* splash = shell.splash();
        CloseCounter counter;
        splash->installEventFilter(&counter);
        keyboard::press(splash, Qt::Key_Escape);
        // The same request as the window system's close, handled as the splash handles that.
        QCOMPARE(counter.requests, 1);
        QVERIFY(!shell.index()->isVisible());
    }
};

PARLAVISTA_TEST(DialogKeysTest)
#include "DialogKeysTest.moc"
