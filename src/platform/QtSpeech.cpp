#include "platform/QtSpeech.h"

#include "platform/SoundServer.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <cstdio>
#include <memory>

namespace {
Q_LOGGING_CATEGORY(lcSpeech, "quorveldraw.speech", QtWarningMsg)

// On a machine without sound the engines and the sound libraries under them
// complain (a sound server that does not answer, a format no device
// plays). Speech is an extra the program does without, and the menu says
// why: what the speech thread prints goes to a logging category of our own,
// shown only when asked for (QT_LOGGING_RULES="quorveldraw.speech.debug=true").
thread_local bool tSpeechThread = false;
QtMessageHandler gPrevious = nullptr;

void speechThreadQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (tSpeechThread && type != QtFatalMsg) {
        if (!lcSpeech().isDebugEnabled())
            return;
        type = QtDebugMsg;
    }
    if (gPrevious)
        gPrevious(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QString engineOfService()
{
    return QStringLiteral("speechd");
}
} // namespace

// Owns the engine; every call runs on the speech thread.
class QtSpeech::Worker final : public QObject
{
public:
    // Tries the engines in order; keeps the first that starts with sound to
    // play on.
    SpeechStatus find(const QLocale &language)
    {
        SpeechStatus status;
        bool tried = false, noSound = false;
        const QStringList installed = QTextToSpeech::availableEngines();
        for (const QString &name : enginesToTry()) {
            if (!installed.contains(name))
                continue;
            tried = true;
            // The service plays through the sound server and reports nothing
            // when there is none; starting it costs seconds, so it is not
            // started where it could not be heard.
            if (name == engineOfService() && !soundCanPlay()) {
                noSound = true;
                continue;
            }
            auto engine = std::make_unique<QTextToSpeech>(name);
            if (engine->state() == QTextToSpeech::Error || engine->errorReason() != QTextToSpeech::ErrorReason::NoError) {
                qCDebug(lcSpeech) << "engine" << name << "refused:" << engine->errorString();
                noSound = noSound || engine->errorReason() == QTextToSpeech::ErrorReason::Playback;
                continue;
            }
            engine_ = engine.release();
            engine_->setParent(this);
            status.kind = SpeechStatus::Kind::Ready;
            status.voiceForLanguage = chooseVoice(language);
            qCDebug(lcSpeech) << "speaking with" << name << "in" << engine_->locale().name();
            // A sound device that goes away later ends speech for this run.
            connect(engine_, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason reason) {
                if (reason != QTextToSpeech::ErrorReason::Playback || lost_)
                    return;
                lost_ = true;
                if (tell_)
                    tell_(SpeechStatus{SpeechStatus::Kind::NoSound, false});
            });
            return status;
        }
        status.kind = noSound ? SpeechStatus::Kind::NoSound
                      : tried ? SpeechStatus::Kind::NoService
                              : SpeechStatus::Kind::NoEngine;
        return status;
    }

    void say(const QString &text)
    {
        if (!engine_ || lost_)
            return;
        if (engine_->state() == QTextToSpeech::Speaking)
            engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
        engine_->say(text);
    }

    void stop()
    {
        if (engine_ && engine_->state() == QTextToSpeech::Speaking)
            engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    // Where what was found, and a later loss of sound, is told.
    std::function<void(const SpeechStatus &)> tell_;

private:
    // A voice of the language, of its region where there is one; the
    // engine's own voice stays where there is none.
    bool chooseVoice(const QLocale &wanted)
    {
        const QLocale::Language language =
            wanted.language() == QLocale::C ? QLocale::English : wanted.language();
        const QList<QLocale> locales = engine_->availableLocales();
        const QLocale *best = nullptr;
        for (const QLocale &l : locales) {
            if (l.language() != language)
                continue;
            if (!best || (l.territory() == wanted.territory() && best->territory() != wanted.territory()))
                best = &l;
        }
        if (!best)
            return false;
        engine_->setLocale(*best);
        return true;
    }

    QTextToSpeech *engine_ = nullptr;
    bool lost_ = false;
};

QtSpeech::QtSpeech()
{
    static const bool quiet = [] {
        gPrevious = qInstallMessageHandler(speechThreadQuiet);
        return true;
    }();
    Q_UNUSED(quiet);
    home_ = new QObject;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new Worker;
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::started, worker_, [] { tSpeechThread = true; }, Qt::DirectConnection);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
}

QtSpeech::~QtSpeech()
{
    delete home_;
    if (!thread_->isRunning()) {
        delete worker_;
        delete thread_;
        return;
    }
    thread_->quit();
    // A speech service still starting holds the thread for seconds; the
    // program does not wait for it on its way out. The thread is left to
    // end with the process.
    if (thread_->wait(2000))
        delete thread_;
}

void QtSpeech::prepare(const QLocale &language, std::function<void(const SpeechStatus &)> told)
{
    if (thread_->isRunning())
        return;
    thread_->start(QThread::LowPriority);
    // Answers cross back to the caller's thread, and are dropped once the
    // caller is gone.
    QPointer<QObject> home = home_;
    auto tell = [home, told = std::move(told)](const SpeechStatus &status) {
        if (home)
            QMetaObject::invokeMethod(home, [told, status] { told(status); }, Qt::QueuedConnection);
    };
    Worker *worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, language, tell] {
        worker->tell_ = tell;
        tell(worker->find(language));
    });
}

void QtSpeech::say(const QString &text)
{
    Worker *worker = worker_;
    if (thread_->isRunning())
        QMetaObject::invokeMethod(worker_, [worker, text] { worker->say(text); });
}

void QtSpeech::stop()
{
    Worker *worker = worker_;
    if (thread_->isRunning())
        QMetaObject::invokeMethod(worker_, [worker] { worker->stop(); });
}

QStringList QtSpeech::enginesToTry()
{
    const QByteArray chosen = qgetenv(kEngineVariable);
    if (!chosen.isEmpty())
        return {QString::fromLocal8Bit(chosen)};
    return {engineOfService(), QStringLiteral("flite")};
}

bool QtSpeech::soundCanPlay()
{
    return soundserver::canPlay();
}
