#include "platform/QtSounds.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcSounds, "quorveldraw.sounds", QtWarningMsg)

// A sound server that goes away, a device that refuses a stream: the sound
// library says so on its threads. Sounds are an extra the program does
// without, and the menu says why: what the sound thread and the library
// print goes to a logging category of our own, shown only when asked for
// (QT_LOGGING_RULES="quorveldraw.sounds.debug=true").
thread_local bool tSoundThread = false;
QtMessageHandler gPrevious = nullptr;

void soundsQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool library = context.category && qstrncmp(context.category, "qt.multimedia", 13) == 0;
    if ((tSoundThread || library) && type != QtFatalMsg) {
        if (!lcSounds().isDebugEnabled())
            return;
        type = QtDebugMsg;
    }
    if (gPrevious)
        gPrevious(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

// Owns the sound stream and plays into it; every call runs on the sound
// thread.
//
// One stream, opened while something plays and for a moment after, fed a
// few milliseconds ahead by a timer: a press's sound starts within that
// moment, ducking and a soft tick are a gain on the samples, and the end of
// a sound is played out before the stream closes. (The toolkit's one-shot
// sound effects open a stream per play and close it as soon as the last
// bytes are handed over, which loses a short sound's end, or all of it, on
// a busy machine.)
class QtSounds::Worker final : public QObject
{
public:
    explicit Worker(QUrl folder)
        : folder_(std::move(folder))
        , feeder_(new QTimer(this))
    {
        clock_.start();
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(kFeedMs);
        connect(feeder_, &QTimer::timeout, this, [this] { feed(); });
    }

    SoundStatus find()
    {
        for (std::size_t i = 1; i < kSoundCount; ++i)
            samples_[i] = read(kSoundNames[i]);
        devices_ = new QMediaDevices(this);
        // The desktop's default output, as it changes: a headset plugged in,
        // a device gone.
        connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] { follow(); });
        if (!open(QMediaDevices::defaultAudioOutput())) {
            lost_ = true;
            return SoundStatus{SoundStatus::Kind::NoSound};
        }
        return SoundStatus{SoundStatus::Kind::Ready};
    }

    void play(Sound sound, Loudness loudness)
    {
        const std::vector<qint16> &samples = samples_[std::size_t(sound)];
        if (lost_ || !sink_ || samples.empty())
            return;
        // One sound at a time: a press's cuts the last short, a tick's
        // waits for quiet.
        if (voice_ && loudness == Loudness::Soft)
            return;
        voice_ = &samples;
        position_ = 0;
        gain_ = loudness == Loudness::Soft ? kSoft : 1.0f;
        if (!stream_) {
            stream_ = sink_->start();
            if (!stream_) {
                voice_ = nullptr;
                return;
            }
            feeder_->start();
        }
        quietMs_ = 0;
        feed();
    }

    void duck(int ms)
    {
        duckUntil_ = clock_.elapsed() + ms; // 0: speech stopped, the sounds come back
    }

    // Where a later loss or return of sound is told.
    std::function<void(const SoundStatus &)> tell_;

