// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/SentencesDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {

struct ButtonTips {
    const char16_t* next;
    const char16_t* repeat;
    const char16_t* end;
};

// By interface language 0..4. French and Polish have none; German's End has no trailing space.
const ButtonTips Tooltips[] = {
    {u" Next ", u" Repeat ", u" End "},
    {u"", u"", u""},
    {u" Weiter ", u" Wiederholen ", u" Beenden"},
    {u" Siguiente ", u" Repetir ", u" Terminar "},
    {u"", u"", u""},
};

const QColor LightYellow = toolkit::fromBgr(0x00E0FFFF);

}  // namespace

SentencesDialog::SentencesDialog(QWidget* anchor, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), anchor_(anchor), Timer1(20) {
    setObjectName(QStringLiteral("Sentences"));
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Phrases"));
    setFixedSize(twips::size(Width, Height));
    QPalette p = palette();
    p.setColor(QPalette::Window, LightYellow);
    setPalette(p);
    setAutoFillBackground(true);

    border_ = new RoundedShape(this);
    border_->setObjectName(QStringLiteral("Shape1"));
    border_->setRounded(false);
    border_->setBorder(toolkit::fromBgr(0x00FF0000), 2);
    twips::setGeometry(border_, 15, 15, 3360, 1515);

    auto makeButton = [this](const char* name, const QString& caption, int left, int top) {
        auto* b = new Button(this, caption);
        b->setObjectName(QLatin1String(name));
        b->setFont(fonts::comic(12));
        b->setBackground(QColor(192, 192, 192));
        twips::setGeometry(b, left, top, 1215, 495);
        return b;
    };
    command1_ = makeButton("Command1", QStringLiteral("Suivant"), 240, 240);
    command2_ = makeButton("Command2", QStringLiteral("Répéter"), 1080, 840);
    command3_ = makeButton("Command3", QStringLiteral("Finir"), 1920, 240);
    command1_->setToolTip(QString::fromUtf16(Tooltips[0].next));
    command2_->setToolTip(QString::fromUtf16(Tooltips[0].repeat));
    command3_->setToolTip(QString::fromUtf16(Tooltips[0].end));

    connect(command1_, &QPushButton::clicked, this, [this] { choose(1); });
    connect(command2_, &QPushButton::clicked, this, [this] { choose(2); });
    connect(command3_, &QPushButton::clicked, this, [this] { choose(3); });
    new DialogKeys(this, command1_);
    Timer1.setHandler([this] { onTimer1(); });
}

void SentencesDialog::choose(int choice) {
    appState().DialogChoice = int16_t(choice);
    if (choice == 2 && command1_->isEnabled()) command1_->setFocus();
    if (choice == 3) {
        command1_->setEnabled(true);
        command1_->setFocus();
    }
    hide();
}

void SentencesDialog::onTimer1() {
    Timer1.stop();
    const int language = appState().InterfaceLanguage;
    if (language >= 0 && language < int(std::size(Tooltips))) {
        const ButtonTips& tips = Tooltips[language];
        command1_->setToolTip(QString::fromUtf16(tips.next));
        command2_->setToolTip(QString::fromUtf16(tips.repeat));
        command3_->setToolTip(QString::fromUtf16(tips.end));
    }
    // Centred on the screen, over the lower part of the scene, above the button bar.
    const QScreen* screen = anchor_ ? anchor_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int left = area.left() + (area.width() - width()) / 2;
    const int top = anchor_ ? anchor_->mapToGlobal(QPoint(0, 0)).y() + twips::toPx(TopBelowPicture)
                            : area.top() + (area.height() - height()) / 2;
    move(left, top);
}

void SentencesDialog::closeEvent(QCloseEvent* event) {
    // The dialog has no close box. Closed by other means (the window system), it counts as
    // "Finir", so a run never goes on with a stale choice.
    if (isVisible()) {
        command1_->setEnabled(true);
        appState().DialogChoice = 3;
    }
    event->accept();
}
