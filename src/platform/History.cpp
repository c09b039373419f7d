#include "platform/History.h"

#include "platform/DrawingSurface.h"

#include <algorithm>
#include <cstring>

namespace {
// Through a row-sized buffer: three block copies run far quicker than an
// element-by-element swap, and with the width known at compile time (a whole
// tile) they become a few vector moves instead of library calls.
template <int Width> void swapRow(QRgb *row, QRgb *kept, int width)
{
    QRgb spare[History::kTile];
    const std::size_t bytes = std::size_t(Width > 0 ? Width : width) * sizeof(QRgb);
    std::memcpy(spare, row, bytes);
    std::memcpy(row, kept, bytes);
    std::memcpy(kept, spare, bytes);
}
} // namespace

std::size_t History::Tile::cost() const
{
    return sizeof(Tile) + pixels.size() * sizeof(QRgb);
}

History::History(DrawingSurface &surface, std::size_t budgetBytes)
    : surface_(surface)
    , budget_(budgetBytes)
{
    surface_.history_ = this;
}

History::~History()
{
    if (surface_.history_ == this)
        surface_.history_ = nullptr;
}

std::size_t History::undoSteps() const
{
    if (open_ && !undo_.empty() && isEmpty(undo_.back()))
        return undo_.size() - 1;
    return undo_.size();
}

bool History::canUndo() const { return undoSteps() > 0; }
bool History::canRedo() const { return !redo_.empty(); }

bool History::isEmpty(const Step &step) const
{
    return step.tiles.empty() && step.back == surface_.backColor_;
}

void History::closeOpenStep()
{
    if (open_ && !undo_.empty() && isEmpty(undo_.back())) {
        bytes_ -= undo_.back().bytes;
        undo_.pop_back();
    }
    open_ = false;
    lost_ = false;
}

int History::sheet() const
{
    // With no step left to undo, the canvas shows what the last step the
    // budget dropped left on it.
    return undo_.empty() ? droppedSheet_ : undo_.back().sheet;
}

void History::beginStep(bool newSheet)
{
    closeOpenStep();
    for (const Step &s : redo_)
        bytes_ -= s.bytes;
    redo_.clear();
    Step step;
    step.sheet = newSheet ? ++newestSheet_ : sheet();
    step.back = surface_.backColor_;
    step.bytes = sizeof(Step);
    bytes_ += step.bytes;
    undo_.push_back(std::move(step));
    open_ = true;
    // A fresh generation means no tile is marked as kept yet.
    if (++generation_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0);
        generation_ = 1;
    }
    enforceBudget();
    notify();
}

// The tile grid follows the image, which grows with a bigger window; the
// open step's kept tiles stay marked under the new grid.
void History::fitGrid()
{
    const QImage &image = surface_.image_;
    const int cols = (image.width() + kTile - 1) / kTile;
    const int rows = (image.height() + kTile - 1) / kTile;
    if (cols == cols_ && rows == rows_)
        return;
    cols_ = cols;
    rows_ = rows;
    marks_.assign(std::size_t(cols) * std::size_t(rows), 0);
    if (open_ && !undo_.empty())
        for (const Tile &t : undo_.back().tiles)
            if (t.tx < cols && t.ty < rows)
                marks_[std::size_t(t.ty) * std::size_t(cols) + std::size_t(t.tx)] = generation_;
}

bool History::uniform(const QRect &rect, QRgb &colour) const
{
    const QImage &image = surface_.image_;
    colour = reinterpret_cast<const QRgb *>(image.constScanLine(rect.top()))[rect.left()];
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + rect.left();
        if (!std::all_of(row, row + rect.width(), [colour](QRgb p) { return p == colour; }))
            return false;
    }
    return true;
}

History::Tile History::capture(int tx, int ty, const QRect &rect) const
{
    const QImage &image = surface_.image_;
    Tile tile;
    tile.tx = tx;
    tile.ty = ty;
    tile.rect = rect;
    if (uniform(rect, tile.colour))
        return tile;
    tile.pixels.resize(std::size_t(rect.width()) * std::size_t(rect.height()));
    QRgb *out = tile.pixels.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y, out += rect.width()) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + rect.left();
        std::copy(row, row + rect.width(), out);
    }
    return tile;
}

