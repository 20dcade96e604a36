// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a page's layout file. Every fault skips the smallest part that carries it
// (a member, an entry, a section) and is named in the problems, so the page can use the rest.
#include "topic/PageLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "content/Catalogue.h"
#include "content/PageVariants.h"

namespace layout {

namespace {

// These are the file's member names. read and write share them, so renaming one changes the format
// in both directions.
const QString Format = QStringLiteral("format");
const QString Version = QStringLiteral("version");
const QString Topic = QStringLiteral("topic");
const QString Hotspots = QStringLiteral("hotspots");
const QString Frames = QStringLiteral("frames");
const QString Arrows = QStringLiteral("arrows");
const QString SentenceFrames = QStringLiteral("sentenceFrames");
const QString Overlays = QStringLiteral("overlays");
const QString Controls = QStringLiteral("controls");
const QString Item = QStringLiteral("item");
const QString Sentence = QStringLiteral("sentence");
const QString Name = QStringLiteral("name");
const QString Left = QStringLiteral("left");
const QString Top = QStringLiteral("top");
const QString Width = QStringLiteral("width");
const QString Height = QStringLiteral("height");
const QString Picture = QStringLiteral("picture");

// What identifies an entry of a section, and which members it may have besides the box.
enum class Key { ByItem, BySentence, ByName };

// Where an entry stands ("hotspots[3]"), spelt out only for a problem to report: a page's
// layout is read each time the page is built, and almost every entry is sound.
struct Where {
    // This holds a reference to the section's name, so a Where must not outlive the Section it was
    // made from. readSection makes one for each entry.
    const QString& section;
    int index;
    // The text is formatted only when a problem is reported. For example, section "hotspots",
    // index 3 and ": not an object; skipped" give "hotspots[3]: not an object; skipped".
    QString operator+(const QString& text) const { return QStringLiteral("%1[%2]").arg(section).arg(index) + text; }
};

// This describes one list in the file: its member name, the member that keys its entries, and
// whether the entries may name a picture.
struct Section {
    QString name;
    Key key;
    bool picture;  // entries may name a picture
};

// The Reader fills one PageLayout from the top object and appends every problem to the caller's
// list. It holds that list by reference, so the list must outlive the Reader.
class Reader {
public:
    Reader(int topicId, QStringList& problems) : topicId_(topicId), problems_(problems) {}

    void readTop(const QJsonObject& root, PageLayout& out) {
        readHeader(root);
        // Hotspots and arrows are keyed by item and may have a picture, and frames are keyed by
        // item without one. Sentence frames are keyed by sentence number. Overlays and controls
        // are keyed by name and may have a picture.
        const Section sections[] = {
            {Hotspots, Key::ByItem, true}, {Frames, Key::ByItem, false},
            {Arrows, Key::ByItem, true},   {SentenceFrames, Key::BySentence, false},
            {Overlays, Key::ByName, true}, {Controls, Key::ByName, true},
        };
        // Members are handled in the object's iteration order. The three header members have
        // already been checked by readHeader, so they are passed over here.
        for (auto it = root.begin(); it != root.end(); ++it) {
            const QString& member = it.key();
            if (member == Format || member == Version || member == Topic) continue;
            const Section* section = std::find_if(std::begin(sections), std::end(sections),
                                                  [&](const Section& s) { return s.name == member; });
            if (section == std::end(sections)) {
                problem(QStringLiteral("unknown member \"%1\" skipped").arg(member));
                continue;
            }
            // A section that is not a list is skipped as a whole, but the other sections are still
            // read.
            if (!it.value().isArray()) {
                problem(QStringLiteral("\"%1\" is not a list; skipped").arg(member));
                continue;
            }
            readSection(*section, it.value().toArray(), out);
        }
    }

private:
    void problem(const QString& text) { problems_.append(text); }

    void readHeader(const QJsonObject& root) {
        // A wrong format name or version is only reported and reading goes on, so a file of
        // another version still yields its known sections.
        if (root.value(Format).toString() != QLatin1String(FormatName))
            problem(QStringLiteral("\"format\" is not \"%1\"").arg(QLatin1String(FormatName)));
        const std::optional<int> version = wholeNumber(root.value(Version));
        if (!version) {
            problem(QStringLiteral("\"version\" is missing or not a whole number"));
        } else if (*version != FormatVersion) {
            problem(QStringLiteral("version %1 is not %2; only the known sections are read")
                        .arg(*version)
                        .arg(FormatVersion));
        }
        // A file without a topic member is accepted. Only a topic that is present and differs from
        // the topic's form name is reported.
        if (root.contains(Topic)) {
            const QString expected = content::topic(topicId_).formName;
            if (root.value(Topic).toString() != expected)
                problem(QStringLiteral("\"topic\" is not \"%1\"").arg(expected));
        }
    }

    static std::optional<int> wholeNumber(const QJsonValue& value) {
        if (!value.isDouble()) return std::nullopt;
        const double d = value.toDouble();
        // Only finite whole values no larger than 1e9 in size are accepted, so the int conversion
        // cannot overflow. For example, 12.0 gives 12, while 12.5, 2e9 and the string "12" give
        // nullopt.
        if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e9) return std::nullopt;
        return int(d);
    }

