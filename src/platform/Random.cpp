#include "platform/Random.h"

#include <chrono>

ClockRandom::ClockRandom() = default;

void ClockRandom::seedFromClock()
{
    generator_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float ClockRandom::next()
{
    return fromBits(static_cast<std::uint32_t>(generator_()));
}

std::optional<std::uint32_t> ClockRandom::reseed()
{
    // The generator's whole state is hundreds of words; a seed is one, and
    // seeding costs a few microseconds.
    const auto value = static_cast<std::uint32_t>(generator_());
    generator_.seed(value);
    return value;
}
