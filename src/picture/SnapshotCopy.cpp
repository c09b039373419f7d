#include "picture/SnapshotCopy.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void SnapshotCopy::begin(const QImage &canvas, const QRect &area)
{
    area_ = area.intersected(canvas.rect());
    const QSize size = area_.size();
    // A buffer nobody else holds any more; buffers of another size (the
    // window changed) are let go.
    std::erase_if(buffers_, [&](const QImage &b) { return b.size() != size || b.format() != canvas.format(); });
    target_ = nullptr;
    for (QImage &b : buffers_)
        if (b.isDetached()) {
            target_ = &b;
            break;
        }
    if (!target_) {
        QImage fresh(size, canvas.format());
        if (buffers_.size() < kBuffers) {
            buffers_.push_back(std::move(fresh));
            target_ = &buffers_.back();
        } else {
            spare_ = std::move(fresh);
            target_ = &spare_;
        }
    }
    bits_ = target_->isNull() ? nullptr : target_->bits();
    stride_ = target_->bytesPerLine();
    bands_.assign(std::size_t((size.height() + kBandRows - 1) / kBandRows), Band{});
    left_ = bandCount();
    next_ = 0;
    underway_ = true;
}

void SnapshotCopy::copyBand(const QImage &canvas, int band)
{
    Band &b = bands_[std::size_t(band)];
    const int top = band * kBandRows;
    const int rows = std::min(kBandRows, area_.height() - top);
    const int width = area_.width();
    const std::size_t bytes = std::size_t(width) * sizeof(QRgb);
    b.colour = reinterpret_cast<const QRgb *>(canvas.constScanLine(area_.top() + top))[area_.left()];
    b.uniform = true;
    for (int y = 0; y < rows; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(area_.top() + top + y)) + area_.left();
        std::memcpy(bits_ + (top + y) * stride_, from, bytes);
        if (b.uniform)
            b.uniform = std::all_of(from, from + width, [c = b.colour](QRgb p) { return p == c; });
    }
    b.copied = true;
    --left_;
}

bool SnapshotCopy::step(const QImage &canvas, std::int64_t budgetNs)
{
    if (!underway_)
        return true;
    const std::int64_t until = nowNs() + budgetNs;
    while (left_ > 0) {
        while (bands_[std::size_t(next_)].copied)
            next_ = (next_ + 1) % bandCount();
        copyBand(canvas, next_);
        if (nowNs() >= until)
            break;
    }
    return left_ == 0;
}

Snapshot SnapshotCopy::finish(const QImage &canvas)
{
    Snapshot s;
    if (!underway_)
        return s;
    for (int band = 0; left_ > 0 && band < bandCount(); ++band)
        if (!bands_[std::size_t(band)].copied)
            copyBand(canvas, band);
    underway_ = false;
    s.picture = *target_;
    spare_ = QImage();
    target_ = nullptr;
    bits_ = nullptr;
    if (!bands_.empty()) {
        const QRgb colour = bands_.front().colour;
        s.blank = std::all_of(bands_.begin(), bands_.end(),
                              [colour](const Band &b) { return b.uniform && b.colour == colour; });
    }
    return s;
}

void SnapshotCopy::changed(const QRect &devicePixels)
{
    if (!underway_)
        return;
    const QRect r = devicePixels.intersected(area_);
    if (r.isEmpty())
        return;
    const int first = (r.top() - area_.top()) / kBandRows;
    const int last = (r.bottom() - area_.top()) / kBandRows;
    for (int band = first; band <= last; ++band) {
        Band &b = bands_[std::size_t(band)];
        if (b.copied) {
            b.copied = false;
            ++left_;
        }
    }
}