    void readSection(const Section& section, const QJsonArray& entries, PageLayout& out) {
        // Each entry is read on its own, so a bad entry skips only itself.
        for (int i = 0; i < entries.size(); ++i) {
            const Where where{section.name, i};
            if (!entries[i].isObject()) {
                problem(where + QStringLiteral(": not an object; skipped"));
                continue;
            }
            readEntry(section, entries[i].toObject(), where, out);
        }
    }

    void readEntry(const Section& section, const QJsonObject& entry, const Where& where, PageLayout& out) {
        // Unknown members are reported but do not drop the entry. Which members are known depends
        // on the section: for example, "picture" in a frames entry or "item" in an overlays entry
        // is reported.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const QString& m = it.key();
            const bool known = m == Left || m == Top || m == Width || m == Height ||
                               (section.picture && m == Picture) || (section.key == Key::ByItem && m == Item) ||
                               (section.key == Key::BySentence && m == Sentence) ||
                               (section.key == Key::ByName && m == Name);
            if (!known) problem(where + QStringLiteral(": unknown member \"%1\" ignored").arg(m));
        }
        // An entry without a complete box inside the page picture is skipped as a whole.
        const std::optional<Box> box = readBox(entry, where);
        if (!box) return;

        PictureBoxGeometry geometry{*box, QString()};
        // A bad picture name only leaves the entry without a picture; the box is still kept.
        if (section.picture && entry.contains(Picture)) geometry.picture = readPicture(entry.value(Picture), where);

        const content::TopicRecord& record = content::topic(topicId_);
        // Controls and overlays are both keyed by name but checked against different lists: the
        // page's own controls, and the overlay pictures of the page's variant.
        if (section.key == Key::ByName && section.name == Controls) {
            const QString name = entry.value(Name).toString();
            if (!variants::isOwnControl(topicId_, name)) {
                problem(where + QStringLiteral(": \"%1\" is not a control of this page; skipped").arg(name));
                return;
            }
            insertOnce(out.controls, name, geometry, where);
            return;
        }
        if (section.key == Key::ByName) {
            const QString name = entry.value(Name).toString();
            if (!variants::hasOverlay(variants::pageVariant(topicId_), name)) {
                problem(where + QStringLiteral(": \"%1\" is not an overlay picture of this page; skipped").arg(name));
                return;
            }
            insertOnce(out.overlays, name, geometry, where);
            return;
        }

        const QString keyName = section.key == Key::ByItem ? Item : Sentence;
        // Item and sentence numbers follow the same whole-number rule as the box values.
        const std::optional<int> number = wholeNumber(entry.value(keyName));
        if (!number) {
            problem(where + QStringLiteral(": \"%1\" is missing or not a whole number; skipped").arg(keyName));
            return;
        }
        if (section.key == Key::BySentence) {
            const std::vector<int>& sequence = record.sentenceSequence;
            // A sentence frame is accepted only on a page whose sentences are shown in frames, and
            // only for a number in that page's sentence sequence.
            if (record.sentenceStyle != content::SentenceStyle::Frames ||
                std::find(sequence.begin(), sequence.end(), *number) == sequence.end()) {
                problem(where + QStringLiteral(": this page has no sentence frame %1; skipped").arg(*number));
                return;
            }
            insertOnce(out.sentenceFrames, *number, geometry.box, where);
            return;
        }
        // Hotspots, frames and arrows all need an item for which the topic has a hotspot.
        if (!content::hasHotspot(topicId_, *number)) {
            problem(where + QStringLiteral(": this page has no item %1; skipped").arg(*number));
            return;
        }
        // Frames keep only the box, while hotspots and arrows also keep the picture. The last
        // branch can only be arrows, the third section keyed by item.
        if (section.name == Hotspots) {
            insertOnce(out.hotspots, *number, geometry, where);
        } else if (section.name == Frames) {
            insertOnce(out.frames, *number, geometry.box, where);
        } else {
            insertOnce(out.arrows, *number, geometry, where);
        }
    }

    std::optional<Box> readBox(const QJsonObject& entry, const Where& where) {
        Box box;
        struct Field {
            const QString& name;
            int& value;
        };
        // Each field pairs a member name with the Box value it fills, so one loop reads all four
        // in order. The first missing or bad value ends the entry.
        const Field fields[] = {{Left, box.left}, {Top, box.top}, {Width, box.width}, {Height, box.height}};
        for (const Field& f : fields) {
            const std::optional<int> v = wholeNumber(entry.value(f.name));
            if (!v) {
                problem(where + QStringLiteral(": \"%1\" is missing or not a whole number; skipped").arg(f.name));
                return std::nullopt;
            }
            f.value = *v;
        }
        // A box may touch the right and bottom edges but not cross them. With left 10, a width of
        // PictureWidth - 10 fits and one more is refused; a width or height of 0 is refused as
        // well.
        const bool inside = box.left >= 0 && box.top >= 0 && box.width >= 1 && box.height >= 1 &&
                            box.left + box.width <= PictureWidth && box.top + box.height <= PictureHeight;
        if (!inside) {
            problem(where + QStringLiteral(": box %1,%2 %3 x %4 is not inside the %5 x %6 page picture; skipped")
                                .arg(box.left)
                                .arg(box.top)
                                .arg(box.width)
                                .arg(box.height)
                                .arg(PictureWidth)
                                .arg(PictureHeight));
            return std::nullopt;
        }
        return box;
    }

