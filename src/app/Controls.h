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
}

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
    void setCornerRadius(int px) { radius_ = px; update(); }
    void setRounded(bool rounded) { radius_ = rounded ? -1 : 0; update(); }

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
// missing or unreadable leaves it empty. Mouse events as on labels.
class PictureBox : public CaptionLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool stretch = false);
    // Loads the file at an absolute path ("" clears); returns whether a picture was loaded.
    bool loadFile(const QString& path);
    void setPicture(const QPixmap& pixmap);
    void clearPicture() { setPicture(QPixmap()); }
    bool hasPicture() const { return !picture_.isNull(); }
    const QPixmap& picture() const { return picture_; }
    void setStretch(bool stretch) { stretch_ = stretch; update(); }
    void setBackground(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_;
    QColor background_;
};

// A push button with a caption (or a picture), a background colour and a font.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr, const QString& caption = QString());
    void setBackground(const QColor& color);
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
