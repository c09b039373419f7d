#pragma once
// A copy of the canvas taken a band of rows at a time, so that keeping a
// picture never holds the screen still for longer than a slice, however big
// the screen. Whatever changes on the canvas while the copy is under way is
// copied again, so the finished copy is the canvas exactly as it stood when
// the last band was copied: one picture, never half of one and half of
// another. The copies are made into a few buffers that are used again once
// whoever took the last copy (the writing thread) lets go of it, so a keep
// neither allocates nor faults in a screenful of fresh memory every time.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

struct Snapshot
{
    QImage picture;
    // One colour all over: nothing drawn on it. Found while copying, so
    // nobody reads the whole picture again to learn it.
    bool blank = true;
};

class SnapshotCopy
{
public:
    static constexpr int kBandRows = 16;
    // Buffers kept for use again: one being written while the next is
    // filled. Should both still be held (a keep waiting behind a slow write),
    // the copy goes to a buffer of its own that is let go afterwards.
    static constexpr std::size_t kBuffers = 2;

    // Starts a copy of `area` (device pixels) of the canvas.
    void begin(const QImage &canvas, const QRect &area);
    bool underway() const { return underway_; }
    const QRect &area() const { return area_; }
    // Copies bands until about budgetNs have gone by; true once the copy
    // equals the canvas as it stands.
    bool step(const QImage &canvas, std::int64_t budgetNs);
    // Copies whatever is left at once and hands the picture over; the copy is
    // no longer under way.
    Snapshot finish(const QImage &canvas);
    // Pixels of the canvas changed (device pixels): copied again if they
    // were copied already.
    void changed(const QRect &devicePixels);

private:
    void copyBand(const QImage &canvas, int band);
    int bandCount() const { return int(bands_.size()); }

    struct Band
    {
        bool copied = false;
        bool uniform = false;
        QRgb colour = 0;
    };
    std::vector<QImage> buffers_;
    QImage *target_ = nullptr; // one of buffers_, or spare_
    QImage spare_;             // when every buffer is still in use
    uchar *bits_ = nullptr;    // written through, so the shared image never detaches
    qsizetype stride_ = 0;
    QRect area_;
    std::vector<Band> bands_;
    int left_ = 0; // bands still to copy
    int next_ = 0; // where the search for the next one starts
    bool underway_ = false;
};
