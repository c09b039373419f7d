#pragma once
// Source of the uniform single-precision numbers in [0, 1) that pick colours
// and scatter figures. Tests script it; the program seeds it once from the clock.
#include <cstdint>
#include <optional>
#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Called once at start-up; a scripted source keeps its script.
    virtual void seedFromClock() {}
    // Starts the numbers afresh from a seed of the source's own drawing and
    // says which, so that a replay seeded alike draws the very same ones
    // from here; nothing for a source that cannot (a script).
    virtual std::optional<std::uint32_t> reseed() { return std::nullopt; }
};

class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    float next() override;
    void seedFromClock() override;
    void seed(std::uint32_t value) { generator_.seed(value); }
    std::optional<std::uint32_t> reseed() override;

    // Exposed for testing: the top 24 bits of a 32-bit draw as a float in [0, 1).
    // A float has a 24-bit significand, so every result is exact and the
    // largest is 1 - 2^-24: never 1.0, unlike the library's float distributions.
    static float fromBits(std::uint32_t bits) { return float(bits >> 8) * 0x1p-24f; }

private:
    std::mt19937 generator_;
};
