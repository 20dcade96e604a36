// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "app/PictureCache.h"
#include "app/Twips.h"

namespace mouse {
int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}
}  // namespace mouse

// Mouse tracking is on so mouseMoved is emitted even while no button is held. A new label starts
// transparent, and stays so until setColors or setTransparent(false) makes it opaque.
CaptionLabel::CaptionLabel(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setMouseTracking(true);
    setTransparent(true);
}

void CaptionLabel::setCaption(const QString& caption) {
    setText(caption);
    fitCaption();
}

void CaptionLabel::setAutoSize(bool on) {
    autoSize_ = on;
    fitCaption();
}

// Measures the caption with the label's own font, then widens it by 2 pixels so the last glyph is
// not clipped. A caption measured at 40 by 16 gives a 42 by 16 label. It does nothing unless
// auto-size is on, and it runs again on each caption, auto-size or font change.
void CaptionLabel::fitCaption() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    const QSize size = metrics.size(0, text());
    resize(size.width() + 2, size.height());
}

// A transparent label neither fills its background nor lets the system paint one, so whatever lies
// beneath shows through it.
void CaptionLabel::setTransparent(bool on) {
    setAutoFillBackground(!on);
    setAttribute(Qt::WA_TranslucentBackground, on);
    // Making a widget translucent also turns off its background; an opaque label needs it back.
    setAttribute(Qt::WA_NoSystemBackground, on);
}

// An invalid background leaves the background colour and the transparency as they were. A valid
// one makes the label opaque so the colour is painted.
void CaptionLabel::setColors(const QColor& text, const QColor& background) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        setTransparent(false);
    }
    setPalette(p);
}

void CaptionLabel::setTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor CaptionLabel::textColor() const { return palette().color(QPalette::WindowText); }

// pressed_ remembers that the press began on this label. The position is converted from pixels
// inside the label to twips before it is emitted.
void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    emit mouseDown(mouse::buttonCode(event->button()), twips::fromPx(event->position().toPoint()));
    event->accept();
}

// pressed_ is cleared before clicked is emitted. A click needs both the press and the release on
// this label, so dragging off the label before letting go gives no click.
void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

// Goes around pressed_ and the release test: the key gives the press and the click at once.
void CaptionLabel::pressByKey() {
    emit mouseDown(1, twips::fromPx(rect().center()));
    emit clicked();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(twips::fromPx(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
    // The move belongs to this label alone: it does not also reach the control beneath.
    event->accept();
}

// A new font changes the caption's measured size, so an auto-sized label is fitted again.
void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitCaption();
}

Hotspot::Hotspot(QWidget* parent) : CaptionLabel(parent) { setTransparent(true); }

// Mouse events pass through to the widgets beneath. Only the painted shape is drawn; the rest of
// the widget stays see-through.
RoundedShape::RoundedShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedShape::setBorder(const QColor& color, int widthPx) {
    border_ = color;
    borderWidth_ = widthPx;
    update();
}

void RoundedShape::setFill(const QColor& color) {
    fill_ = color;
    update();
}

// The pen stroke is centred on the path, so the box is inset by half the border width to keep the
// stroke inside the widget. For example, a 100 by 40 widget with a 2-pixel border gives a 98 by 38
// box, and a proportional radius of 38 / 8 = 4.75.
void RoundedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal radius = radius_ >= 0 ? radius_ : std::min(box.width(), box.height()) / 8.0;
    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : Qt::NoPen);
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    painter.drawRoundedRect(box, radius, radius);
}

PictureBox::PictureBox(QWidget* parent, bool stretch) : CaptionLabel(parent), stretch_(stretch) {}

// setFile resets the box first. The cache's facts at ratio 1 give the logical size. An unreadable
// file is dropped, so file() returns "" and nothing is drawn.
bool PictureBox::loadFile(const QString& path) {
    setFile(path);
    const pictures::PictureCache::Facts facts = pictures::PictureCache::shared().facts(path, 1);
    fileSize_ = facts.logicalSize;
    if (!facts.readable) file_.clear();
    return facts.readable;
}

// Clearing decodedFor_ makes the next draw or query decode this file instead of reusing the last
// picture.
void PictureBox::setFile(const QString& path) {
    file_ = path;
    fileSize_ = QSize();
    picture_ = QPixmap();
    decodedFor_ = QSize();
    update();
}

// A hidden box waits for showEvent, so the file is not looked at until the box is shown.
void PictureBox::setPictureName(const QString& name) {
    pictureName_ = name;
    if (isVisible()) applyPictureName();
}

// An empty picture name leaves the accessible name as it is.
void PictureBox::applyPictureName() {
    if (pictureName_.isEmpty()) return;
    const bool readable = !file_.isEmpty() && pictures::PictureCache::shared().facts(file_, 1).readable;
    setAccessibleName(readable ? pictureName_ : QString());
}

void PictureBox::showEvent(QShowEvent* event) {
    applyPictureName();
    CaptionLabel::showEvent(event);
}

// With file_ cleared, decodeIfNeeded and releasePicture leave this pixmap alone. A picture the
// program made cannot be decoded again.
void PictureBox::setPicture(const QPixmap& pixmap) {
    file_.clear();
    fileSize_ = QSize();
    picture_ = pixmap;
    decodedFor_ = QSize();
    update();
}

