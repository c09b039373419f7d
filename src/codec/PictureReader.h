#pragma once
// Reading a picture the user picked, whatever the file really is, within
// bounds: only a plain file not over a byte cap, its structure looked over
// before decoding, the decoder held to a pixel and memory cap and a time
// budget, and stopped soon when asked to. Safe to run off the GUI thread.
#include <QImage>
#include <QString>

#include <atomic>
#include <chrono>
#include <optional>

namespace picturereader {

struct Limits
{
    // Larger than any picture this program saves, even a noisy one at the
    // largest pixel cap.
    qint64 maxBytes = qint64(256) * 1024 * 1024;
    // The largest picture read: beyond this a file is taken for a bomb.
    qint64 maxPixels = qint64(64) * 1024 * 1024;
    int allocationLimitMiB = 256; // maxPixels at four bytes a pixel
    int maxJpegScans = 100;
    std::chrono::milliseconds timeBudget{20000};
};

// Tells a read to stop, from any thread; a read also stops by itself when
// its time is up. Once stopped, every further read of the file fails, so the
// decoder runs out of data and gives up soon.
class Stop
{
public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // Starts the clock on a read that may take budget at most.
    void startClock(std::chrono::milliseconds budget)
    {
        deadline_ = (std::chrono::steady_clock::now() + budget).time_since_epoch().count();
    }
    bool timeIsUp() const
    {
        const auto deadline = deadline_.load();
        return deadline != 0 && std::chrono::steady_clock::now().time_since_epoch().count() > deadline;
    }
    bool stopped() const { return cancelled() || timeIsUp(); }

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<std::chrono::steady_clock::rep> deadline_{0};
};

// How far a read has got, from 0 to 1000, for a progress bar; any thread.
class Progress
{
public:
    void set(int permille) { permille_ = permille; }
    int permille() const { return permille_; }

private:
    std::atomic<int> permille_{0};
};

struct Outcome
{
    std::optional<QImage> picture;
    QString why; // when there is no picture
};

// The picture at path, or nothing with the reason. Starts stop's clock.
Outcome read(const QString &path, Stop &stop, Progress *progress = nullptr, const Limits &limits = {});

} // namespace picturereader
