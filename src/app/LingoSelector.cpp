// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LingoSelector.h"

#include <QCloseEvent>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/LanguageBox.h"
#include "app/Modal.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
constexpr int Width = 5490;
constexpr int Height = 2055;
}  // namespace

LingoSelector::LingoSelector(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("LingoSelector"));
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Langue"));
    setFixedSize(twips::size(Width, Height));

    box_ = new LanguageBox({{210, 1200, 2310, 3390, 4500}, {735, 900, 855, 855, 735}, 585}, this);
    twips::setGeometry(box_, 0, 0, 5535, Height);

    comCancel_ = new Button(box_, QStringLiteral("Cancel"));
    comCancel_->setObjectName(QStringLiteral("ComCancel"));
    comCancel_->setFont(fonts::comic(12));
    comCancel_->setBackground(QColor(192, 192, 192));
    twips::setGeometry(comCancel_, 2040, 1320, 1335, 570);

    // A thin frame sets the chooser off from the white Help window it opens over.
    auto* frame = new RoundedShape(this);
    frame->setObjectName(QStringLiteral("Frame"));
    frame->setRounded(false);
    frame->setBorder(QColor(128, 128, 128), 1);
    frame->setGeometry(rect());
    frame->raise();

    connect(box_, &LanguageBox::chosen, this, [this](int code) {
        chooseLanguage(code, this);
        appState().DialogChoice = 1;
        hide();
    });
    connect(comCancel_, &QPushButton::clicked, this, [this] {
        appState().DialogChoice = 2;
        hide();
    });
    // Enter chooses the flag that has the focus; Escape closes, which is "Cancel".
    new DialogKeys(this);

    // Centred on the screen when created.
    const QSize screen = twips::screenSize();
    twips::move(this, (screen.width() - Width) / 2, (screen.height() - Height) / 2);
}

void LingoSelector::ask(std::function<void()> whenClosed) { showModal(this, std::move(whenClosed)); }

void LingoSelector::closeEvent(QCloseEvent* event) {
    appState().DialogChoice = 2;
    QWidget::closeEvent(event);
}
