#pragma once
// Undo and redo for the canvas. A step is begun by whoever starts a change
// the user thinks of as one (a press on the canvas, a swatch, "Clear", a
// picture opened); every pixel the surface writes until the next step begins
// belongs to it. The first time a step touches a tile, the tile's old content
// is kept, so a step costs what it changed; a tile of one colour is kept as
// that colour, which makes fills of the whole canvas cheap. Undo and redo swap
// the kept tiles with the canvas, so the same store serves both ways. All
// steps share one byte budget; the oldest go first when it is exceeded.
//
// The budget is what the steps really cost the process, not what they hold.
// Everything the history keeps (the pixels, the tile lists, the steps
// themselves) lives in a pool of its own (picture/SlotPool.h), off the shared
// heap. Each step is counted as allocated, spare room and rounding included.
#include "picture/Colour.h"
#include "picture/DrawingSurface.h"
#include "picture/SlotPool.h"

#include <QRect>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class History final : public SurfaceWatcher
{
public:
    static constexpr int kTile = 64; // device pixels a side
    static_assert(std::size_t(kTile) * kTile * sizeof(QRgb) == SlotPool::kSlotBytes, "a kept tile fills one slot");
    static constexpr std::size_t kDefaultBudget = std::size_t(64) << 20;

    // Attaches itself to the surface for as long as it lives.
    explicit History(DrawingSurface &surface, std::size_t budgetBytes = kDefaultBudget);
    ~History();
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    // Closes the step being recorded (dropping it if it changed nothing) and
    // opens a new one; any steps that could be redone are gone. A step that
    // replaces the whole picture with another one starts a new sheet: what
    // was drawn before it and what is drawn after it are different pictures,
    // kept apart. Any other step belongs to the sheet of the picture it
    // changes.
    //
    // `name` says what the step does ("Bubbles", "Clear"), for the Edit menu;
    // it must live as long as the program (a string literal).
    void beginStep(bool newSheet = false, const char *name = nullptr);
    // The sheet the picture on the canvas belongs to, after any undo or redo.
    int sheet() const;

    bool canUndo() const;
    bool canRedo() const;
    // What the step undo or redo would take back or put back is called;
    // null when there is none or it has no name (a change nobody announced).
    const char *undoName() const;
    const char *redoName() const;
    // Each returns false when there was nothing to undo or redo.
    bool undo();
    bool redo();

    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    std::size_t undoSteps() const;
    std::size_t redoSteps() const { return redo_.size(); }

    // Called whenever canUndo or canRedo may have changed.
    void onChanged(std::function<void()> listener) { changed_ = std::move(listener); }

    // What the surface tells its watcher.
    void aboutToWrite(const QRect &devicePixels) override;
    void imageGrew() override;

private:
    struct Tile
    {
        int tx = 0, ty = 0;
        QRect rect;      // device pixels, within the image
        QRgb colour = 0; // the whole tile, when pixels is empty
        PixelSlot pixels; // row by row, rect.width() a row
        std::size_t cost() const;
    };
    // Tiles and steps live in the pool's mapped memory, which a leak
    // checker does not search for pointers: they hold nothing on the heap.
    struct Step
    {
        std::vector<Tile, InPool<Tile>> tiles;
        OleColor back = 0; // the background colour on the other side of the step
        std::size_t bytes = 0;
        int sheet = 0; // the picture the canvas shows once this step is done
        const char *name = nullptr; // a literal: nothing on the heap
    };

    Tile capture(const QImage &image, int tx, int ty, const QRect &rect);
    void swapWithCanvas(Step &step);
    QRect swapTiles(QImage &image, Step &step);
    static void tradePixels(QImage &image, Tile &tile);
    void replaceTile(QImage &image, Step &step, Tile &tile, Tile now);
    static std::size_t stepCost();
    static std::size_t listCost(const Step &step);
    void recount(Step &step, std::size_t listBefore);
    bool isEmpty(const Step &step) const;
    void closeOpenStep();
    void fitGrid();
    void enforceBudget();
    void dropOldest();
    void notify();

    DrawingSurface &surface_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    SlotPool pool_;          // outlives the steps whose tiles it holds
    std::deque<Step, InPool<Step>> undo_; // back() is the step undo takes back (or the open one)
    std::deque<Step, InPool<Step>> redo_; // back() is the step redo puts back
    bool open_ = false;      // undo_.back() is still being recorded
    bool lost_ = false;      // the open step outgrew the budget and records nothing
    // Tiles the open step has already kept: mark == generation.
    std::vector<std::uint32_t> marks_;
    std::uint32_t generation_ = 1;
    int cols_ = 0, rows_ = 0;
    int newestSheet_ = 0;  // the last sheet number given out
    int droppedSheet_ = 0; // the sheet of the last step the budget let go
    std::function<void()> changed_;
};
