// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/GetNameDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/Modal.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
// Width and Height are in twips, the unit of every size and position below, and are also used to
// centre the box on the screen at the end of the constructor.
constexpr int Width = 3345;
constexpr int Height = 1770;
constexpr int HintDelayMs = 700;
// The same left edge, in twips, that NamePolish is given below.
constexpr int HintMaxLeft = 1800;
const QColor Background(255, 255, 224);
const QColor ButtonGrey(192, 192, 192);
}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

// Enter never reaches QLineEdit, so the base class's own Return handling does not run and the
// dialog decides what Enter does through enterPressed.
void NameBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    const QString typed = event->text();
    // This looks at the end of the whole text, not at the cursor. Typing "j" into "" or "p" into
    // "jean " gives a capital, but a letter after "-" or one inserted mid-text stays as typed.
    // Only ASCII a to z is raised, so a typed "é" at a word start is unchanged.
    const bool wordStart = text().isEmpty() || text().endsWith(QLatin1Char(' '));
    if (wordStart && typed.size() == 1 && typed.at(0) >= QLatin1Char('a') && typed.at(0) <= QLatin1Char('z')) {
        // A copy of the key press with Shift added and upper-case text: QLineEdit inserts the
        // event's text, and the key code is left as it is. Its accepted state is copied back so
        // the original event reports what the base class did.
        QKeyEvent capital(event->type(), event->key(), event->modifiers() | Qt::ShiftModifier, typed.toUpper(),
                          event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&capital);
        event->setAccepted(capital.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

GetNameDialog::GetNameDialog(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("GetName"));
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Comment t'appelles-tu?"));
    setFixedSize(twips::size(Width, Height));
    QPalette p = palette();
    p.setColor(QPalette::Window, Background);
    setPalette(p);
    setAutoFillBackground(true);

    shape1_ = new RoundedShape(this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setRounded(false);
    shape1_->setBorder(QColor(0, 0, 255), 2);
    twips::setGeometry(shape1_, 15, 0, 3330, 1755);

    label1_ = new CaptionLabel(this, QStringLiteral("Comment t'appelles-tu?"));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(fonts::comic(12));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    twips::setGeometry(label1_, 120, 60, 3015, 375);

    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setBackground(Qt::white);
    twips::setGeometry(picture1_, 120, 480, 3135, 465);

    // Child of the white Picture1 box, so its geometry (30, 15) is relative to that box, giving a
    // white margin around the frameless text.
    text1_ = new NameBox(picture1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFrame(false);
    text1_->setFont(fonts::comic(12));
    text1_->setAccessibleName(QStringLiteral("Comment t'appelles-tu?"));
    QPalette tp = text1_->palette();
    tp.setColor(QPalette::Base, Qt::white);
    text1_->setPalette(tp);
    twips::setGeometry(text1_, 30, 15, 2865, 345);

    command1_ = new Button(this, QStringLiteral("OK"));
    command1_->setObjectName(QStringLiteral("Command1"));
    twips::setGeometry(command1_, 360, 1080, 1095, 495);
    command2_ = new Button(this, QStringLiteral("Cancel"));
    command2_->setObjectName(QStringLiteral("Command2"));
    twips::setGeometry(command2_, 1920, 1080, 1095, 495);
    for (Button* b : {command1_, command2_}) {
        b->setFont(fonts::comic(12));
        b->setBackground(ButtonGrey);
        b->setAutoDefault(false);
    }
    // Stays disabled until textChanged reports non-empty text; finish disables it again for the
    // next opening.
    command1_->setEnabled(false);
    // Enter in the text box confirms the name itself; on "Cancel" it cancels.
    new DialogKeys(this, command1_);

    namePolish_ = new PictureBox(this);
    namePolish_->setObjectName(QStringLiteral("NamePolish"));
    namePolish_->setBackground(QColor(0, 0, 255));
    twips::setGeometry(namePolish_, 1800, 360, 1425, 255);
    namePolish_->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishName.gif")));
    namePolish_->setAccessibleName(QStringLiteral("Jak masz na imię?"));
    // Hidden here; it appears only through the hint registered for Label1 below.
    namePolish_->hide();

    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Below, this);
    hint_->setMaxLeft(HintMaxLeft);
    hint_->addTarget(label1_, namePolish_);
    // The pointer over the dialog's background or either button takes the Polish picture away;
    // only Label1 shows it.
    hint_->cancelOnPointerOver(this);
    hint_->cancelOnPointerOver(command1_);
    hint_->cancelOnPointerOver(command2_);

    // textChanged also fires for the clear() in finish, so emptying the box by program disables
    // "OK" as well.
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { command1_->setEnabled(!text.isEmpty()); });
    connect(text1_, &NameBox::enterPressed, this, [this] {
        // Enter on an empty box beeps and keeps the box open, matching the disabled "OK".
        if (text1_->text().isEmpty()) {
            toolkit::beep();
        } else {
            finish(1);
        }
    });
    connect(command1_, &QPushButton::clicked, this, [this] { finish(1); });
    connect(command2_, &QPushButton::clicked, this, [this] { finish(2); });

    TooltipTable& tooltips = Program::current().tooltips;
    tooltips.bind(QStringLiteral("GetName.Label1"), label1_);
    tooltips.bind(QStringLiteral("GetName.Command1"), command1_);
    tooltips.bind(QStringLiteral("GetName.Command2"), command2_);

    // Centred on the screen when created.
    const QSize screen = twips::screenSize();
    // Integer centring: on a screen 19200 twips wide, left = (19200 - 3345) / 2 = 7927.
    twips::move(this, (screen.width() - Width) / 2, (screen.height() - Height) / 2);
}

void GetNameDialog::ask(std::function<void()> whenClosed) {
    showModal(this, std::move(whenClosed));
    text1_->setFocus();
}

// The choice is stored before hide(), so the whenClosed callback that runs once the box is hidden
// already sees it. Cancel leaves any earlier PupilName as it was. Clearing and refocusing here
// means the box is empty and ready the next time it is shown.
void GetNameDialog::finish(int choice) {
    AppState& s = appState();
    s.DialogChoice = int16_t(choice);
    if (choice == 1) s.PupilName = text1_->text();
    text1_->clear();
    text1_->setFocus();
    command1_->setEnabled(false);
    hide();
}

void GetNameDialog::closeEvent(QCloseEvent* event) {
    // The close is refused so the widget is only hidden by finish and can be shown again; the
    // window system's close counts as choice 2.
    event->ignore();
    finish(2);
}
