// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of one topic page, read from the file "Layout.json" in the topic's picture folder:
// where the hotspots ClickFrame(n), the highlight frames Shape2(n), the arrows Arrow(n), the
// sentence frames Shape1(k), the overlay pictures and a special page's own controls lie on the
// page picture, in twips. The
// format is described in docs/layout-format.md.
//
// The reader is a pure function of the file's bytes and the topic (Qt Core only), so the content
// builder can compile it and check the layouts it writes: every entry that is not understood is
// skipped and named in the list of problems. The page itself ignores the problems: a layout with
// faults still gives a page whose buttons work.
#include "content/PageFacts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace layout {

// The version this program writes and reads. A file of another version is read as far as its
// sections are understood, and the version is reported as a problem.
constexpr int FormatVersion = 1;
// The value of the "format" member that names the file's kind.
inline constexpr char FormatName[] = "Parlavista page layout";

// Every position lies inside the page picture Picture1 (twips, left/top from its corner).
using content::PictureHeight;
using content::PictureWidth;
// A layout file larger than this is not read at all.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// A box with a picture shown in it; the name is relative to the Pictures folder, in the
// program's backslash form ("House\Overlay2.gif"); "" for none.
struct PictureBoxGeometry {
    Box box;
    QString picture;
    bool operator==(const PictureBoxGeometry&) const = default;
};

struct PageLayout {
    std::map<int, PictureBoxGeometry> hotspots;      // ClickFrame(item); a picture only on pages of images
    std::map<int, Box> frames;                       // Shape2(item)
    std::map<int, PictureBoxGeometry> arrows;        // Arrow(item)
    std::map<int, Box> sentenceFrames;               // Shape1(sentence)
    std::map<QString, PictureBoxGeometry> overlays;  // "Picture2", "Picture3", "Picture4"
    // The controls of a special page's own machinery, by control name ("PersonLabel(1)",
    // "QuizFrame(12)"); the names a page may have are variants::ownControlNames.
    std::map<QString, PictureBoxGeometry> controls;
    bool operator==(const PageLayout&) const = default;
};

struct ReadResult {
    PageLayout layout;
    QStringList problems;  // empty when the file is exactly as the format says
};

// Reads a layout file's bytes for the topic. Never fails: what cannot be used is skipped and
// reported.
ReadResult read(const QByteArray& json, int topicId);

// Writes a layout in the format `read` takes, entries in ascending order.
QByteArray write(const PageLayout& layout, int topicId);

// The layout file's name relative to the Pictures folder ("House\Layout.json").
QString fileName(int topicId);

}  // namespace layout
