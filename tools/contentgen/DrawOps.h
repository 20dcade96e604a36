#pragma once
// Reading a drawing's options from its scene-file object: colours, numbers, words and flags,
// each with the value to use when the scene does not give one.
#include <QColor>
#include <QJsonObject>
#include <QString>

namespace drawop {

using Op = const QJsonObject&;

inline QColor colour(Op op, const char* key, const QColor& fallback) {
    const QString s = op.value(QLatin1String(key)).toString();
    return s.isEmpty() ? fallback : QColor(s);
}
inline double num(Op op, const char* key, double fallback) { return op.value(QLatin1String(key)).toDouble(fallback); }
inline QString str(Op op, const char* key, const QString& fallback = {}) {
    return op.value(QLatin1String(key)).toString(fallback);
}
inline bool flag(Op op, const char* key) { return op.value(QLatin1String(key)).toBool(false); }

}  // namespace drawop
