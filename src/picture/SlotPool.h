#pragma once
// Memory for all the undo history holds, mapped from the system itself and
// never taken from the shared heap: there, a long-lived record left between
// large short-lived blocks (say a copy of the canvas being saved) splits the
// space they leave, so the allocator grows and keeps the rest.
//
// The pool maps blocks of 1 MiB and hands out whole-tile slots for kept
// pixels, and small records (steps, tile lists) carved out of slots of their
// own, a size class to a slot. A record too big for a class has a mapping of
// its own. Blocks nobody uses any more are kept for what comes next only
// while all the blocks together stay within the amount given at the start
// (so that undo and redo of a big step do not map and fault in fresh memory
// each way); beyond it they go back.
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class SlotPool
{
public:
    // One square tile of 64 by 64 pixels.
    static constexpr std::size_t kSlotBytes = std::size_t(64) * 64 * sizeof(QRgb);
    static constexpr int kSlotsPerBlock = 64;
    static constexpr std::size_t kBlockBytes = kSlotBytes * kSlotsPerBlock;

    explicit SlotPool(std::size_t keepBytes);
    ~SlotPool();
    SlotPool(const SlotPool &) = delete;
    SlotPool &operator=(const SlotPool &) = delete;

    // Each throws std::bad_alloc when the system has no more.
    QRgb *take();
    void give(QRgb *slot);
    void *allocate(std::size_t bytes);
    void deallocate(void *p, std::size_t bytes);
    // What a record of that many bytes really takes, spare room and rounding
    // included, so that whoever keeps a budget counts what the process pays.
    static std::size_t cost(std::size_t bytes);

private:
    struct Block
    {
        char *base = nullptr; // kSlotBytes-aligned
        std::uint64_t free = ~std::uint64_t(0); // bit i: slot i is free
    };
    struct Slab; // the head of a slot cut into records of one class
    static constexpr int kClasses = 6; // 64, 128, ... 2048 bytes
    static int classOf(std::size_t bytes);

    std::vector<Block> blocks_; // by address
    std::size_t hint_ = 0;      // no block before this one has a free slot
    std::size_t keep_;          // empty blocks stay while all blocks take no more
    Slab *partial_[kClasses] = {}; // slabs with a record free, by class
};

// A slot of pixels, given back to its pool when it is let go.
struct SlotReturn
{
    SlotPool *pool; // value-initialised, so null, in an empty slot
    void operator()(QRgb *slot) const { pool->give(slot); }
};
using PixelSlot = std::unique_ptr<QRgb[], SlotReturn>;

inline PixelSlot takeSlot(SlotPool &pool) { return PixelSlot(pool.take(), SlotReturn{&pool}); }

// Puts a container's storage in the pool; it goes along when the container
// is moved, so whatever holds the container keeps its pool wherever it is.
// Memory the pool maps is not searched for pointers by a leak checker: what
// lives there must hold nothing on the heap.
template <typename T> struct InPool
{
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    SlotPool *pool;
    explicit InPool(SlotPool *p)
        : pool(p)
    {
    }
    template <typename U>
    InPool(const InPool<U> &other)
        : pool(other.pool)
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(pool->allocate(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) { pool->deallocate(p, n * sizeof(T)); }
    template <typename U> bool operator==(const InPool<U> &other) const { return pool == other.pool; }
};
