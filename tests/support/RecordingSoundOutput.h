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
    // The names played (stops included as "<stop>"), in order.
    QStringList names() const;
    void clear() { events.clear(); }
};
