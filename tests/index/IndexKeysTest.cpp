// SPDX-License-Identifier: GPL-3.0-or-later
// The name box and the print dialog from the keyboard: Enter confirms (in the text box as on
// "OK"), Escape does what the window system's close does (Cancel), Tab reads the box.
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include "app/Controls.h"
#include "index/GetNameDialog.h"
#include "index/QtPrintDevice.h"
#include "support/Keyboard.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

// Each test uses a fresh TestProgram, and init clears the stored settings before every test
// function and data row, so a choice or name saved by one row cannot leak into the next.
class IndexKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void nameBoxKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("keys");
        // The other values are the answers: 1 for OK and 2 for Cancel, as DialogChoice reports
        // them once the box closes.
        QTest::addColumn<int>("choice");  // 0: still open
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beeps");
        // The typed "eva" is stored as "Eva", so this row also proves that the name is capitalised
        // on the way in.
        QTest::newRow("Enter in the box confirms") << "eva" << QStringList{"Enter"} << 1 << "Eva" << 0;
        QTest::newRow("Enter in an empty box beeps") << "" << QStringList{"Enter"} << 0 << "Old" << 1;
        QTest::newRow("Escape cancels") << "eva" << QStringList{"Escape"} << 2 << "Old" << 0;
        QTest::newRow("Escape in an empty box cancels") << "" << QStringList{"Escape"} << 2 << "Old" << 0;
        QTest::newRow("Tab to OK, Enter") << "eva" << QStringList{"Tab", "Enter"} << 1 << "Eva" << 0;
        QTest::newRow("Tab to Cancel, Enter") << "eva" << QStringList{"Tab", "Tab", "Enter"} << 2 << "Old" << 0;
        // With an empty box OK is disabled, so the first Tab passes over it to Cancel, and Enter
        // then gives choice 2 instead of 1.
        QTest::newRow("empty: Tab skips the disabled OK") << "" << QStringList{"Tab", "Enter"} << 2 << "Old" << 0;
    }
    void nameBoxKeys() {
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        QFETCH(int, choice);
        QFETCH(QString, name);
        QFETCH(int, beeps);
        TestProgram t;
        // A known old name and a zero choice let the rows that cancel or beep prove that nothing
        // was written.
        t.state().PupilName = "Old";
        t.state().DialogChoice = 0;
        GetNameDialog box;
        int answered = 0;
        box.ask([&] { ++answered; });
        keyboard::settle();
        QCOMPARE(box.focusWidget(), box.text());
        QTest::keyClicks(box.text(), typed);
        // Beeps are counted only from here, so typing cannot add to the count and only the pressed
        // keys do.
        const int beepsBefore = toolkit::beepCount();
        for (const QString& key : keys) {
            // Enter is sent as Key_Return, and any key name other than Enter or Tab becomes
            // Escape.
            keyboard::press(&box, key == "Enter" ? Qt::Key_Return : key == "Tab" ? Qt::Key_Tab : Qt::Key_Escape);
        }
        QCOMPARE(toolkit::beepCount() - beepsBefore, beeps);
        QCOMPARE(int(t.state().DialogChoice), choice);
        // The callback passed to ask runs exactly once when the box is answered, and not at all
        // while it stays open.
        QCOMPARE(answered, choice ? 1 : 0);
        QCOMPARE(box.isVisible(), choice == 0);
        QCOMPARE(t.state().PupilName, name);
        if (choice) QCOMPARE(box.text()->text(), QString());  // empty for the next record
    }

    void nameBoxTabOrder() {
        TestProgram t;
        GetNameDialog box;
        box.ask({});
        QTest::keyClicks(box.text(), "eva");
        // Typing first enables OK, so all three widgets appear as tab stops in the order text box,
        // OK, Cancel.
        QCOMPARE(keyboard::tabStops(&box), (QStringList{"Text1", "Command1", "Command2"}));
    }

    void printDialogClosesOnEscapeAsCancelled() {
        TestProgram t;
        QWidget owner;
        QtPrintDevice device;
        device.printer().setOutputFormat(QPrinter::PdfFormat);
        int answers = 0;
        // This starts as true, so the test fails unless the callback really delivers false.
        bool confirmed = true;
        device.showPrintDialog(&owner, [&](bool c) {
            ++answers;
            confirmed = c;
        });
        QPrintDialog* dialog = nullptr;
        // The device does not hand out its dialog, so the dialog is found among the visible
        // top-level widgets, and the last match wins.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
        }
        QVERIFY(dialog);
        keyboard::press(dialog, Qt::Key_Escape);
        QCOMPARE(answers, 1);
        QVERIFY(!confirmed);
    }
};

PARLAVISTA_TEST(IndexKeysTest)
#include "IndexKeysTest.moc"
