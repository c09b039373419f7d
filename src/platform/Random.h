#pragma once
// Source of the uniform single-precision numbers in [0, 1) that pick colours
// and scatter figures. Tests script it; the program seeds it once from the clock.
#include <cstdint>
#include <random>
#include <vector>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Called once at start-up; a scripted source keeps its script.
    virtual void seedFromClock() {}
    // The whole state the next numbers follow from, so that a replay can
    // draw the very same ones; empty for a source that cannot say (a script).
    virtual std::vector<std::uint32_t> state() const { return {}; }
};

class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    float next() override;
    void seedFromClock() override;
    void seed(std::uint32_t value) { generator_.seed(value); }
    std::vector<std::uint32_t> state() const override;
    // Goes on from a state state() gave; false (and unchanged) if it is not one.
    bool setState(const std::vector<std::uint32_t> &words);

    // Exposed for testing: the top 24 bits of a 32-bit draw as a float in [0, 1).
    // A float has a 24-bit significand, so every result is exact and the
    // largest is 1 - 2^-24: never 1.0, unlike the library's float distributions.
    static float fromBits(std::uint32_t bits) { return float(bits >> 8) * 0x1p-24f; }

private:
    std::mt19937 generator_;
};
