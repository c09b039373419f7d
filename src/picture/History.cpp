#include "picture/History.h"

#include "picture/DrawingSurface.h"
#include "picture/OneColour.h"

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
    return pixels ? SlotPool::kSlotBytes : 0;
}

// What a step costs before any tile: its place in the deque, which holds
// steps in nodes of 512 bytes, each with a pointer in the deque's map.
std::size_t History::stepCost()
{
    const std::size_t perNode = std::max<std::size_t>(1, 512 / sizeof(Step));
    return (SlotPool::cost(std::max<std::size_t>(512, sizeof(Step))) + 2 * sizeof(void *) + perNode - 1) / perNode;
}

// The tile list as allocated, its spare room included.
std::size_t History::listCost(const Step &step)
{
    return SlotPool::cost(step.tiles.capacity() * sizeof(Tile));
}

void History::recount(Step &step, std::size_t listBefore)
{
    const std::size_t now = listCost(step);
    step.bytes = step.bytes - listBefore + now;
    bytes_ = bytes_ - listBefore + now;
}

History::History(DrawingSurface &surface, std::size_t budgetBytes)
    : surface_(surface)
    , budget_(budgetBytes)
    , pool_(budgetBytes)
    , undo_(InPool<Step>(&pool_))
    , redo_(InPool<Step>(&pool_))
{
    surface_.setWatcher(this);
}

History::~History()
{
    if (surface_.watcher() == this)
        surface_.setWatcher(nullptr);
}

std::size_t History::undoSteps() const
{
    if (open_ && !undo_.empty() && isEmpty(undo_.back()))
        return undo_.size() - 1;
    return undo_.size();
}

bool History::canUndo() const { return undoSteps() > 0; }
bool History::canRedo() const { return !redo_.empty(); }

const char *History::undoName() const
{
    if (!canUndo())
        return nullptr;
    // An open step that has changed nothing yet is not what undo takes back.
    const bool openAndEmpty = open_ && isEmpty(undo_.back());
    return undo_[undo_.size() - (openAndEmpty ? 2 : 1)].name;
}

const char *History::redoName() const
{
    return redo_.empty() ? nullptr : redo_.back().name;
}

bool History::isEmpty(const Step &step) const
{
    return step.tiles.empty() && step.back == surface_.BackColor();
}

void History::closeOpenStep()
{
    if (open_ && !undo_.empty() && isEmpty(undo_.back())) {
        bytes_ -= undo_.back().bytes;
        undo_.pop_back();
    } else if (open_ && !undo_.empty()) {
        // The list grew by doubling while the step was recorded; a closed
        // step keeps only the room its tiles take.
        Step &step = undo_.back();
        const std::size_t before = listCost(step);
        step.tiles.shrink_to_fit();
        recount(step, before);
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

void History::beginStep(bool newSheet, const char *name)
{
    closeOpenStep();
    for (const Step &s : redo_)
        bytes_ -= s.bytes;
    redo_.clear();
    Step step{decltype(Step::tiles)(InPool<Tile>(&pool_))};
    step.sheet = newSheet ? ++newestSheet_ : sheet();
    step.back = surface_.BackColor();
    step.name = name;
    step.bytes = stepCost();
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
    const QImage &image = surface_.image();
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

History::Tile History::capture(const QImage &image, int tx, int ty, const QRect &rect)
{
    Tile tile;
    tile.tx = tx;
    tile.ty = ty;
    tile.rect = rect;
    if (isOneColour(image, rect, &tile.colour))
        return tile;
    tile.pixels = takeSlot(pool_);
    QRgb *out = tile.pixels.get();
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
    const QRect r = devicePixels.intersected(surface_.image().rect());
    if (r.isEmpty())
        return;
    Step &step = undo_.back();
    const bool wasEmpty = step.tiles.empty();
    const QRect imageRect = surface_.image().rect();
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            std::uint32_t &mark = marks_[std::size_t(ty) * std::size_t(cols_) + std::size_t(tx)];
            if (mark == generation_)
                continue;
            mark = generation_;
            Tile tile = capture(surface_.image(), tx, ty, QRect(tx * kTile, ty * kTile, kTile, kTile).intersected(imageRect));
            step.bytes += tile.cost();
            bytes_ += tile.cost();
            const std::size_t listBefore = listCost(step);
            step.tiles.push_back(std::move(tile));
            recount(step, listBefore);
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

// Growing leaves the kept part of an edge tile as it was and adds pixels the
// step has not changed yet: kept now, they complete the tile, so that the
// rest of the step writes into a tile already kept whole.
void History::imageGrew()
{
    fitGrid();
    if (!open_ || lost_ || undo_.empty())
        return;
    Step &step = undo_.back();
    const QRect imageRect = surface_.image().rect();
    for (Tile &tile : step.tiles) {
        const QRect whole = QRect(tile.tx * kTile, tile.ty * kTile, kTile, kTile).intersected(imageRect);
        if (whole == tile.rect)
            continue;
        Tile grown = capture(surface_.image(), tile.tx, tile.ty, whole);
        if (!grown.pixels && !tile.pixels && grown.colour == tile.colour) {
            tile.rect = whole;
            continue;
        }
        if (!grown.pixels) {
            grown.pixels = takeSlot(pool_);
            std::fill_n(grown.pixels.get(), std::size_t(whole.width()) * std::size_t(whole.height()), grown.colour);
        }
        // The kept part lies in the top-left corner of the grown tile.
        for (int y = 0; y < tile.rect.height(); ++y) {
            QRgb *row = grown.pixels.get() + std::size_t(y) * std::size_t(whole.width());
            if (tile.pixels)
                std::copy_n(tile.pixels.get() + std::size_t(y) * std::size_t(tile.rect.width()), tile.rect.width(), row);
            else
                std::fill_n(row, tile.rect.width(), tile.colour);
        }
        step.bytes -= tile.cost();
        bytes_ -= tile.cost();
        tile = std::move(grown);
        step.bytes += tile.cost();
        bytes_ += tile.cost();
    }
    if (bytes_ > budget_)
        enforceBudget();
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
void History::tradePixels(QImage &image, Tile &tile)
{
    const QRect r = tile.rect;
    QRgb *kept = tile.pixels.get();
    for (int y = r.top(); y <= r.bottom(); ++y, kept += r.width()) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left();
        if (r.width() == kTile)
            swapRow<kTile>(row, kept, kTile);
        else
            swapRow<0>(row, kept, r.width());
    }
}

// Puts the kept tile on the canvas and keeps what was there (`now`) instead.
void History::replaceTile(QImage &image, Step &step, Tile &tile, Tile now)
{
    const QRect r = tile.rect;
    const QRgb *kept = tile.pixels.get();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left();
        if (!tile.pixels) {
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
    const OleColor back = step.back;
    step.back = surface_.BackColor();
    surface_.restore([this, &step](QImage &image) { return swapTiles(image, step); }, back);
}

QRect History::swapTiles(QImage &image, Step &step)
{
    const QRect imageRect = image.rect();
    QRect changed;
    for (Tile &tile : step.tiles) {
        if (!imageRect.contains(tile.rect))
            continue; // the image only ever grows, so this does not happen
        QRgb colourNow = 0;
        if (!tile.pixels)
            replaceTile(image, step, tile, capture(image, tile.tx, tile.ty, tile.rect));
        else if (!isOneColour(image, tile.rect, &colourNow))
            tradePixels(image, tile);
        else
            replaceTile(image, step, tile, Tile{tile.tx, tile.ty, tile.rect, colourNow, PixelSlot()});
        changed |= tile.rect;
    }
    return changed;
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
