#include "index/IndexPage.h"

#include <QCloseEvent>

#include "app/Controls.h"
#include "app/Exit.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
const QColor PageColour(155, 215, 164);
}

IndexPage::IndexPage(QWidget* parent) : PlacedWindow(parent), TimerSetup(20) {
    setObjectName(QStringLiteral("IndexPage"));
    setWindowTitle(QStringLiteral("Parlavista"));
    QPalette p = palette();
    p.setColor(QPalette::Window, PageColour);
    setPalette(p);
    setAutoFillBackground(true);

    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setBackground(PageColour);
    twips::setGeometry(picture1_, 0, 0, PanelWidth, PanelHeight);
    picture1_->loadFile(Program::current().picturePath(QStringLiteral("Index.jpg")));
    picture1_->setAccessibleName(QStringLiteral("Parlavista"));
    setPanel(picture1_);

    // Creation step: the one normal-state position shared with every topic window.
    AppState& s = appState();
    const QSize screen = twips::screenSize();
    s.WindowLeft = int16_t(placement::windowLeft(screen.width()));
    s.WindowTop = int16_t(placement::windowTop(screen.height()));
    s.MusicOn = True;
    twips::move(this, s.WindowLeft, s.WindowTop);

    TimerSetup.setHandler([this] {
        TimerSetup.stop();
        applyPlacement();
    });
}

void IndexPage::closeEvent(QCloseEvent* event) {
    // The index never closes without the program ending.
    event->ignore();
    ExitProgram(true);
}
