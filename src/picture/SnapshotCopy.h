#pragma once
// What a keep takes of the canvas, and how, so that keeping a picture never
// holds the screen still for longer than a slice and never holds a second
// screenful of memory while the child draws.
//
// A keep is of one moment: the canvas as it stood when the keep began. It is
// not copied whole. Its bands of rows go, in order and a slice at a time
// between frames, into a short queue that the writing thread empties as it
// encodes them, so no more than a few bands are ever waiting in memory
// (an 8K screen is 130 MB; the queue holds about 4 MB of it). Drawing goes
// on meanwhile, and a band not yet handed over must not change under the
// keep: before any of its pixels change, its old contents are put aside
// (copy-on-write, told by the surface's one place where every change
// begins), and that copy is what goes into the queue when the band's turn
// comes. Only the part of a band that is drawn on is put aside, a piece a
// few hundred pixels wide at a time: a stroke across an 8K canvas while it
// is kept costs a few megabytes, not a band of the whole width for every
// row it crosses. So the file is always one picture, never half of one and
// half of another, and memory holds only the pieces the child drew on while
// the keep was under way, not the whole canvas.
//
// A keep that cannot wait (the program is leaving, a swatch or "Clear" is
// about to replace the drawing) lets any keep under way go and copies the
// canvas as it stands whole, at once: those are rare, and the moment they
// keep is a newer one.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct Snapshot
{
    QImage picture;
    // One colour all over: nothing drawn on it. Found while copying, so
    // nobody reads the whole picture again to learn it.
    bool blank = true;
};

// The bands of one moment's picture, top to bottom, on their way from the
// window's thread to the writing thread. Shared by both; each band is
// `width` pixels a row, its rows one after another.
class BandQueue
{
public:
    using Band = std::vector<QRgb>;

    BandQueue(QSize size, int bandRows, std::size_t capacity);

    QSize size() const { return size_; }
    int bandRows() const { return bandRows_; }
    int bandCount() const { return (size_.height() + bandRows_ - 1) / bandRows_; }
    int rowsOf(int band) const { return std::min(bandRows_, size_.height() - band * bandRows_); }

    // --- the window's side ---
    // It never waits for the writer, which runs at the lowest priority and
    // may be off the processor with the queue in hand: each of these gives
    // up at once (Busy, or no spare buffer, or false) while the writer holds
    // the queue, and the next slice tries again.
    enum class Room { Yes, Full, Busy, LetGo };
    Room room() const;
    // A buffer for a band: one the writer is done with when there is one.
    Band buffer();
    // Takes the band unless the writer holds the queue this instant.
    bool tryPush(Band &band);
    // Waits for the queue: for tests, and when nothing else is going on.
    bool hasRoom() const;
    // Bands handed over and not yet taken.
    std::size_t waiting() const;
    // Called on the writing thread when a queue that was full is half empty
    // again, so the window's side can go on; let go of once the last band is in or
    // the picture is let go (so whoever it calls may go then).
    void setOnRoom(std::function<void()> onRoom);

    // --- the writing thread's side ---
    // The next band, waiting for it; none once the picture is let go.
    std::optional<Band> pop();
    void giveBack(Band band);

    // Every band has been handed over: the writer can finish it alone.
    bool complete() const;

    // Either side: nobody will finish this picture (a newer one replaces
    // it); whatever was made of it is thrown away.
    void abandon();
    bool abandoned() const;

private:
    const QSize size_;
    const int bandRows_;
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Band> bands_;
    std::vector<Band> spare_;
    std::function<void()> onRoom_;
    int pushed_ = 0;
    bool filled_ = false; // full since the window's side was last told of room
    bool abandoned_ = false;
};

class SnapshotCopy
{
public:
    static constexpr int kBandRows = 16;
    // Bands waiting for the writer at most: enough that it never starves
    // between two slices, few enough to cost a few megabytes at 8K.
    static constexpr std::size_t kQueuedBands = 8;

    SnapshotCopy() = default;
    ~SnapshotCopy();
    SnapshotCopy(const SnapshotCopy &) = delete;
    SnapshotCopy &operator=(const SnapshotCopy &) = delete;

    // Begins keeping `area` (device pixels) of the canvas as it stands now,
    // letting go of a keep still under way. Whoever writes the picture takes
    // its bands from the queue returned.
    std::shared_ptr<BandQueue> begin(const QImage &canvas, const QRect &area);
    // Bands are still to be handed over.
    bool underway() const { return queue_ != nullptr; }
    const QRect &area() const { return area_; }
    // Hands bands over in order until about budgetNs have gone by or the
    // queue is full; true once every band is handed over (or the picture
    // was let go), when the keep is no longer under way.
    bool step(const QImage &canvas, std::int64_t budgetNs);
    // The queue is full: nothing more goes until the writer takes a band.
    bool waitingForRoom() const;
    // Pixels of the canvas (device pixels) are about to change: the bands
    // among them not handed over yet are put aside as they stand.
    void aboutToChange(const QImage &canvas, const QRect &devicePixels);
    // Lets the keep under way go.
    void abandon();
    // Pieces put aside and not yet handed over (for tests of the memory).
    std::size_t piecesPutAside() const;
    static constexpr int kPieceWidth = 256;

    // A whole copy of `area` of the canvas, at once.
    static Snapshot whole(const QImage &canvas, const QRect &area);

private:
    // Copies the band's columns [left, left + width) of the area's rows
    // into `into`, `stride` pixels a row.
    void copyRows(const QImage &canvas, int band, int left, int width, QRgb *into, std::size_t stride) const;
    int pieceCount() const { return (area_.width() + kPieceWidth - 1) / kPieceWidth; }
    void release();

    std::shared_ptr<BandQueue> queue_;
    QRect area_;
    int next_ = 0; // the next band to hand over; those before it are handed
    std::optional<BandQueue::Band> unsent_; // the band before next_, when the queue was busy
    // Per band not yet handed over, per piece of it: its old contents, or
    // empty while the canvas still holds them.
    std::vector<std::vector<std::vector<QRgb>>> aside_;
};
