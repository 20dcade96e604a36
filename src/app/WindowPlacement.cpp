// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

#include "app/Program.h"
#include "app/Twips.h"

namespace placement {

// For a 1920-pixel screen, 28800 twips: (28800 − 13995) / 2 = 7402.5, which lround takes to 7403.
int windowLeft(int screenWidth) { return int(std::lround((screenWidth - CentringWidth) / 2.0)); }
int windowTop(int screenHeight) { return int(std::lround((screenHeight - CentringHeight) / 2.0)); }

int clampToScreen(int position, int start, int span, int length) {
    // A negative room means a window larger than the span, so the bounds swap: with start 0, span
    // 10000 and length 12000 the position is kept within [−2000, 0].
    const int room = span - length;
    return std::clamp(position, start + std::min(0, room), start + std::max(0, room));
}

void setSharedPosition(AppState& state, const QRect& screen) {
    // The centred offset is added to the screen's origin, so a screen that is not at the desktop's
    // top-left still gets a position on itself.
    state.WindowLeft =
        clampToScreen(screen.x() + windowLeft(screen.width()), screen.x(), screen.width(), CentringWidth);
    state.WindowTop =
        clampToScreen(screen.y() + windowTop(screen.height()), screen.y(), screen.height(), CentringHeight);
}

namespace {
// The client area of a normal window: outside size less the frame the window manager draws.
QSize normalClientSize() { return twips::size(NormalWidth, NormalClientHeight); }
}  // namespace

void onResize(QWidget* window, QWidget* panel) {
    AppState& s = appState();
    const Qt::WindowStates state = window->windowState();
    // A minimised window leaves the shared state as it was.
    if (state & Qt::WindowMinimized) return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        s.PagesMaximised = True;
        if (panel) {
            // Centres on the nominal panel size, not the panel's own: a maximised window 28800
            // twips wide puts the panel at (28800 − 14020) / 2 = 7390 twips, 493 pixels.
            twips::move(panel, (twips::width(window) - NominalPanelWidth) / 2,
                        (twips::height(window) - NominalPanelHeight) / 2);
        }
        return;
    }
    s.PagesMaximised = False;
    if (panel) panel->move(0, 0);
    // Comparing first means the resize event this raises finds the size already right and changes
    // nothing more.
    if (window->size() != normalClientSize()) window->resize(normalClientSize());
    const QPoint shared = twips::point(s.WindowLeft, s.WindowTop);
    // Each resize or state change in the normal state brings the window back to the shared
    // position.
    if (window->pos() != shared) window->move(shared);
}

void openLikeIndex(QWidget* window) {
    const AppState& s = appState();
    window->move(twips::point(s.WindowLeft, s.WindowTop));
    if (s.PagesMaximised == True) {
        window->setWindowState(Qt::WindowMaximized);
    } else {
        window->resize(normalClientSize());
        window->setWindowState(Qt::WindowNoState);
    }
}

void returnToIndex(QWidget* index) {
    const AppState& s = appState();
    // Only the state is set here; the index is shown where it already stands.
    index->setWindowState(s.PagesMaximised == True ? Qt::WindowMaximized : Qt::WindowNoState);
    index->show();
}

}  // namespace placement

PlacedWindow::PlacedWindow(QWidget* parent) : QWidget(parent) {
    // Starts at the normal client size, 934 × 667 pixels (14010 / 15 and 10005 / 15).
    resize(twips::size(placement::NormalWidth, placement::NormalClientHeight));
}

void PlacedWindow::applyPlacement() { placement::onResize(this, panel_); }

void PlacedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A hidden window is skipped, so sizing one before it is shown does not change PagesMaximised.
    if (isVisible()) applyPlacement();
}

void PlacedWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A state change that leaves the size as it was raises no resize event, so the rule is applied
    // here as well.
    if (event->type() == QEvent::WindowStateChange && isVisible()) applyPlacement();
}
