// A text-to-speech engine for the tests: it says nothing aloud, and writes
// its start ("ready"), every utterance ("say <text> [<locale>]") and every
// interruption ("stop") as a line
// to the file named by QUORVEL_SPEECH_RECORD, so that a test reads what the
// program said. Its voices speak the languages QUORVEL_SPEECH_LOCALES lists
// (comma-separated; English and German when unset), each "locale" or
// "locale=voice name"; a named voice is written after the locale it speaks
// in ("say <text> [<locale>] <name>"). With QUORVEL_SPEECH_NO_DEFAULT set
// it starts as the speech service does where no voice speaks the process's
// language: in error, for want of a voice, until one is chosen. An
// utterance "lasts" half a second, so that a new one can cut it short.
#include <QFile>
#include <QLocale>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QTimer>
#include <QVoice>

namespace {
class RecordingEngine final : public QTextToSpeechEngine
{
public:
    explicit RecordingEngine(QObject *parent)
        : QTextToSpeechEngine(parent)
    {
        const QString listed = qEnvironmentVariable("QUORVEL_SPEECH_LOCALES", QStringLiteral("en_US,de_DE"));
        for (const QString &entry : listed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QLocale locale(entry.section(QLatin1Char('='), 0, 0).trimmed());
            if (!locales_.contains(locale))
                locales_ << locale;
            voices_.push_back({entry.section(QLatin1Char('='), 1).trimmed(), locale});
        }
        locale_ = locales_.value(0, QLocale(QLocale::English));
        voice_ = voices_.value(0);
        if (qEnvironmentVariableIsSet("QUORVEL_SPEECH_NO_DEFAULT")) {
            state_ = QTextToSpeech::Error;
            reason_ = QTextToSpeech::ErrorReason::Configuration;
        }
        done_.setSingleShot(true);
        done_.setInterval(500);
        connect(&done_, &QTimer::timeout, this, [this] { setState(QTextToSpeech::Ready); });
        record(QStringLiteral("ready"));
    }

    QList<QLocale> availableLocales() const override { return locales_; }
    QList<QVoice> availableVoices() const override
    {
        QList<QVoice> voices;
        for (const Named &v : voices_)
            if (v.locale == locale_)
                voices << make(v);
        return voices;
    }

    void say(const QString &text) override
    {
        record(QStringLiteral("say %1 [%2]").arg(text, locale_.name()) +
               (voice_.name.isEmpty() ? QString() : u' ' + voice_.name));
        setState(QTextToSpeech::Speaking);
        done_.start();
    }
    void stop(QTextToSpeech::BoundaryHint) override
    {
        if (state_ != QTextToSpeech::Speaking)
            return;
        record(QStringLiteral("stop"));
        done_.stop();
        setState(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale &locale) override
    {
        for (const Named &v : voices_) {
            if (v.locale == locale) {
                locale_ = locale;
                voice_ = v;
                reason_ = QTextToSpeech::ErrorReason::NoError;
                setState(QTextToSpeech::Ready);
                return true;
            }
        }
        return false;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return make(voice_); }
    bool setVoice(const QVoice &voice) override
    {
        for (const Named &v : voices_) {
            if (v.locale == voice.locale() && (v.name.isEmpty() ? QStringLiteral("recorder") : v.name) == voice.name()) {
                locale_ = v.locale;
                voice_ = v;
                return true;
            }
        }
        return false;
    }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return reason_; }
    QString errorString() const override { return {}; }

private:
    struct Named
    {
        QString name;
        QLocale locale;
    };
    static QVoice make(const Named &v)
    {
        return createVoice(v.name.isEmpty() ? QStringLiteral("recorder") : v.name, v.locale, QVoice::Unknown,
                           QVoice::Other, {});
    }
    void setState(QTextToSpeech::State state)
    {
        if (state == state_)
            return;
        state_ = state;
        emit stateChanged(state);
    }
    static void record(const QString &line)
    {
        QFile file(qEnvironmentVariable("QUORVEL_SPEECH_RECORD"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::Text))
            return;
        file.write(line.toUtf8() + '\n');
    }

    QList<QLocale> locales_;
    QList<Named> voices_;
    QLocale locale_;
    Named voice_;
    QTextToSpeech::ErrorReason reason_ = QTextToSpeech::ErrorReason::NoError;
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
    QTimer done_;
};
} // namespace

class RecordingEnginePlugin final : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recording.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                  QString *) const override
    {
        return new RecordingEngine(parent);
    }
};

#include "RecordingEngine.moc"
