// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Splash.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetricsF>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Exit.h"
#include "app/Fonts.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
constexpr int Width = 6390;
constexpr int Height = 4650;
constexpr int TitleLeft = 960;
constexpr int TitleTop = 120;
const QColor Yellow(255, 255, 0);
}  // namespace

Titles::Titles(std::function<void()> showIndex, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      showIndex_(std::move(showIndex)),
      TimerSetup(SetupMs),
      Timer1(FirstTitleMs) {
    setObjectName(QStringLiteral("Titles"));
    setWindowTitle(QString());
    setFixedSize(twips::size(Width, Height));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(p);
    setAutoFillBackground(true);

    image1_ = new PictureBox(this, true);
    image1_->setObjectName(QStringLiteral("Image1"));
    twips::setGeometry(image1_, 0, 0, Width, Height);
    image1_->loadFile(Program::current().picturePath(QStringLiteral("Splash.jpg")));
    image1_->setAccessibleName(QStringLiteral("Parlavista"));

    // Escape closes the splash as the window system does; Enter presses "Commencer" once it shows.
    keys_ = new DialogKeys(this);

    // Centred on the screen when created.
    const QRect screen = twips::screenGeometry();
    twips::move(this, screen.x() + (screen.width() - Width) / 2, screen.y() + (screen.height() - Height) / 2);

    TimerSetup.setHandler([this] { onSetup(); });
    Timer1.setHandler([this] { onTitleTick(); });
}

void Titles::makeTitles() {
    // Their fonts and the button's look load the font database and the style's button drawing:
    // work that waits until the splash picture is on the screen.
    if (command1_) return;
    // The product name in three parts reading left to right, then the notice line. The first part
    // stands at its place; each following part starts where the name drawn so far ends, measured
    // on the font as drawn (with the kerning between the parts), so the three read as one word.
    const QString parts[3] = {QStringLiteral("PARLA"), QStringLiteral("VIS"), QStringLiteral("TA")};
    QString drawn;
    QPoint first;
    for (int i = 0; i < 3; ++i) {
        auto* label = new CaptionLabel(this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setFont(fonts::arial(21.75, true));
        label->setTextColor(Yellow);
        label->setAutoSize(true);
        label->setCaption(parts[i]);
        if (i == 0) {
            twips::move(label, TitleLeft, TitleTop);
            first = label->pos();
        } else {
            const qreal advance = QFontMetricsF(label->font(), label).horizontalAdvance(drawn);
            label->move(first.x() + qRound(advance), first.y());
        }
        drawn += parts[i];
        label->hide();
        labels_[size_t(i)] = label;
    }
    auto* notice = new CaptionLabel(this);
    notice->setObjectName(QStringLiteral("Label1(3)"));
    notice->setFont(fonts::arial(9));
    notice->setTextColor(Yellow);
    notice->setAlignment(Qt::AlignCenter);
    notice->setCaption(QStringLiteral("© 2026 Parlavista - free software for schools"));
    twips::setGeometry(notice, 1080, 3660, 4215, 255);
    notice->hide();
    labels_[3] = notice;
    command1_ = new Button(this, QStringLiteral("Commencer"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(fonts::comic(12));
    command1_->setBackground(QColor(192, 192, 192));
    command1_->setToolTip(QStringLiteral(" Start "));
    twips::setGeometry(command1_, 2340, 4020, 1695, 540);
    command1_->hide();
    connect(command1_, &QPushButton::clicked, this, &Titles::onCommencer);
    keys_->setDefaultButton(command1_);
}

CaptionLabel* Titles::label(int i) {
    makeTitles();
    return labels_[size_t(i)];
}

Button* Titles::commandButton() {
    makeTitles();
    return command1_;
}

void Titles::start() {
    TimerSetup.start();
    show();
}

bool Titles::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Once the first picture is drawn (and flushed to the screen), the step runs from the event
    // loop's next turn.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(this, &Titles::afterFirstPaint, Qt::QueuedConnection);
    }
    return handled;
}

void Titles::afterFirstPaint() {
    makeTitles();
    runOnScreenStep();
}

void Titles::runOnScreenStep() {
    if (!onScreen_) return;
    const std::function<void()> step = std::move(onScreen_);
    onScreen_ = nullptr;
    step();
}

void Titles::onSetup() {
    TimerSetup.stop();
    makeTitles();
    runOnScreenStep();
    Program::current().music().arm();
    Timer1.start();
}

void Titles::onTitleTick() {
    ++counter_;
    Timer1.setInterval(counter_ < 3 ? TitleGapMs : NoticeGapMs);
    makeTitles();
    if (counter_ <= 3) {
        labels_[size_t(counter_ - 1)]->show();
    } else {
        labels_[3]->show();
        command1_->show();
        command1_->setFocus();
        Timer1.stop();
    }
}

void Titles::closeEvent(QCloseEvent* event) {
    TimerSetup.stop();
    Timer1.stop();
    event->accept();
    ExitProgram(true);
}

void Titles::onCommencer() {
    counter_ = 0;
    if (showIndex_) showIndex_();
    hide();
}
