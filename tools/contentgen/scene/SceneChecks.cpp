// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneChecks.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "picturepack/LayoutWriter.h"

namespace scenechecks {

namespace {

QString itemLabel(int topicId, int item) {
    const std::optional<QString> w = content::word(topicId, item);
    return w && !w->isEmpty() ? QStringLiteral("item %1 (\"%2\")").arg(item).arg(*w)
                              : QStringLiteral("item %1").arg(item);
}

// How much of its object a drawing must fill to be what the object is drawn as, rather than a
// detail beside it (the loaf in a baker's window, a tree by a gate).
constexpr double MainDrawingShare = 0.1;

// An icon by its name alone: the same picture from two icon sets ("fe:violin", "tw:violin") is
// still the same picture.
QString iconKey(const QString& icon) { return QStringLiteral("icon \"%1\"").arg(icon.section(QLatin1Char(':'), -1)); }

// The fraction of a box that a drawing's own box (or "at" fractions) covers.
double shareOf(const QJsonObject& op, const QRectF& box) {
    if (op.contains(QStringLiteral("at"))) {
        const QJsonArray at = op.value(QStringLiteral("at")).toArray();
        return at.at(2).toDouble(1) * at.at(3).toDouble(1);
    }
    if (!op.contains(QStringLiteral("box")) || box.width() * box.height() <= 0) return 1.0;
    const QRectF own = scene::readBox(op.value(QStringLiteral("box")), QString());
    return own.width() * own.height() / (box.width() * box.height());
}

// A drawing made of several plain shapes (rect, ellipse, line, poly), each as fractions of the
// drawing's own bounds, colours left out: the same instrument drawn at another size or in another
// wood gives the same outline.
struct Outline {
    QStringList shapes;
    std::vector<double> numbers;
};

std::optional<Outline> outlineOf(const QJsonArray& ops, const QRectF& box) {
    Outline o;
    std::vector<QPointF> points;  // box corners and line points, in pixels
    for (const QJsonValue& v : ops) {
        const QJsonObject op = v.toObject();
        const QString shape = op.value(QStringLiteral("shape")).toString();
        if (shape == QLatin1String("rect") || shape == QLatin1String("ellipse")) {
            const QRectF r =
                op.contains(QStringLiteral("box")) ? scene::readBox(op.value(QStringLiteral("box")), QString()) : box;
            points.push_back(r.topLeft());
            points.push_back(r.bottomRight());
        } else if (shape == QLatin1String("line") || shape == QLatin1String("poly")) {
            const QJsonArray xy = op.value(QStringLiteral("points")).toArray();
            for (int i = 0; i + 1 < xy.size(); i += 2) points.emplace_back(xy[i].toDouble(), xy[i + 1].toDouble());
        } else {
            return std::nullopt;  // a drawing of its own kind: told apart by its options, not its outline
        }
        o.shapes << shape + QString::number(points.size());
    }
    if (o.shapes.size() < 3) return std::nullopt;
    double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    const QRectF bounds(left, top, right - left, bottom - top);
    if (bounds.width() <= 0 || bounds.height() <= 0) return std::nullopt;
    for (const QPointF& p : points) {
        o.numbers.push_back((p.x() - bounds.left()) / bounds.width());
        o.numbers.push_back((p.y() - bounds.top()) / bounds.height());
    }
    return o;
}

// Two outlines are one drawing when they list the same shapes and no point of one lies more
// than a tenth of the drawing's size from the same point of the other.
bool sameOutline(const std::optional<Outline>& a, const std::optional<Outline>& b) {
    if (!a || !b || a->shapes != b->shapes) return false;
    for (size_t i = 0; i < a->numbers.size(); ++i)
        if (std::abs(a->numbers[i] - b->numbers[i]) > 0.1) return false;
    return true;
}

// The drawings that make an object recognisable: its icon, the icons and figure recipes (without
// their place) that fill a good part of it, or its outline of plain shapes. Two objects sharing
// one of these look alike.
std::set<QString> drawingKeys(const scene::Object& object) {
    std::set<QString> keys;
    const QJsonObject& json = object.json;
    if (json.contains(QStringLiteral("icon"))) keys.insert(iconKey(json.value(QStringLiteral("icon")).toString()));
    const auto addOps = [&keys, &object](const QJsonValue& value) {
        const QJsonArray ops = value.isArray() ? value.toArray() : QJsonArray{value};
        for (const QJsonValue& v : ops) {
            QJsonObject op = v.toObject();
            const QString shape = op.value(QStringLiteral("shape")).toString();
            if (shareOf(op, object.box) < MainDrawingShare) continue;
            if (shape == QLatin1String("icon")) {
                keys.insert(iconKey(op.value(QStringLiteral("icon")).toString()));
            } else if (shape == QLatin1String("person") || shape == QLatin1String("pose") ||
                       shape == QLatin1String("figure") || shape == QLatin1String("beast")) {
                for (const char* place : {"box", "at", "flip"}) op.remove(QLatin1String(place));
                // QJsonObject keeps its keys sorted, so equal recipes print alike.
                keys.insert(QStringLiteral("%1 drawing %2")
                                .arg(shape, QString::fromUtf8(QJsonDocument(op).toJson(QJsonDocument::Compact))));
            }
        }
    };
    if (json.contains(QStringLiteral("draw"))) addOps(json.value(QStringLiteral("draw")));
    if (json.contains(QStringLiteral("over"))) addOps(json.value(QStringLiteral("over")));
    return keys;
}

double area(const QRectF& r) { return r.isValid() ? r.width() * r.height() : 0.0; }

}  // namespace

QRectF sentencesDialogRect() {
    constexpr int Twips = scene::TwipsPerPixel;
    constexpr int DialogWidth = 3375, DialogHeight = 1530, TopBelowPicture = 7800;
    constexpr int WindowCentringWidth = 13995;
    const double left = (WindowCentringWidth - DialogWidth) / 2.0 / Twips;
    return {left, double(TopBelowPicture) / Twips, double(DialogWidth) / Twips, double(DialogHeight) / Twips};
}

Findings reusedDrawings(const scene::Scene& s) {
    Findings f;
    const size_t n = s.objects.size();
    // Objects joined by "sameAs" are one thing drawn twice: one group each.
    std::vector<size_t> group(n);
    std::iota(group.begin(), group.end(), size_t(0));
    const auto root = [&group](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < n; ++i) {
        const scene::Object& o = s.objects[i];
        if (!o.json.contains(QStringLiteral("sameAs"))) continue;
        const int other = o.json.value(QStringLiteral("sameAs")).toInt(-1);
        const auto it = s.objectOfItem.find(other);
        if (it == s.objectOfItem.end()) {
            f.faults
                << QStringLiteral("%1: %2: \"sameAs\" names %3, which has no object").arg(s.file, o.where).arg(other);
            continue;
        }
        group[root(i)] = root(size_t(it->second));
    }
    std::vector<std::set<QString>> keys(n);
    std::vector<std::optional<Outline>> outlines(n);
    for (size_t i = 0; i < n; ++i) {
        keys[i] = drawingKeys(s.objects[i]);
        outlines[i] = outlineOf(s.objects[i].json.value(QStringLiteral("draw")).toArray(), s.objects[i].box);
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (root(i) == root(j)) continue;
            const auto shared =
                std::find_if(keys[i].begin(), keys[i].end(), [&](const QString& k) { return keys[j].count(k) > 0; });
            QString what;
            if (shared != keys[i].end())
                what = *shared;
            else if (sameOutline(outlines[i], outlines[j]))
                what = QStringLiteral("drawing of %1 plain shapes at another size").arg(outlines[i]->shapes.size());
            else
                continue;
            const int a = s.objects[i].items.front(), b = s.objects[j].items.front();
            // Two items of one word (a second suitcase on the platform) are the same thing.
            const std::optional<QString> wordA = content::word(s.topicId, a), wordB = content::word(s.topicId, b);
            if (wordA && wordB && !wordA->isEmpty() && *wordA == *wordB) continue;
            const QString message = QStringLiteral("%1: %2 %3 and %4 %5 are drawn from the same %6")
                                        .arg(s.file, s.objects[i].where, itemLabel(s.topicId, a), s.objects[j].where,
                                             itemLabel(s.topicId, b), what);
            f.faults << message + QStringLiteral(": draw one as its own object, or mark it \"sameAs\" the other");
        }
    }
    return f;
}

