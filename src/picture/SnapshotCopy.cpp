/*
 * Carries one moment of a canvas region to a writing thread as bands of rows through a short
 * queue. BandQueue keeps its bands, spare buffers, push count and room callback behind one mutex.
 * The window's side only try-locks it and gives up at once; the writer's pop waits on the
 * condition variable. SnapshotCopy::begin makes the queue, step hands bands over a time-limited
 * slice at a time, and aboutToChange puts aside pieces not yet handed over, so every band sent
 * shows the canvas as it stood at begin; whole copies at once instead.
 */
#include "picture/SnapshotCopy.h"

#include <chrono>
#include <cstring>

namespace {
// A steady clock, so a change to the wall clock cannot stretch or cut a slice's budget.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// The max(1, …) guards keep bandCount from dividing by zero, and keep a capacity of zero from
// making room() Full for ever.
BandQueue::BandQueue(QSize size, int bandRows, std::size_t capacity)
    : size_(size)
    , bandRows_(std::max(1, bandRows))
    , capacity_(std::max<std::size_t>(1, capacity))
{
}

bool BandQueue::hasRoom() const
{
    std::lock_guard lock(mutex_);
    return bands_.size() < capacity_;
}

std::size_t BandQueue::waiting() const
{
    std::lock_guard lock(mutex_);
    return bands_.size();
}

BandQueue::Room BandQueue::room() const
{
    // A try-lock: while the writer holds the mutex this answers Busy rather than waiting for a
    // low-priority thread.
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock())
        return Room::Busy;
    if (abandoned_)
        return Room::LetGo;
    return bands_.size() < capacity_ ? Room::Yes : Room::Full;
}

bool BandQueue::tryPush(Band &band)
{
    {
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock())
            return false;
        // Once abandoned the band is dropped, not queued, yet true is still returned; step learns
        // of the abandon from room() next.
        if (!abandoned_) {
            bands_.push_back(std::move(band));
            // With the last band in, nobody waits for room any more: let go
            // of whoever waited, here, where it costs the window no wait.
            if (++pushed_ >= bandCount())
                onRoom_ = nullptr;
        }
    }
    // Notified after the lock is let go, so the woken writer does not block straight away on the
    // mutex.
    ready_.notify_all();
    return true;
}

BandQueue::Band BandQueue::buffer()
{
    {
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (lock.owns_lock() && !spare_.empty()) {
            Band band = std::move(spare_.back());
            spare_.pop_back();
            return band;
        }
    }
    // A fresh buffer is always a full band, even for a last band with fewer rows: 7680 wide gives
    // 7680 × 16 = 122880 pixels, and readers must go by rowsOf.
    return Band(std::size_t(size_.width()) * std::size_t(bandRows_));
}

void BandQueue::setOnRoom(std::function<void()> onRoom)
{
    std::lock_guard lock(mutex_);
    onRoom_ = std::move(onRoom);
}

std::optional<BandQueue::Band> BandQueue::pop()
{
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return abandoned_ || !bands_.empty(); });
    if (abandoned_)
        return std::nullopt;
    // With capacity 8, a pop that finds 8 waiting sets filled_; sizes then fall to 7, 6, 5, 4, and
    // the fourth pop calls onRoom_.
    if (bands_.size() >= capacity_)
        filled_ = true;
    Band band = std::move(bands_.front());
    bands_.pop_front();
    // The window's side is told once half the queue is free again, not for
    // every band: a few bands a slice, in fewer slices. Called with the lock
    // held, so that whoever clears it knows it is not running afterwards.
    if (filled_ && bands_.size() <= capacity_ / 2) {
        filled_ = false;
        if (onRoom_)
            onRoom_();
    }
    return band;
}

void BandQueue::giveBack(Band band)
{
    // Kept, never freed here: memory the window's thread allocated, freed on
    // this low-priority thread, would take the window's allocator lock with
    // it. No more are ever made than can be waiting and being filled.
    std::lock_guard lock(mutex_);
    spare_.push_back(std::move(band));
}

