#include "app/QtSoundOutput.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include "app/AlertSound.h"
#include "app/WavCheck.h"

QtSoundOutput::QtSoundOutput(QObject* parent) : QObject(parent) {}

QtSoundOutput::~QtSoundOutput() { stop(); }

void QtSoundOutput::play(const QString&, const QString& path) {
    // The caller goes on at once (it usually arms its caption timers in the same step); the
    // sound starts as soon as the event loop is back. Of several sounds asked for in one step,
    // only the last is heard, as each new sound cuts off the one before.
    pending_ = path;
    hasPending_ = true;
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(this, [this] { startPending(); }, Qt::QueuedConnection);
}

void QtSoundOutput::startPending() {
    posted_ = false;
    if (!hasPending_) return;
    hasPending_ = false;
    const QString path = std::exchange(pending_, QString());
    // A missing, empty or corrupt file is heard as the alert; the media backend would
    // otherwise report some of them as playing, in silence.
    if (path.isEmpty() || !isPlayableWav(path)) {
        playAlert();
        return;
    }
    start(path);
}

void QtSoundOutput::stop() {
    hasPending_ = false;
    pending_.clear();
    stopCurrent();
}

void QtSoundOutput::stopCurrent() {
    if (!current_) return;
    current_->stop();
    current_->deleteLater();
    current_ = nullptr;
}

void QtSoundOutput::start(const QString& path) {
    stopCurrent();
    auto* effect = new QSoundEffect(this);
    current_ = effect;
    const bool isAlert = path == alertFile_ && !alertFile_.isEmpty();
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect, isAlert] {
        // An unreadable file is heard as the alert, unless something else has started since.
        if (effect->status() == QSoundEffect::Error && effect == current_ && !isAlert) playAlert();
    });
    connect(effect, &QSoundEffect::playingChanged, this, [this, effect, path] {
        if (effect->isPlaying() && started_) started_(path);
    });
    effect->setSource(QUrl::fromLocalFile(path));
    // Played as soon as it is loaded; the loading itself happens off the interface thread.
    effect->play();
}

QString QtSoundOutput::alertPath() {
    if (alertFile_.isEmpty() && alertDir_.isValid()) {
        const QString file = alertDir_.filePath(QStringLiteral("alert.wav"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly) && out.write(alertWav()) > 0) alertFile_ = file;
    }
    return alertFile_;
}

void QtSoundOutput::playAlert() {
    const QString path = alertPath();
    if (path.isEmpty()) {
        stopCurrent();
        return;
    }
    start(path);
}