    // A picture name relative to the Pictures folder: no drive, no leading separator, no "..".
    QString readPicture(const QJsonValue& value, const Where& where) {
        // toString gives an empty text for a value that is not a string. Both cases are refused
        // below.
        const QString name = value.toString();
        static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
        // Both separators become backslashes before the split, so "a/../b" and "a\..\b" both
        // produce a ".." part.
        const QStringList parts = QString(name).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'));
        // A drive letter is matched only at the start of the name. A name that contains a NUL
        // character anywhere is also refused.
        const bool bad = !value.isString() || name.isEmpty() || name.startsWith(QLatin1Char('\\')) ||
                         name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch() ||
                         parts.contains(QStringLiteral("..")) || name.contains(QChar(0));
        if (bad) {
            problem(where + QStringLiteral(": \"picture\" is not a name inside the Pictures folder; no picture"));
            return QString();
        }
        return name;
    }

    template <typename Map, typename Value>
    void insertOnce(Map& map, const typename Map::key_type& key, const Value& value, const Where& where) {
        // emplace leaves an existing key untouched, so the first entry for a key is the one kept
        // and later duplicates are only reported.
        if (!map.emplace(key, value).second) problem(where + QStringLiteral(": listed twice; the first is kept"));
    }

    int topicId_;
    QStringList& problems_;
};

// Only the four box members are written here; the caller adds the key member.
QJsonObject boxObject(const Box& box) {
    QJsonObject o;
    o.insert(Left, box.left);
    o.insert(Top, box.top);
    o.insert(Width, box.width);
    o.insert(Height, box.height);
    return o;
}

QJsonObject pictureBoxObject(const PictureBoxGeometry& g) {
    QJsonObject o = boxObject(g.box);
    // An empty name means no picture, so the member is left out, and reading the file back gives
    // an empty name again.
    if (!g.picture.isEmpty()) o.insert(Picture, g.picture);
    return o;
}

}  // namespace

ReadResult read(const QByteArray& json, int topicId) {
    ReadResult result;
    // An unknown topic is reported without parsing, because the reader checks every entry against
    // the topic's record.
    if (topicId < 0 || topicId >= content::TopicCount) {
        result.problems.append(QStringLiteral("no such topic %1").arg(topicId));
        return result;
    }
    // Size is checked before parsing, so an oversized file is never parsed.
    if (json.size() > MaxFileBytes) {
        result.problems.append(QStringLiteral("the file is larger than %1 bytes; not read").arg(MaxFileBytes));
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        result.problems.append(QStringLiteral("not JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
        return result;
    }
    if (!document.isObject()) {
        result.problems.append(QStringLiteral("the file is not a JSON object"));
        return result;
    }
    // The failures above end the read with an empty layout. From here on, each fault skips only
    // the part that carries it.
    Reader(topicId, result.problems).readTop(document.object(), result.layout);
    return result;
}

QByteArray write(const PageLayout& layout, int topicId) {
    QJsonObject root;
    root.insert(Format, QLatin1String(FormatName));
    root.insert(Version, FormatVersion);
    // The topic member is written only for a valid topic id; read accepts a file that has none.
    if (topicId >= 0 && topicId < content::TopicCount) root.insert(Topic, content::topic(topicId).formName);

    // Each entry of a map becomes its geometry's object plus the key member, which holds the item
    // number, sentence number or name.
    auto itemList = [](const auto& map, const QString& keyName, auto toObject) {
        QJsonArray list;
        for (const auto& [key, value] : map) {
            QJsonObject o = toObject(value);
            o.insert(keyName, key);
            list.append(o);
        }
        return list;
    };
    root.insert(Hotspots, itemList(layout.hotspots, Item, pictureBoxObject));
    root.insert(Frames, itemList(layout.frames, Item, boxObject));
    root.insert(Arrows, itemList(layout.arrows, Item, pictureBoxObject));
    root.insert(SentenceFrames, itemList(layout.sentenceFrames, Sentence, boxObject));
    root.insert(Overlays, itemList(layout.overlays, Name, pictureBoxObject));
    // Controls are left out when there are none, while the other five sections are always written,
    // even when empty.
    if (!layout.controls.empty()) root.insert(Controls, itemList(layout.controls, Name, pictureBoxObject));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The file name is the topic's content folder with "Layout.json" appended after a backslash.
QString fileName(int topicId) { return content::topic(topicId).contentFolder + QStringLiteral("\\Layout.json"); }

}  // namespace layout
