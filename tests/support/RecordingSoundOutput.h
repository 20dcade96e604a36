// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound output that records what the program asked for, with the virtual time.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/SoundOutput.h"

class Clock;

class RecordingSoundOutput final : public SoundOutput {
public:
    struct Event {
        qint64 time;
        QString name;  // the name asked for; "<stop>" for a stop
        bool alert;    // the file was missing: the alert was heard
    };

    void play(const QString& name, const QString& path) override;
    void stop() override;

    std::vector<Event> events;
    // Another output each sound and stop is passed on to after it is recorded (the real output
    // on a recording stream, to hear what a damaged file gives); nullptr: none.
    SoundOutput* passOn = nullptr;
    // The names played (stops included as "<stop>"), in order.
    QStringList names() const;
    void clear() { events.clear(); }
};