void History::aboutToWrite(const QRect &devicePixels)
{
    if (!open_)
        beginStep(); // a change nobody announced still has to be undoable
    if (lost_)
        return;
    fitGrid();
    const QRect r = devicePixels.intersected(surface_.image_.rect());
    if (r.isEmpty())
        return;
    Step &step = undo_.back();
    const bool wasEmpty = step.tiles.empty();
    const QRect imageRect = surface_.image_.rect();
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            std::uint32_t &mark = marks_[std::size_t(ty) * std::size_t(cols_) + std::size_t(tx)];
            if (mark == generation_)
                continue;
            mark = generation_;
            Tile tile = capture(tx, ty, QRect(tx * kTile, ty * kTile, kTile, kTile).intersected(imageRect));
            step.bytes += tile.cost();
            bytes_ += tile.cost();
            step.tiles.push_back(std::move(tile));
            // Kept within the budget tile by tile, not only once a huge write
            // has been kept whole; a step that cannot fit is gone, and `step`
            // with it.
            if (bytes_ > budget_) {
                enforceBudget();
                if (lost_)
                    return;
            }
        }
    }
    if (wasEmpty && !lost_ && !undo_.empty() && !undo_.back().tiles.empty())
        notify();
}

void History::dropOldest()
{
    droppedSheet_ = undo_.front().sheet;
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
}

// Oldest steps first, then the redo steps farthest away; a step being
// recorded that alone outgrows the budget cannot be taken back at all, and
// with it everything before it.
void History::enforceBudget()
{
    bool dropped = false;
    while (bytes_ > budget_) {
        dropped = true;
        if (undo_.size() > 1 || (undo_.size() == 1 && !open_)) {
            dropOldest();
        } else if (!redo_.empty()) {
            bytes_ -= redo_.front().bytes;
            redo_.pop_front();
        } else if (!undo_.empty()) {
            dropOldest();
            lost_ = open_;
        } else {
            break;
        }
    }
    if (dropped)
        notify();
}

// Both the canvas and the kept tile hold a picture: trade them in place.
void History::tradePixels(Tile &tile)
{
    QImage &image = surface_.image_;
    const QRect r = tile.rect;
    QRgb *kept = tile.pixels.data();
    for (int y = r.top(); y <= r.bottom(); ++y, kept += r.width()) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left();
        if (r.width() == kTile)
            swapRow<kTile>(row, kept, kTile);
        else
            swapRow<0>(row, kept, r.width());
    }
}

// Puts the kept tile on the canvas and keeps what was there (`now`) instead.
void History::replaceTile(Step &step, Tile &tile, Tile now)
{
    QImage &image = surface_.image_;
    const QRect r = tile.rect;
    const QRgb *kept = tile.pixels.data();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left();
        if (tile.pixels.empty()) {
            std::fill(row, row + r.width(), tile.colour);
        } else {
            std::memcpy(row, kept, std::size_t(r.width()) * sizeof(QRgb));
            kept += r.width();
        }
    }
    bytes_ -= tile.cost();
    step.bytes -= tile.cost();
    tile = std::move(now);
    bytes_ += tile.cost();
    step.bytes += tile.cost();
}

void History::swapWithCanvas(Step &step)
{
    const QRect imageRect = surface_.image_.rect();
    QRect changed;
    for (Tile &tile : step.tiles) {
        if (!imageRect.contains(tile.rect))
            continue; // the image only ever grows, so this does not happen
        QRgb colourNow = 0;
        if (tile.pixels.empty())
            replaceTile(step, tile, capture(tile.tx, tile.ty, tile.rect));
        else if (!uniform(tile.rect, colourNow))
            tradePixels(tile);
        else
            replaceTile(step, tile, Tile{tile.tx, tile.ty, tile.rect, colourNow, {}});
        changed |= tile.rect;
    }
    std::swap(step.back, surface_.backColor_);
    surface_.pendingBlit_ = QRect();
    if (!changed.isEmpty())
        surface_.damage(QRectF(QPointF(changed.topLeft()) / surface_.dpr_,
                               QSizeF(changed.width(), changed.height()) / surface_.dpr_),
                        0);
}

bool History::undo()
{
    closeOpenStep();
    if (undo_.empty())
        return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    swapWithCanvas(step);
    redo_.push_back(std::move(step));
    enforceBudget();
    notify();
    return true;
}

bool History::redo()
{
    closeOpenStep();
    if (redo_.empty())
        return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    swapWithCanvas(step);
    undo_.push_back(std::move(step));
    enforceBudget();
    notify();
    return true;
}

void History::notify()
{
    if (changed_)
        changed_();
}