void BandQueue::abandon()
{
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
        // Spare buffers go too: nothing of an abandoned picture stays in memory.
        bands_.clear();
        spare_.clear();
        onRoom_ = nullptr;
    }
    ready_.notify_all();
}

bool BandQueue::complete() const
{
    std::lock_guard lock(mutex_);
    return pushed_ >= bandCount();
}

bool BandQueue::abandoned() const
{
    std::lock_guard lock(mutex_);
    return abandoned_;
}

SnapshotCopy::~SnapshotCopy()
{
    abandon();
}

std::shared_ptr<BandQueue> SnapshotCopy::begin(const QImage &canvas, const QRect &area)
{
    // Abandoning the old queue first lets a writer still waiting in pop() return nullopt.
    abandon();
    area_ = area.intersected(canvas.rect());
    queue_ = std::make_shared<BandQueue>(area_.size(), kBandRows, kQueuedBands);
    aside_.assign(std::size_t(queue_->bandCount()), {});
    next_ = 0;
    // An area off the canvas intersects to an empty rect, so there are no bands; complete() is
    // then already true, because pushed_ 0 ≥ 0.
    if (queue_->bandCount() == 0) {
        // Nothing to hand over: the writer learns so from the queue alone.
        std::shared_ptr<BandQueue> empty = queue_;
        release();
        return empty;
    }
    return queue_;
}

void SnapshotCopy::copyRows(const QImage &canvas, int band, int left, int width, QRgb *into,
                            std::size_t stride) const
{
    // Band 3, for instance, starts 48 rows below the area's top.
    const int top = area_.top() + band * kBandRows;
    const int rows = queue_->rowsOf(band);
    for (int y = 0; y < rows; ++y) {
        // Each scanline is read as QRgb, so the canvas must hold 32 bits a pixel.
        const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(top + y)) + area_.left() + left;
        std::memcpy(into + std::size_t(y) * stride, from, std::size_t(width) * sizeof(QRgb));
    }
}

bool SnapshotCopy::step(const QImage &canvas, std::int64_t budgetNs)
{
    if (!queue_)
        return true;
    const std::int64_t until = nowNs() + budgetNs;
    const int count = queue_->bandCount();
    const int width = area_.width();
    // A band left over from a busy queue goes first, so bands stay in order.
    if (unsent_) {
        if (!queue_->tryPush(*unsent_))
            return false;
        unsent_.reset();
    }
    while (next_ < count) {
        const BandQueue::Room room = queue_->room();
        if (room == BandQueue::Room::LetGo) {
            release();
            return true;
        }
        // Full or Busy: this slice ends, and the next one tries again.
        if (room != BandQueue::Room::Yes)
            return false;
        BandQueue::Band band = queue_->buffer();
        std::vector<std::vector<QRgb>> &aside = aside_[std::size_t(next_)];
        if (aside.empty()) {
            copyRows(canvas, next_, 0, width, band.data(), std::size_t(width));
        } else {
            // The canvas's pixels where nothing was drawn since the keep
            // began, what was put aside where something was.
            const int rows = queue_->rowsOf(next_);
            for (int piece = 0; piece < pieceCount(); ++piece) {
                const int left = piece * kPieceWidth;
                // The last piece is narrower: a width of 600 gives pieces of 256, 256 and 88.
                const int w = std::min(kPieceWidth, width - left);
                const std::vector<QRgb> &old = aside[std::size_t(piece)];
                if (old.empty()) {
                    copyRows(canvas, next_, left, w, band.data() + left, std::size_t(width));
                    continue;
                }
                // Pieces put aside are packed at their own width w, while the band's rows are
                // width apart.
                for (int y = 0; y < rows; ++y)
                    std::memcpy(band.data() + std::size_t(y) * std::size_t(width) + std::size_t(left),
                                old.data() + std::size_t(y) * std::size_t(w), std::size_t(w) * sizeof(QRgb));
            }
            // Freed as soon as it is copied, so memory holds only bands still to go.
            aside = {};
        }
        // Moved on before the push, so a band held in unsent_ is already behind next_, and
        // aboutToChange leaves it alone.
        ++next_;
        if (!queue_->tryPush(band)) {
            unsent_ = std::move(band);
            return false;
        }
        // Checked only after a band is pushed, so every slice with room hands over at least one.
        if (nowNs() >= until)
            break;
    }
    if (next_ < count)
        return false;
    release();
    return true;
}

