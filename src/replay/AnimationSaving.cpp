/*
 * Runs one Save Animation from start to finish. start opens the target and loads the encoder; the
 * constructor then starts a low-priority thread that replays the recipe through animation::make
 * into bytes_. When that thread finishes, workDone runs on the object's thread and either commits
 * the bytes or cancels the write. cancelled_ is the one stop flag both threads read. Progress
 * crosses back as queued calls, so progressed and finished are emitted on the object's thread.
 */
#include "replay/AnimationSaving.h"

#include "replay/SaveAnimation.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QThread>

std::unique_ptr<AnimationSaving> AnimationSaving::start(const QString &path, const QByteArray &recipe,
                                                        const StampImages &stamps, const QString &modulePath,
                                                        QString *why)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        if (why)
            *why = file->errorString();
        return nullptr;
    }
    std::unique_ptr<AnimationWriter> writer = animation::load(why, modulePath);
    if (!writer) {
        // Cancelled so the already opened QSaveFile leaves the target as it was when it is
        // destroyed; *why already holds the loader's reason.
        file->cancelWriting();
        return nullptr;
    }
    return std::unique_ptr<AnimationSaving>(new AnimationSaving(std::move(file), recipe, stamps, std::move(writer)));
}

AnimationSaving::AnimationSaving(std::unique_ptr<QSaveFile> file, const QByteArray &recipe, const StampImages &stamps,
                                 std::unique_ptr<AnimationWriter> writer)
    : file_(std::move(file))
    , recipe_(recipe)
    , stamps_(stamps)
    , writer_(std::move(writer))
{
    // The thread reads recipe_, stamps_ and writer_ and writes bytes_ and why_; the destructor's
    // wait keeps them alive for as long as it runs.
    thread_ = QThread::create([this] {
        bytes_ = animation::make(
            recipe_, stamps_, *writer_,
            [this](int done, int total) {
                // Told once per slice of work; the window hears of each frame once.
                if (lastShown_.exchange(done) != done)
                    QMetaObject::invokeMethod(
                        this, [this, done, total] { emit progressed(done, total); }, Qt::QueuedConnection);
                // The answer make is given on each slice: false once cancel or the destructor has
                // set the flag.
                return !cancelled_.load();
            },
            &why_);
    });
    thread_->setObjectName(QStringLiteral("Save Animation"));
    // QThread::finished is emitted on the worker thread, so this connection queues workDone onto
    // the object's thread.
    connect(thread_, &QThread::finished, this, &AnimationSaving::workDone);
    thread_->start(QThread::LowPriority);
}

AnimationSaving::~AnimationSaving()
{
    cancelled_ = true;
    // The wait must come before the thread is deleted and before the members it reads are
    // destroyed.
    thread_->wait();
    delete thread_;
    // done_ is still false here when the object goes before workDone ran, so the half-made file is
    // dropped.
    if (!done_)
        file_->cancelWriting(); // whatever was there stays as it was
}

void AnimationSaving::cancel()
{
    cancelled_ = true;
}

void AnimationSaving::workDone()
{
    // Guards against a second finished notice.
    if (done_)
        return;
    done_ = true;
    if (cancelled_) {
        file_->cancelWriting();
    } else if (!bytes_.isEmpty() && file_->write(bytes_) == bytes_.size() && file_->commit()) {
        saved_ = true;
    } else {
        file_->cancelWriting();
        // make's own reason comes first; the file's error is used only when make gave none.
        failure_ = why_.isEmpty() ? file_->errorString() : why_;
    }
    // Frees the encoded file, which can be large, once it is written.
    bytes_.clear();
    emit finished(saved_);
}
