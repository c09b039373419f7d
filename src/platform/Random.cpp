#include "platform/Random.h"

#include <chrono>
#include <sstream>

ClockRandom::ClockRandom() = default;

void ClockRandom::seedFromClock()
{
    generator_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float ClockRandom::next()
{
    return fromBits(static_cast<std::uint32_t>(generator_()));
}

// The generator's own words and position, as the library writes them out.
std::vector<std::uint32_t> ClockRandom::state() const
{
    std::ostringstream out;
    out << generator_;
    std::istringstream in(out.str());
    std::vector<std::uint32_t> words;
    words.reserve(std::mt19937::state_size + 1);
    for (std::uint64_t w; in >> w;)
        words.push_back(std::uint32_t(w));
    return words;
}

bool ClockRandom::setState(const std::vector<std::uint32_t> &words)
{
    std::ostringstream text;
    for (std::uint32_t w : words)
        text << w << ' ';
    std::istringstream in(text.str());
    std::mt19937 restored;
    in >> restored;
    if (in.fail())
        return false;
    generator_ = restored;
    return true;
}
