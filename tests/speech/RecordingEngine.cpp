// A text-to-speech engine for the tests: it says nothing aloud, and writes
// its start ("ready"), every utterance ("say <text> [<locale>]") and every
// interruption ("stop") as a line
// to the file named by QUORVEL_SPEECH_RECORD, so that a test reads what the
// program said. Its voices speak the languages QUORVEL_SPEECH_LOCALES lists
// (comma-separated; English and German when unset). An utterance "lasts"
// half a second, so that a new one can cut it short.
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
        for (const QString &name : listed.split(QLatin1Char(','), Qt::SkipEmptyParts))
            locales_ << QLocale(name.trimmed());
        locale_ = locales_.value(0, QLocale(QLocale::English));
        done_.setSingleShot(true);
        done_.setInterval(500);
        connect(&done_, &QTimer::timeout, this, [this] { setState(QTextToSpeech::Ready); });
        record(QStringLiteral("ready"));
    }

    QList<QLocale> availableLocales() const override { return locales_; }
    QList<QVoice> availableVoices() const override { return {voice()}; }

    void say(const QString &text) override
    {
        record(QStringLiteral("say %1 [%2]").arg(text, locale_.name()));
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
        if (!locales_.contains(locale))
            return false;
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override
    {
        return createVoice(QStringLiteral("recorder"), locale_, QVoice::Unknown, QVoice::Other, {});
    }
    bool setVoice(const QVoice &) override { return true; }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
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
    QLocale locale_;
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