// Decodes again only when the box size or the pixel ratio changed since the last decode. The shown
// size is at least 1 by 1, so an empty box still asks the cache for a valid size.
void PictureBox::decodeIfNeeded() const {
    if (file_.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    const QSize shown = size().expandedTo(QSize(1, 1));
    if (decodedFor_ == shown && decodedAt_ == dpr) return;
    decodedFor_ = shown;
    decodedAt_ = dpr;
    pictures::PictureCache& cache = pictures::PictureCache::shared();
    shrunkTo_ = QSize();
    if (shrink_ && !stretch_) {
        const pictures::PictureCache::Facts facts = cache.facts(file_, dpr);
        const QSize whole = facts.logicalSize;
        // A picture a few pixels larger than its box (the generated pack draws its pages a little
        // wider than the page) shows its top-left part at its own size, as any box does: scaled
        // down by a hair, it would blur and its objects would drift off their hotspots.
        const auto over = [](int picture, int box) { return picture > box + box / ShrinkTolerance; };
        // With the tolerance of 50, a 500-pixel-wide box counts as overhung only by a picture
        // wider than 510 pixels.
        if (facts.readable && (over(whole.width(), shown.width()) || over(whole.height(), shown.height()))) {
            // Decoded at the size it is shown at; a picture too large to decode whole keeps the
            // top-left part below, as any box would show it.
            const QSize fitted = whole.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            // For example, a 1000 by 800 picture in a 500 by 500 box is fitted to 500 by 400, then
            // stretched to exactly that size. If the decode fails, the ordinary top-left decode
            // below is tried instead.
            picture_ = cache.picture(file_, pictures::Fit::Stretch, fitted, dpr);
            if (!picture_.isNull()) {
                shrunkTo_ = fitted;
                if (fileSize_.isEmpty()) fileSize_ = cache.facts(file_, 1).logicalSize;
                return;
            }
        }
    }
    // A stretched image is decoded at the full box size. Otherwise only the part inside the box is
    // decoded, at the picture's own scale.
    picture_ = cache.picture(file_, stretch_ ? pictures::Fit::Stretch : pictures::Fit::TopLeft, shown, dpr);
    if (!picture_.isNull() && fileSize_.isEmpty()) fileSize_ = cache.facts(file_, 1).logicalSize;
}

// Forgetting decodedFor_ forces a fresh decode under the new rule.
void PictureBox::setShrinkToFit(bool on) {
    if (shrink_ == on) return;
    shrink_ = on;
    decodedFor_ = QSize();
    update();
}

// The order of the tests follows the drawing: a stretched image fills the box, a shrunk picture
// uses its fitted size, and any other picture uses its logical size clipped to the box.
QSize PictureBox::shownSize() const {
    decodeIfNeeded();
    if (picture_.isNull()) return {};
    if (stretch_) return size();
    if (shrunkTo_.isValid()) return shrunkTo_;
    return picture_.deviceIndependentSize().toSize().boundedTo(size());
}

bool PictureBox::hasPicture() const {
    decodeIfNeeded();
    return !picture_.isNull();
}

const QPixmap& PictureBox::picture() const {
    decodeIfNeeded();
    return picture_;
}

// For a file, the size counts only once a decode has succeeded, so an unreadable file reports an
// empty size.
QSize PictureBox::pictureSize() const {
    if (!file_.isEmpty()) return hasPicture() ? fileSize_ : QSize();
    return picture_.isNull() ? QSize() : picture_.deviceIndependentSize().toSize();
}

void PictureBox::releasePicture() {
    if (file_.isEmpty()) return;
    picture_ = QPixmap();
    decodedFor_ = QSize();
}

void PictureBox::setBackground(const QColor& color) {
    background_ = color;
    setTransparent(!color.isValid());
    update();
}

// The painter is ended before QLabel paints, because the label opens its own painter on the same
// widget. The caption is drawn over the picture.
void PictureBox::paintEvent(QPaintEvent* event) {
    decodeIfNeeded();
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_) {
            painter.drawPixmap(rect(), picture_);
        } else if (shrunkTo_.isValid()) {
            painter.drawPixmap(QRect(QPoint(0, 0), shrunkTo_), picture_);
        } else {
            // Pictures are drawn at their logical size: 1 image pixel per logical pixel, or finer
            // when the image carries a device pixel ratio (a double-size file on a double-density
            // screen).
            painter.drawPixmap(QPoint(0, 0), picture_);
        }
    }
    painter.end();
    if (!text().isEmpty()) QLabel::paintEvent(event);
}

Button::Button(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {}

// The keypad flag is masked out so that keypad Enter counts as Enter. Auto-repeats are accepted
// but ignored, so holding Enter clicks once. Every other key goes to QPushButton.
void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::setBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
    setAutoFillBackground(true);
}

namespace toolkit {

void setHourglass(QWidget* window, bool on) {
    if (on) {
        window->setCursor(Qt::WaitCursor);
    } else {
        window->unsetCursor();
    }
}

namespace {
// Counts every beep() call since the program started; beepCount() reads it.
int beeps = 0;
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() { return beeps; }

QColor greyText() { return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }

// The low byte is red, the next is green and the third is blue; the top byte is ignored. For
// example, 0xFF8000 gives red 0, green 128, blue 255.
QColor fromBgr(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

}  // namespace toolkit
