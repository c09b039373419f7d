#pragma once
// Save Animation at the machine's speed, away from the window: the recipe
// is replayed on a thread of its own, on a canvas of its own (a replay is
// exact, so the frames are the ones the window shows), and encoded there.
// The window, the child's drawing and Cancel answer all the while. The
// file is written whole or not at all, and nothing takes its name until
// the work is done.
#include "drawing/DrawingState.h"
#include "replay/AnimationWriter.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QSaveFile;
class QThread;

class AnimationSaving final : public QObject
{
    Q_OBJECT

public:
    // Opens the target first (a folder that cannot be written is said at
    // once, before any work), then loads the encoder (modulePath: beside
    // the program unless a test says) and starts. Null with the reason in
    // *why when it cannot begin.
    static std::unique_ptr<AnimationSaving> start(const QString &path, const QByteArray &recipe,
                                                  const StampImages &stamps, const QString &modulePath, QString *why);
    // Stops the work (the file that was there stays as it was) and waits
    // the moment the thread takes to notice.
    ~AnimationSaving() override;

    void cancel();
    bool done() const { return done_; }
    // Once done: whether the file was written, and why not (empty when
    // cancelled).
    bool saved() const { return saved_; }
    QString failure() const { return failure_; }

signals:
    void progressed(int done, int total);
    void finished(bool saved);

private:
    AnimationSaving(std::unique_ptr<QSaveFile> file, const QByteArray &recipe, const StampImages &stamps,
                    std::unique_ptr<AnimationWriter> writer);
    void workDone();

    std::unique_ptr<QSaveFile> file_;
    QByteArray recipe_;
    StampImages stamps_; // shared copies: the thread reads them, nobody writes
    std::unique_ptr<AnimationWriter> writer_;
    std::atomic<bool> cancelled_{false};
    std::atomic<int> lastShown_{-1};
    QByteArray bytes_;
    QString why_;
    QThread *thread_ = nullptr;
    bool done_ = false;
    bool saved_ = false;
    QString failure_;
};
