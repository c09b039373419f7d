#include "picture/SlotPool.h"

#include <algorithm>
#include <bit>
#include <new>
#include <sys/mman.h>

namespace {
constexpr std::size_t kPage = 4096;
constexpr std::size_t pages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

// A block aligned to a slot, so that any address in a slot finds the slot's
// start by rounding down.
char *mapAligned(std::size_t bytes, std::size_t alignment)
{
    const std::size_t extra = alignment - kPage;
    void *mapped = mmap(nullptr, bytes + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char *start = static_cast<char *>(mapped);
    char *aligned = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + alignment - 1) &
                                             ~std::uintptr_t(alignment - 1));
    if (aligned > start)
        munmap(start, std::size_t(aligned - start));
    if (char *end = aligned + bytes; end < start + bytes + extra)
        munmap(end, std::size_t(start + bytes + extra - end));
    return aligned;
}
} // namespace

// The head of a slot cut into records of one size; the records follow it.
// A slab goes back to the pool as soon as its last record is freed; the
// room left in slabs still partly used is not counted to any step, but the
// oldest records go first, as the oldest steps do, so little is ever idle.
struct SlotPool::Slab
{
    static constexpr std::size_t kHead = 64;
    Slab *prev = nullptr, *next = nullptr; // among the partial slabs of its class
    void *free = nullptr;                  // a chain through the free records
    std::uint32_t used = 0;
};

SlotPool::SlotPool(std::size_t keepBytes)
    : keep_(keepBytes)
{
    // Reserved once, before any copy of the canvas is about: this list on
    // the heap does not move about afterwards.
    blocks_.reserve(256);
}

SlotPool::~SlotPool()
{
    for (const Block &b : blocks_)
        munmap(b.base, kBlockBytes);
}

// The lowest block with room: the live slots gather in the first blocks, so
// those at the end empty out as old steps go and can be given back.
QRgb *SlotPool::take()
{
    while (hint_ < blocks_.size() && blocks_[hint_].free == 0)
        ++hint_;
    if (hint_ == blocks_.size()) {
        Block block;
        block.base = mapAligned(kBlockBytes, kSlotBytes);
        const auto at = std::upper_bound(blocks_.begin(), blocks_.end(), block.base,
                                         [](const char *p, const Block &b) { return p < b.base; });
        hint_ = std::size_t(at - blocks_.begin());
        blocks_.insert(at, block);
    }
    Block &b = blocks_[hint_];
    const int i = std::countr_zero(b.free);
    b.free &= ~(std::uint64_t(1) << i);
    return reinterpret_cast<QRgb *>(b.base + std::size_t(i) * kSlotBytes);
}

void SlotPool::give(QRgb *slot)
{
    const char *p = reinterpret_cast<const char *>(slot);
    const auto at = std::upper_bound(blocks_.begin(), blocks_.end(), p,
                                     [](const char *q, const Block &b) { return q < b.base; }) -
                    1;
    const std::size_t index = std::size_t(at - blocks_.begin());
    at->free |= std::uint64_t(1) << (std::size_t(p - at->base) / kSlotBytes);
    hint_ = std::min(hint_, index);
    if (at->free != ~std::uint64_t(0) || blocks_.size() * kBlockBytes <= keep_)
        return;
    munmap(at->base, kBlockBytes);
    blocks_.erase(at);
    if (hint_ > index)
        --hint_;
}

int SlotPool::classOf(std::size_t bytes)
{
    int c = 0;
    for (std::size_t size = 64; size < bytes; size *= 2)
        ++c;
    return c;
}

std::size_t SlotPool::cost(std::size_t bytes)
{
    if (bytes == 0)
        return 0;
    const int c = classOf(bytes);
    if (c >= kClasses)
        return pages(bytes);
    // The record, and its share of its slab's head.
    const std::size_t size = std::size_t(64) << c;
    return size + size * Slab::kHead / (kSlotBytes - Slab::kHead);
}

void *SlotPool::allocate(std::size_t bytes)
{
    const int c = classOf(bytes);
    if (c >= kClasses)
        return mapAligned(pages(bytes), kPage);
    const std::size_t size = std::size_t(64) << c;
    Slab *slab = partial_[c];
    if (!slab) {
        slab = new (take()) Slab;
        char *record = reinterpret_cast<char *>(slab) + Slab::kHead;
        char *const end = reinterpret_cast<char *>(slab) + kSlotBytes;
        for (; record + size <= end; record += size) {
            *reinterpret_cast<void **>(record) = slab->free;
            slab->free = record;
        }
        partial_[c] = slab;
    }
    void *record = slab->free;
    slab->free = *static_cast<void **>(record);
    ++slab->used;
    if (!slab->free) { // full: no longer a place to look
        partial_[c] = slab->next;
        if (slab->next)
            slab->next->prev = nullptr;
        slab->next = nullptr;
    }
    return record;
}

void SlotPool::deallocate(void *p, std::size_t bytes)
{
    const int c = classOf(bytes);
    if (c >= kClasses) {
        munmap(p, pages(bytes));
        return;
    }
    auto *slab = reinterpret_cast<Slab *>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t(kSlotBytes - 1));
    const bool wasFull = !slab->free;
    *static_cast<void **>(p) = slab->free;
    slab->free = p;
    --slab->used;
    if (wasFull) {
        slab->next = partial_[c];
        if (slab->next)
            slab->next->prev = slab;
        partial_[c] = slab;
    }
    if (slab->used == 0) {
        if (slab->prev)
            slab->prev->next = slab->next;
        else
            partial_[c] = slab->next;
        if (slab->next)
            slab->next->prev = slab->prev;
        slab->~Slab();
        give(reinterpret_cast<QRgb *>(slab));
    }
}
