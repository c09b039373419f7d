#include "platform/QtSpeech.h"

#include "platform/SoundServer.h"
#include "platform/VoiceChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <cstdio>
#include <memory>

#ifdef QD_HAVE_SPEECHD
#include <libspeechd.h>
#endif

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

// The speech service's voices with their languages as the service writes
// them. The toolkit reads each language into a locale, and that loses what
// tells voices apart: Mandarin ("cmn") becomes no language at all, and
// Portugal's "pt" becomes Brazil's, as "pt-BR" does. Asked on a connection
// of our own, which lists and then closes.
QList<voicechoice::Offer> serviceVoices()
{
    QList<voicechoice::Offer> offers;
#ifdef QD_HAVE_SPEECHD
    SPDConnection *connection = spd_open("quorveldraw", "voices", nullptr, SPD_MODE_SINGLE);
    if (!connection)
        return offers;
    char **modules = spd_list_modules(connection);
    for (char **module = modules; module && *module; ++module) {
        if (qstrcmp(*module, "dummy") == 0 || spd_set_output_module(connection, *module) != 0)
            continue;
        SPDVoice **voices = spd_list_synthesis_voices(connection);
        for (SPDVoice **voice = voices; voice && *voice; ++voice) {
            // A variant ("+Adam") is the same language in another timbre:
            // the plain voice stands for it.
            if ((*voice)->variant && qstrcmp((*voice)->variant, "none") != 0)
                continue;
            offers.push_back({QString::fromUtf8((*voice)->name), QString::fromUtf8((*voice)->language)});
        }
        free_spd_voices(voices);
    }
    free_spd_modules(modules);
    spd_close(connection);
#endif
    return offers;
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
        bool tried = false, noSound = false, noVoices = false;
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
            // The speech service starts in error when no voice speaks the
            // process's language (a Chinese desktop, whose Mandarin voice it
            // does not recognise as Chinese): it is running all the same,
            // and a voice chosen here speaks.
            const QTextToSpeech::ErrorReason reason = engine->errorReason();
            const bool noVoice = reason == QTextToSpeech::ErrorReason::Configuration;
            if ((engine->state() == QTextToSpeech::Error || reason != QTextToSpeech::ErrorReason::NoError) &&
                !(noVoice && !engine->availableLocales().isEmpty())) {
                qCDebug(lcSpeech) << "engine" << name << "refused:" << engine->errorString();
                noSound = noSound || reason == QTextToSpeech::ErrorReason::Playback;
                noVoices = noVoices || noVoice;
                continue;
            }
            engine_ = engine.release();
            engine_->setParent(this);
            status.kind = SpeechStatus::Kind::Ready;
            status.voiceForLanguage = chooseVoice(language, name == engineOfService() ? serviceVoices()
                                                                                      : QList<voicechoice::Offer>{});
            qCDebug(lcSpeech) << "speaking with" << name << "in" << engine_->locale().name() << "voice"
                              << engine_->voice().name();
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
        status.kind = noSound    ? SpeechStatus::Kind::NoSound
                      : noVoices ? SpeechStatus::Kind::NoVoices
                      : tried    ? SpeechStatus::Kind::NoService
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
    // The voice a speaker of the language would accept (see VoiceChoice.h);
    // the engine's own voice stays where there is none. `named`: the
    // voices by name with the languages the engine itself writes, where
    // known; otherwise the engine's locales stand for its voices.
    bool chooseVoice(const QLocale &wanted, const QList<voicechoice::Offer> &named)
    {
        const QList<QLocale> locales = engine_->availableLocales();
        QList<voicechoice::Offer> offers = named;
        if (offers.isEmpty()) {
            for (const QLocale &l : locales)
                offers.push_back({QString(), l.name()});
        }
        const int chosen = voicechoice::choose(wanted, offers);
        if (chosen < 0)
            return false;
        const voicechoice::Offer &offer = offers.at(chosen);
        const QLocale locale(offer.tag);
        // (The toolkit says whether a locale or voice was taken only by
        // what the engine speaks afterwards.)
        const auto setLocale = [this](const QLocale &l) {
            engine_->setLocale(l);
            return engine_->locale() == l;
        };
        const bool localeSet = setLocale(locale);
        if (offer.name.isEmpty())
            return localeSet;
        // The engine's locale for the voice may hold several voices (or one
        // of another language, where it reads the code as none at all): the
        // voice is taken by its name.
        const auto byName = [this, &offer] {
            for (const QVoice &voice : engine_->availableVoices()) {
                if (voice.name() == offer.name) {
                    engine_->setVoice(voice);
                    return engine_->voice().name() == offer.name;
                }
            }
            return false;
        };
        if (localeSet && byName())
            return true;
        for (const QLocale &l : locales)
            if (l != locale && setLocale(l) && byName())
                return true;
        return false;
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