Findings coveredSubjects(const scene::Scene& s) {
    Findings f;
    const content::TopicRecord& record = content::topic(s.topicId);
    if (record.sentenceStyle != content::SentenceStyle::Frames) return f;
    const QRectF dialog = sentencesDialogRect();
    const QRectF picture(0, 0, scene::HotspotRight, scene::HotspotBottom);
    const QJsonObject sentences = s.root.value(QStringLiteral("sentences")).toObject();
    for (int k : record.sentenceSequence) {
        // What the sentence speaks of: each object its frame surrounds (the frame of two objects
        // apart also spans the floor between them, which need not be seen), or the frame's box.
        std::vector<std::pair<QString, QRectF>> subjects;
        const QJsonValue v = sentences.value(QString::number(k));
        if (v.isArray()) {
            for (const QJsonValue& item : v.toArray())
                subjects.emplace_back(itemLabel(s.topicId, item.toInt()), s.objectBoxOf(item.toInt()));
        } else {
            subjects.emplace_back(QStringLiteral("its frame"), layoutfile::sentenceFrame(s, k));
        }
        for (const auto& [what, box] : subjects) {
            const QRectF shown = box.intersected(picture);
            const double covered = area(shown.intersected(dialog));
            if (area(shown) <= 0 || covered <= CoveredTolerance * area(shown)) continue;
            f.faults << QStringLiteral(
                            "%1: sentences.%2 (\"%3\"): the Sentences dialog covers %4% of %5 [%6, %7, %8, %9]")
                            .arg(s.file)
                            .arg(k)
                            .arg(content::sentence(s.topicId, k).value_or(QString()).simplified())
                            .arg(int(100 * covered / area(shown)))
                            .arg(what)
                            .arg(shown.left())
                            .arg(shown.top())
                            .arg(shown.width())
                            .arg(shown.height());
        }
    }
    return f;
}

Findings smallHotspots(const scene::Scene& s) {
    Findings f;
    for (const scene::Object& o : s.objects) {
        for (const auto& [item, box] : o.hotspots) {
            // Half a pixel of slack: boxes computed from map projections land between pixels.
            if (box.width() + 0.5 >= MinHotspot && box.height() + 0.5 >= MinHotspot) continue;
            f.faults << QStringLiteral("%1: %2: %3: its hotspot is %4 x %5 pixels, smaller than %6 x %6")
                            .arg(s.file, o.where, itemLabel(s.topicId, item))
                            .arg(box.width(), 0, 'f', 1)
                            .arg(box.height(), 0, 'f', 1)
                            .arg(MinHotspot);
        }
    }
    return f;
}

void run(const scene::Scene& s) {
    QStringList faults;
    for (const Findings& f : {reusedDrawings(s), coveredSubjects(s), smallHotspots(s)}) faults << f.faults;
    if (!faults.isEmpty()) throw SceneError(faults.join(QStringLiteral("\n")));
}

}  // namespace scenechecks
