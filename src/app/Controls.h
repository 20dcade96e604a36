// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the windows are built from, with the behaviour the layouts rely on: geometry in
// twips, labels that size themselves to their caption, hotspots that report presses with the
// button code, frames that take no mouse input, and pictures that stay empty when their file is
// missing or unreadable.
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace mouse {
// Button codes of a press: 1 left, 2 right, 4 middle (0 for anything else).
int buttonCode(Qt::MouseButton button);
}  // namespace mouse

// A label: caption, transparent or opaque, optional sizing to its caption, and mouse events
// (press with button code, click, move) with positions in twips inside the label. A label with
// no caption and a transparent background is a hotspot.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr, const QString& caption = QString());

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // Width and height follow the caption, measured on the label's font.
    void setAutoSize(bool on);
    void setTransparent(bool on);
    void setColors(const QColor& text, const QColor& background = QColor());
    void setTextColor(const QColor& color);
    QColor textColor() const;
    // A key pressed the label (Enter or Space on it): the press and the click a left mouse click
    // at its centre gives, so a key and a click take the same way through the program.
    void pressByKey();

signals:
    void mouseDown(int button, QPoint twipsPos);
    void clicked();
    void mouseMoved(QPoint twipsPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitCaption();
    bool autoSize_ = false;
    bool pressed_ = false;
};

// A transparent hotspot over a picture.
class Hotspot : public CaptionLabel {
    Q_OBJECT
public:
    explicit Hotspot(QWidget* parent = nullptr);
};

// A rounded-rectangle shape: border colour and width, optional fill. It takes no mouse input.
class RoundedShape : public QWidget {
    Q_OBJECT
public:
    explicit RoundedShape(QWidget* parent = nullptr);
    void setBorder(const QColor& color, int widthPx);
    void setFill(const QColor& color);  // invalid colour: transparent
    void setRounded(bool rounded) {
        radius_ = rounded ? -1 : 0;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    QColor fill_;
    int radius_ = -1;  // -1: a radius in proportion to the shape
};

// A picture box or a stretched image: shows a JPEG, BMP, GIF or PNG file, drawn at its own size
// from the top-left corner (picture box) or stretched over the control (image). A file that is
// missing, unreadable or cut short leaves it empty. Mouse events as on labels.
//
// The file is decoded when the box is first drawn or asked for its picture, through the shared
// picture cache: only the part the box shows, at the size it shows it, and on a double-density
// screen from the double-size file beside it where that fits (app/PictureCache.h). A box may let
// go of its decoded picture (`releasePicture`) and decodes it again when it is next drawn.
class PictureBox : public CaptionLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool stretch = false);
    // Shows the file at an absolute path ("" clears). Returns whether it holds a picture the box
    // can show, as far as its header tells.
    bool loadFile(const QString& path);
    // Shows the file without looking at it yet: it is read when the box is first drawn or asked
    // about its picture (for the many pictures a page shows only now and then).
    void setFile(const QString& path);
    // Shows a picture the program made itself.
    void setPicture(const QPixmap& pixmap);
    void clearPicture() { setPicture(QPixmap()); }
    // Whether the box shows a picture (decodes the file if it was not yet).
    bool hasPicture() const;
    // The picture as the box shows it: for a file, only the part inside the box.
    const QPixmap& picture() const;
    // The whole picture's size in logical pixels (empty when there is none; decodes the file if
    // it was not yet).
    QSize pictureSize() const;
    // The file shown ("" for none or a picture the program made).
    const QString& file() const { return file_; }
    // Lets go of the decoded picture of a file; it is decoded again when the box is next drawn.
    void releasePicture();
    void setBackground(const QColor& color);
    // A picture larger than the box is shown whole, scaled down to fit from the top-left corner
    // and keeping its proportions (a teacher's photo on a page); one that fits, or overhangs the
    // box by no more than a fiftieth of its width or height, is shown at its own size as in
    // every box.
    void setShrinkToFit(bool on);
    static constexpr int ShrinkTolerance = 50;
    // The size the picture is drawn at in the box, in logical pixels (empty when none).
    QSize shownSize() const;
    // What a screen reader hears for the picture. The box takes it as its accessible name when
    // it is shown and its file is readable (a file that shows nothing is not named), so a
    // picture set with `setFile` is still looked at only when shown.
    void setPictureName(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void decodeIfNeeded() const;
    void applyPictureName();

    QString file_;
    mutable QSize fileSize_;  // logical pixels; found with the first decode
    mutable QPixmap picture_;
    // The box size and pixel ratio the picture of the file was last asked for (an empty size:
    // not yet asked).
    mutable QSize decodedFor_;
    mutable qreal decodedAt_ = 0;
    mutable QSize shrunkTo_;  // the size a picture larger than the box is drawn at; empty: its own
    bool stretch_;
    bool shrink_ = false;
    QColor background_;
    QString pictureName_;
};

// A push button with a caption (or a picture), a background colour and a font. Enter presses it
// when it has the focus, as Space does, in every window (once per key press).
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr, const QString& caption = QString());
    void setBackground(const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

namespace toolkit {
// The program-wide pointers: the hourglass while a long step runs, then the default.
void setHourglass(QWidget* window, bool on);
// The system beep.
void beep();
// How many beeps the program has made so far (the platform's beep leaves no other trace a test
// could read).
int beepCount();
// The system's grey-text colour (disabled text).
QColor greyText();
// A colour written as &H00BBGGRR.
QColor fromBgr(unsigned value);
}  // namespace toolkit
