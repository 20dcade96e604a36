// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/ExerciseDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
const QColor LightYellow = toolkit::fromBgr(0x00E0FFFF);
const QColor BorderBlue = toolkit::fromBgr(0x00FF0000);
const QColor ButtonGrey(192, 192, 192);
constexpr int BorderInset = 15;  // the blue line runs one pixel inside the window's edge
}  // namespace

ExerciseDialog::ExerciseDialog(const QString& name, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), Timer1(20), keys_(new DialogKeys(this)) {
    setObjectName(name);
    setFixedSize(twips::size(widthTwips, heightTwips));
    QPalette p = palette();
    p.setColor(QPalette::Window, LightYellow);
    setPalette(p);
    setAutoFillBackground(true);

    auto* border = new RoundedShape(this);
    border->setRounded(false);
    border->setBorder(BorderBlue, 2);
    twips::setGeometry(border, BorderInset, BorderInset, widthTwips - BorderInset, heightTwips - BorderInset);

    // Centred on the screen when made; the code that shows the dialog places it.
    const QSize screen = twips::screenSize();
    twips::move(this, (screen.width() - widthTwips) / 2, (screen.height() - heightTwips) / 2);

    Timer1.setHandler([this] {
        Timer1.stop();
        refresh();
    });
}

void ExerciseDialog::placeBelow(const QWidget* anchor, int topOffsetTwips, int leftShiftTwips) {
    const QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int left = area.left() + (area.width() - width()) / 2 - twips::toPx(leftShiftTwips);
    // The page's Top is its window's outer edge, title bar included, and the anchor's Top is
    // counted inside the window from there: the dialog stands as high on every desktop.
    int anchorTop = area.top();
    if (anchor) {
        const QWidget* window = anchor->window();
        anchorTop = window->frameGeometry().top() + anchor->mapTo(window, QPoint(0, 0)).y();
    }
    move(left, anchorTop + twips::toPx(topOffsetTwips));
}

Button* ExerciseDialog::makeButton(const char* name, const QString& caption, int left, int top, int width, int height,
                                   QWidget* parent) {
    auto* b = new Button(parent ? parent : this, caption);
    b->setObjectName(QLatin1String(name));
    b->setFont(fonts::comic(12));
    b->setBackground(ButtonGrey);
    b->setAutoDefault(false);
    twips::setGeometry(b, left, top, width, height);
    return b;
}

PictureBox* ExerciseDialog::makeFocusPicture(int left, int top, int width, int height) {
    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setBackground(LightYellow);
    // Focus from the program or a click, but the Tab key goes round the buttons only.
    picture->setFocusPolicy(Qt::ClickFocus);
    twips::setGeometry(picture, left, top, width, height);
    return picture;
}

int ExerciseDialog::textLanguage() {
    const int code = appState().InterfaceLanguage;
    return code < language::English ? int(language::English) : std::min(code, int(language::Polish));
}

void ExerciseDialog::setDefaultButton(QAbstractButton* button) { keys_->setDefaultButton(button); }

void ExerciseDialog::answer(int code) {
    appState().DialogChoice = int16_t(code);
    hide();
}

void ExerciseDialog::closeEvent(QCloseEvent* event) {
    // Closed by other means than its buttons (the window system), the dialog still leaves an
    // answer, so the page never goes on with the choice of an earlier showing.
    if (isVisible()) closedByWindowSystem();
    event->accept();
}