private:
    static constexpr int kRate = 22050;
    static constexpr int kFeedMs = 10;
    // How far ahead the stream is fed, and how long it stays open after
    // the last sound.
    static constexpr int kAheadMs = 80;
    static constexpr int kLingerMs = 1000;

    bool ducked() const { return clock_.elapsed() < duckUntil_; }

    // The generator's sounds: mono 16-bit PCM at kRate. Anything else is
    // left silent.
    std::vector<qint16> read(std::string_view name) const
    {
        const QUrl url = folder_.resolved(QUrl(QString::fromLatin1(name.data(), qsizetype(name.size())) +
                                               QStringLiteral(".wav")));
        QFile file(url.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + url.path() : url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(kMostSoundBytes)) {
            qCDebug(lcSounds) << "cannot read" << url;
            return {};
        }
        const QByteArray bytes = file.readAll();
        const auto u16 = [&bytes](qsizetype at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
        const auto u32 = [&u16](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
            return {};
        bool format = false;
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const QByteArray id = bytes.mid(at, 4);
            const qsizetype size = qsizetype(u32(at + 4));
            const qsizetype body = at + 8;
            if (size < 0 || body + size > bytes.size())
                break;
            if (id == "fmt " && size >= 16)
                format = u16(body) == 1 && u16(body + 2) == 1 && u32(body + 4) == kRate && u16(body + 14) == 16;
            if (id == "data" && format) {
                std::vector<qint16> samples(std::size_t(size / 2));
                for (std::size_t i = 0; i < samples.size(); ++i)
                    samples[i] = qint16(u16(body + qsizetype(i) * 2));
                return samples;
            }
            at = body + size + (size & 1);
        }
        qCDebug(lcSounds) << "not a sound of ours:" << url;
        return {};
    }

    // A stream to `output`; false where there is none to be had.
    bool open(const QAudioDevice &output)
    {
        close();
        if (output.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!output.isFormatSupported(format))
            return false;
        device_ = output;
        sink_ = new QAudioSink(output, format, this);
        sink_->setBufferSize(format.bytesForDuration(qint64(kAheadMs) * 1000));
        return true;
    }

    void close()
    {
        feeder_->stop();
        if (sink_) {
            sink_->stop();
            delete sink_;
        }
        sink_ = nullptr;
        stream_ = nullptr;
        voice_ = nullptr;
        device_ = {};
    }

    // Tops the stream up: the sound where one plays, at its gain, else
    // silence; a stream quiet for a while is closed.
    void feed()
    {
        if (!stream_ || !sink_)
            return;
        const qsizetype frames = sink_->bytesFree() / 2;
        if (frames <= 0)
            return;
        std::vector<qint16> chunk(std::size_t(frames), 0);
        if (voice_) {
            const float gain = gain_ * (ducked() ? kDucked : 1.0f);
            const std::size_t n = std::min(chunk.size(), voice_->size() - position_);
            for (std::size_t i = 0; i < n; ++i)
                chunk[i] = qint16(float((*voice_)[position_ + i]) * gain);
            position_ += n;
            if (position_ >= voice_->size())
                voice_ = nullptr;
        } else {
            quietMs_ += int(frames * 1000 / kRate);
        }
        stream_->write(reinterpret_cast<const char *>(chunk.data()), qint64(chunk.size() * 2));
        if (!voice_ && quietMs_ > kLingerMs) {
            // Played out: the server holds no stream of ours while nothing
            // sounds.
            feeder_->stop();
            sink_->stop();
            stream_ = nullptr;
        }
    }

    void follow()
    {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (!output.isNull() && output == device_ && !lost_)
            return;
        const bool had = !lost_;
        lost_ = !open(output);
        if (tell_ && had != !lost_)
            tell_(SoundStatus{lost_ ? SoundStatus::Kind::NoSound : SoundStatus::Kind::Ready});
    }

    QUrl folder_;
    QTimer *feeder_;
    QMediaDevices *devices_ = nullptr;
    QAudioDevice device_;
    QAudioSink *sink_ = nullptr;
    QIODevice *stream_ = nullptr; // while open
    std::array<std::vector<qint16>, kSoundCount> samples_;
    // The sound playing, how far it has played, and how loud.
    const std::vector<qint16> *voice_ = nullptr;
    std::size_t position_ = 0;
    float gain_ = 1;
    int quietMs_ = 0;
    QElapsedTimer clock_;
    qint64 duckUntil_ = 0;
    bool lost_ = false;
};

QtSounds::QtSounds(QUrl folder)
{
    static const bool quiet = [] {
        gPrevious = qInstallMessageHandler(soundsQuiet);
        return true;
    }();
    Q_UNUSED(quiet);
    home_ = new QObject;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sounds"));
    worker_ = new Worker(std::move(folder));
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::started, worker_, [] { tSoundThread = true; }, Qt::DirectConnection);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
}

QtSounds::~QtSounds()
{
    delete home_;
    if (!thread_->isRunning()) {
        delete worker_;
        delete thread_;
        return;
    }
    thread_->quit();
    // A sound server that stopped answering could hold the thread; the
    // program does not wait for it on its way out.
    if (thread_->wait(2000))
        delete thread_;
}

void QtSounds::prepare(std::function<void(const SoundStatus &)> told)
{
    if (thread_->isRunning())
        return;
    thread_->start();
    // Answers cross back to the caller's thread, and are dropped once the
    // caller is gone.
    QPointer<QObject> home = home_;
    auto tell = [home, told = std::move(told)](const SoundStatus &status) {
        if (home)
            QMetaObject::invokeMethod(home, [told, status] { told(status); }, Qt::QueuedConnection);
    };
    Worker *worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, tell] {
        worker->tell_ = tell;
        tell(worker->find());
    });
}

void QtSounds::play(Sound sound, Loudness loudness)
{
    if (sound == Sound::None || !thread_->isRunning())
        return;
    Worker *worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, sound, loudness] { worker->play(sound, loudness); });
}

void QtSounds::duck(int ms)
{
    Worker *worker = worker_;
    if (thread_->isRunning())
        QMetaObject::invokeMethod(worker_, [worker, ms] { worker->duck(ms); });
}
