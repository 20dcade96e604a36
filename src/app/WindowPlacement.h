// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index and the 36 topic windows share one normal-state position and one maximised state.
// Each is a window of a fixed normal size whose whole content sits in one panel, kept centred
// when the window is maximised.
#include <QRect>
#include <QWidget>

struct AppState;

class CaptionLabel;

namespace placement {

// The normal window, outside size in twips; the client area is what remains under the caption.
constexpr int NormalWidth = 14010;
constexpr int NormalHeight = 10520;
constexpr int NormalClientHeight = 10005;
// The nominal panel size used to centre the panel in a maximised window.
constexpr int NominalPanelWidth = 14020;
constexpr int NominalPanelHeight = 10510;
// Centring of the shared position on the screen.
constexpr int CentringWidth = 13995;
constexpr int CentringHeight = 11100;

// WindowLeft and WindowTop for a screen of the given size (twips): the window centred on it.
int windowLeft(int screenWidth);
int windowTop(int screenHeight);
// The index's creation step: WindowLeft and WindowTop centred on the screen (its place on the
// virtual desktop and size, in twips), then kept on it: a window smaller than the screen lies
// wholly on it, a larger one covers it and overhangs its edges evenly.
void setSharedPosition(AppState& state, const QRect& screen);
// The nearest start at which a window of `length` lies on the span [start, start + span) as
// above (one axis).
int clampToScreen(int position, int start, int span, int length);

// On-resize: maximised -> PagesMaximised -1 and the panel centred; normal -> PagesMaximised 0,
// the panel at (0, 0), the normal size and the shared position; minimised -> nothing.
void onResize(QWidget* window, QWidget* panel);
// Open-like-the-index: at the shared position, maximised when PagesMaximised is -1.
void openLikeIndex(QWidget* window);
// Return-to-index: the index takes the state of the closed topic window and is shown.
void returnToIndex(QWidget* index);

}  // namespace placement

// A window placed by the shared rule, with its content in the panel `Picture1`.
class PlacedWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlacedWindow(QWidget* parent = nullptr);
    QWidget* panel() const { return panel_; }
    // Apply the rule now (also done on every resize and change of state).
    void applyPlacement();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void setPanel(QWidget* panel) { panel_ = panel; }

private:
    QWidget* panel_ = nullptr;
};
