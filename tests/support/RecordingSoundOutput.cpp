// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingSoundOutput.h"

#include "app/Clock.h"

void RecordingSoundOutput::play(const QString& name, const QString& path) {
    // Each event carries the installed clock's virtual time. An empty path is recorded as the
    // alert being heard. Recording comes before any passing on.
    events.push_back({Clock::current().now(), name, path.isEmpty()});
    if (passOn) passOn->play(name, path);
}

void RecordingSoundOutput::stop() {
    // A stop is never recorded as an alert.
    events.push_back({Clock::current().now(), QStringLiteral("<stop>"), false});
    if (passOn) passOn->stop();
}

QStringList RecordingSoundOutput::names() const {
    QStringList out;
    for (const Event& e : events) out << e.name;
    return out;
}
