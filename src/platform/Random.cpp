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