bool SnapshotCopy::waitingForRoom() const
{
    return queue_ && queue_->room() == BandQueue::Room::Full;
}

void SnapshotCopy::aboutToChange(const QImage &canvas, const QRect &devicePixels)
{
    if (!queue_)
        return;
    const QRect r = devicePixels.intersected(area_);
    if (r.isEmpty())
        return;
    // Bands before next_ are handed over already and need nothing. With the area's top at 100 and
    // a change from row 140, (140 − 100) / 16 gives band 2, or next_ when that is further on.
    const int first = std::max(next_, (r.top() - area_.top()) / kBandRows);
    const int last = (r.bottom() - area_.top()) / kBandRows;
    const int firstPiece = (r.left() - area_.left()) / kPieceWidth;
    const int lastPiece = (r.right() - area_.left()) / kPieceWidth;
    for (int band = first; band <= last; ++band) {
        std::vector<std::vector<QRgb>> &aside = aside_[std::size_t(band)];
        if (aside.empty())
            aside.resize(std::size_t(pieceCount()));
        for (int piece = firstPiece; piece <= lastPiece; ++piece) {
            std::vector<QRgb> &old = aside[std::size_t(piece)];
            // The first copy wins; a later change must not overwrite the moment being kept.
            if (!old.empty())
                continue; // put aside already, as it stood when the keep began
            const int left = piece * kPieceWidth;
            const int w = std::min(kPieceWidth, area_.width() - left);
            old.resize(std::size_t(w) * std::size_t(queue_->rowsOf(band)));
            copyRows(canvas, band, left, w, old.data(), std::size_t(w));
        }
    }
}

void SnapshotCopy::release()
{
    // Whoever waited for room is let go by the queue itself: with the last
    // band, or when the picture is let go.
    queue_.reset();
    unsent_.reset();
    aside_.clear();
    // shrink_to_fit gives the outer vector's memory back too, not just its contents.
    aside_.shrink_to_fit();
}

void SnapshotCopy::abandon()
{
    if (queue_)
        queue_->abandon();
    // The queue is abandoned before release() drops our reference to it, so the writer learns of
    // it.
    release();
}

std::size_t SnapshotCopy::piecesPutAside() const
{
    std::size_t n = 0;
    // Counts only pieces holding pixels; bands not yet drawn on count nothing.
    for (const auto &band : aside_)
        n += std::size_t(std::count_if(band.begin(), band.end(), [](const std::vector<QRgb> &p) { return !p.empty(); }));
    return n;
}

Snapshot SnapshotCopy::whole(const QImage &canvas, const QRect &area)
{
    Snapshot s;
    const QRect r = area.intersected(canvas.rect());
    if (r.isEmpty())
        return s;
    s.picture = QImage(r.size(), QImage::Format_RGB32);
    // The top-left pixel is what every other pixel is compared against to find blank.
    const QRgb colour = reinterpret_cast<const QRgb *>(canvas.constScanLine(r.top()))[r.left()];
    const int width = r.width();
    for (int y = 0; y < r.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(r.top() + y)) + r.left();
        auto *to = reinterpret_cast<QRgb *>(s.picture.scanLine(y));
        std::memcpy(to, from, std::size_t(width) * sizeof(QRgb));
        // Once one row differs, later rows are copied without comparing.
        if (s.blank)
            s.blank = std::all_of(from, from + width, [colour](QRgb p) { return p == colour; });
    }
    return s;
}
