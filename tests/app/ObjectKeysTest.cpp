// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of a group of objects without keys of their own (ObjectKeys): the order the arrows
// follow (rows of a picture, columns of the index), the group as one Tab stop before the controls
// after it, Enter and Space as a left click, hidden objects skipped, and the two-tone ring.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/Controls.h"
#include "app/FocusRing.h"
#include "app/ObjectKeys.h"
#include "support/Keyboard.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// A window with a canvas of objects placed at (x, y, w, h) pixels, named by their letters, and a
// button "OK" after them. Each press of an object (the mouse-down and click signals of a label,
// the click of a button) is recorded as "<name>:<button code>" or "<name>:click".
struct Canvas {
    QWidget window;
    PictureBox* canvas;
    ObjectKeys* keys;
    std::vector<QWidget*> objects;
    Button* ok;
    QStringList presses;

    struct Place {
        const char* name;
        int x, y, w, h;
    };

    Canvas(std::initializer_list<Place> places, ObjectKeys::Flow flow) {
        window.resize(500, 400);
        canvas = new PictureBox(&window);
        canvas->setObjectName("canvas");
        canvas->setGeometry(0, 0, 500, 340);
        for (const Place& p : places) {
            auto* label = new Hotspot(canvas);
            label->setObjectName(p.name);
            label->setAccessibleName(QString::fromUtf8(p.name));
            label->setGeometry(p.x, p.y, p.w, p.h);
            QObject::connect(label, &CaptionLabel::mouseDown, label, [this, label](int button, QPoint) {
                presses << label->objectName() + ":" + QString::number(button);
            });
            QObject::connect(label, &CaptionLabel::clicked, label,
                             [this, label] { presses << label->objectName() + ":click"; });
            objects.push_back(label);
        }
        ok = new Button(&window, "OK");
        ok->setObjectName("OK");
        ok->setGeometry(10, 350, 80, 30);
        QObject::connect(ok, &QPushButton::clicked, ok, [this] { presses << "OK:click"; });
        keys = new ObjectKeys(canvas, flow, Qt::black, Qt::yellow);
        keys->setObjects([this] { return objects; });
        keys->setFollowers({ok});
        window.show();
        keyboard::settle();
        keys->focus();
    }

    QString focused() const {
        keyboard::settle();
        return window.focusWidget() ? window.focusWidget()->objectName() : QString();
    }
    // The objects visited by pressing `key` again and again from the focused one (at most 12).
    QStringList walk(Qt::Key key) {
        QStringList names{focused()};
        for (int i = 0; i < 12; ++i) {
            keyboard::press(&window, key);
            if (focused() == names.last()) break;
            names << focused();
        }
        return names;
    }
};

// Three rows a picture might have: objects of unlike sizes whose centres lie near one height.
const std::initializer_list<Canvas::Place> Scene = {
    {"lamp", 300, 10, 40, 60},    // row 1 (centre 40)
    {"clock", 100, 20, 40, 30},   // row 1 (centre 35)
    {"table", 50, 150, 200, 80},  // row 2 (centre 190)
    {"cup", 280, 170, 20, 20},    // row 2 (centre 180)
    {"cat", 420, 160, 50, 50},    // row 2 (centre 185)
    {"rug", 150, 280, 60, 40},    // row 3 (centre 300)
};

}  // namespace

class ObjectKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void rowsReadTopToBottomThenLeftToRight() {
        TestProgram t;
        Canvas c(Scene, ObjectKeys::Flow::Rows);
        QCOMPARE(c.focused(), QString("clock"));
        QCOMPARE(c.walk(Qt::Key_Right), (QStringList{"clock", "lamp", "table", "cup", "cat", "rug"}));
        QCOMPARE(c.walk(Qt::Key_Left), (QStringList{"rug", "cat", "cup", "table", "lamp", "clock"}));
        // Across the rows: the nearest object of the next row, then of the row after.
        QCOMPARE(c.walk(Qt::Key_Down), (QStringList{"clock", "table", "rug"}));
        keyboard::press(&c.window, Qt::Key_End);
        QCOMPARE(c.focused(), QString("rug"));
        QCOMPARE(c.walk(Qt::Key_Up), (QStringList{"rug", "table", "clock"}));
        keyboard::press(&c.window, Qt::Key_Right);
        keyboard::press(&c.window, Qt::Key_Down);  // from the lamp (x 320): the cup (x 290)
        QCOMPARE(c.focused(), QString("cup"));
        keyboard::press(&c.window, Qt::Key_PageDown);
        QCOMPARE(c.focused(), QString("cat"));
        keyboard::press(&c.window, Qt::Key_PageUp);
        QCOMPARE(c.focused(), QString("table"));
        keyboard::press(&c.window, Qt::Key_Home);
        QCOMPARE(c.focused(), QString("clock"));
    }

    void columnsReadLeftToRightThenDown() {
        TestProgram t;
        // Two columns of labels, as the index's headings group its topics.
        Canvas c({{"b2", 200, 60, 100, 20},
                  {"a1", 10, 10, 100, 20},
                  {"b1", 200, 10, 100, 20},
                  {"a2", 10, 40, 100, 20},
                  {"a3", 10, 70, 100, 20}},
                 ObjectKeys::Flow::Columns);
        QCOMPARE(c.walk(Qt::Key_Down), (QStringList{"a1", "a2", "a3", "b1", "b2"}));
        // Left from b2 (centre 70): the label of the first column at that height.
        keyboard::press(&c.window, Qt::Key_Left);
        QCOMPARE(c.focused(), QString("a3"));
        keyboard::press(&c.window, Qt::Key_Up);
        keyboard::press(&c.window, Qt::Key_Up);
        keyboard::press(&c.window, Qt::Key_Right);
        QCOMPARE(c.focused(), QString("b1"));
    }

    void aLetterGoesToTheNextObjectOfThatName() {
        TestProgram t;
        Canvas c({{"Chaise", 10, 10, 40, 20},
                  {"table", 60, 10, 40, 20},
                  {"chat", 110, 10, 40, 20},
                  {"étagère", 160, 10, 40, 20}},
                 ObjectKeys::Flow::Rows);
        QTest::keyClick(c.window.focusWidget(), Qt::Key_C, Qt::NoModifier);
        QCOMPARE(c.focused(), QString("chat"));
        QTest::keyClick(c.window.focusWidget(), Qt::Key_C, Qt::NoModifier);
        QCOMPARE(c.focused(), QString("Chaise"));
        // Accents do not count: "e" finds "étagère".
        QTest::keyClick(c.window.focusWidget(), Qt::Key_E, Qt::NoModifier);
        QCOMPARE(c.focused(), QString("étagère"));
        // A letter nothing starts with leaves the focus where it is.
        QTest::keyClick(c.window.focusWidget(), Qt::Key_Z, Qt::NoModifier);
        QCOMPARE(c.focused(), QString("étagère"));
    }

    void enterAndSpacePressAsALeftClick() {
        TestProgram t;
        Canvas c(Scene, ObjectKeys::Flow::Rows);
        keyboard::press(&c.window, Qt::Key_Right);
        keyboard::press(&c.window, Qt::Key_Return);
        keyboard::press(&c.window, Qt::Key_Space);
        keyboard::press(&c.window, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(c.presses, (QStringList{"lamp:1", "lamp:click", "lamp:1", "lamp:click", "lamp:1", "lamp:click"}));
        // A key held down presses once.
        keyboard::pressRepeated(&c.window, Qt::Key_Return);
        QCOMPARE(c.presses.size(), 6);
        // The press happens where a click at the centre would: the same position in twips.
        QPoint at;
        QObject::connect(static_cast<CaptionLabel*>(c.objects[0]), &CaptionLabel::mouseDown, &c.window,
                         [&](int, QPoint p) { at = p; });
        c.keys->focus(c.objects[0]);
        keyboard::press(&c.window, Qt::Key_Space);
        QCOMPARE(at, QPoint(19 * 15, 29 * 15));
    }

    void aButtonAmongTheObjectsIsClicked() {
        TestProgram t;
        Canvas c({{"a", 10, 10, 40, 20}}, ObjectKeys::Flow::Rows);
        auto* option = new QRadioButton("Brigitte", c.canvas);
        option->setObjectName("option");
        option->setGeometry(100, 10, 100, 20);
        option->show();
        c.objects.push_back(option);
        c.keys->refresh();
        keyboard::press(&c.window, Qt::Key_Right);
        QCOMPARE(c.focused(), QString("option"));
        keyboard::press(&c.window, Qt::Key_Space);
        QVERIFY(option->isChecked());
        // Its own arrow keys do not take over: Left goes back to the label.
        keyboard::press(&c.window, Qt::Key_Left);
        QCOMPARE(c.focused(), QString("a"));
    }

    void theGroupIsOneTabStopBeforeTheButton() {
        TestProgram t;
        Canvas c(Scene, ObjectKeys::Flow::Rows);
        QCOMPARE(keyboard::tabStops(&c.window), (QStringList{"clock", "OK"}));
        // Entered again at the object focused last, from either side.
        keyboard::press(&c.window, Qt::Key_Right);
        keyboard::press(&c.window, Qt::Key_Right);
        QCOMPARE(keyboard::tabStops(&c.window), (QStringList{"table", "OK"}));
        keyboard::press(&c.window, Qt::Key_Tab);
        QCOMPARE(c.focused(), QString("OK"));
        keyboard::press(&c.window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(c.focused(), QString("table"));
        // Enter on the button after the group presses it.
        keyboard::press(&c.window, Qt::Key_Tab);
        keyboard::press(&c.window, Qt::Key_Return);
        QCOMPARE(c.presses, QStringList{"OK:click"});
    }

    void hiddenAndDisabledObjectsAreSkipped() {
        TestProgram t;
        Canvas c(Scene, ObjectKeys::Flow::Rows);
        c.objects[0]->hide();             // the lamp
        c.objects[3]->setEnabled(false);  // the cup
        QCOMPARE(c.walk(Qt::Key_Right), (QStringList{"clock", "table", "cat", "rug"}));
        // The focused object hidden: the group is entered at its first object again.
        c.objects[5]->hide();
        c.keys->focus();
        QCOMPARE(c.focused(), QString("clock"));
        // No object at all: nothing to focus.
        for (QWidget* w : c.objects) w->hide();
        QVERIFY(!c.keys->focus());
    }

    void theRingShowsTwoTonesAroundTheFocusedObjectOnly() {
        TestProgram t;
        Canvas c(Scene, ObjectKeys::Flow::Rows);
        // A picture of the object's own colours behind: a dark one and a light one.
        c.canvas->setBackground(Qt::white);
        keyboard::press(&c.window, Qt::Key_Down);  // the table (50, 150, 200 x 80)
        FocusRing* ring = c.keys->ring();
        QVERIFY(ring->isVisible());
        constexpr int w = FocusRing::RingPx;
        // Both rings lie outside the object, which stays unseen.
        QCOMPARE(ring->geometry(), QRect(50, 150, 200, 80).adjusted(-2 * w, -2 * w, 2 * w, 2 * w));
        const QImage image = c.window.grab().toImage();
        QCOMPARE(image.pixelColor(50 - 2 * w, 190), QColor(Qt::black));  // outer ring, left side
        QCOMPARE(image.pixelColor(50 - w - 1, 190), QColor(Qt::black));
        QCOMPARE(image.pixelColor(50 - w, 190), QColor(Qt::yellow));  // inner ring
        QCOMPARE(image.pixelColor(49, 190), QColor(Qt::yellow));
        QCOMPARE(image.pixelColor(150, 229), QColor(Qt::white));  // the object itself
        QCOMPARE(image.pixelColor(50, 150), QColor(Qt::white));
        // Focus on the button: no ring.
        keyboard::press(&c.window, Qt::Key_Tab);
        QCOMPARE(c.focused(), QString("OK"));
        QVERIFY(!ring->isVisible());
    }
};

PARLAVISTA_TEST(ObjectKeysTest)
#include "ObjectKeysTest.moc"
