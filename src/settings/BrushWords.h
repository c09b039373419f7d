#pragma once
// The words a settings file may give for the brush at start ("startEffect"),
// the first of them the default. They are the settings file's vocabulary, so
// they live in the settings' room, below the drawing code; the brush catalogue
// (drawing/BrushCatalogue.h) gives each word its brush and refuses to compile
// unless its rows name exactly these words, in this order.
#include <array>
#include <cstddef>
#include <string_view>

namespace settings {

inline constexpr std::array<std::string_view, 13> kBrushWords = {
    "pen",   "bubbles",      "blocks", "thickBurst", "thinBurst", "triangles", "hoops",
    "spray", "rainbowRings", "eraser", "smiley",     "star",      "heart",
};

namespace detail {
constexpr std::size_t joinedLength()
{
    std::size_t length = 0;
    for (std::string_view word : kBrushWords)
        length += word.size() + 1; // the word and the '|' after it, or the closing nul
    return length;
}

constexpr std::array<char, joinedLength()> joinedWords()
{
    std::array<char, joinedLength()> out{};
    std::size_t at = 0;
    for (std::string_view word : kBrushWords) {
        if (at > 0)
            out[at++] = '|';
        for (char c : word)
            out[at++] = c;
    }
    return out;
}
inline constexpr std::array<char, joinedLength()> kJoinedBrushWords = joinedWords();
} // namespace detail

// "pen|bubbles|…": the words as the key table lists a choice's words.
inline constexpr const char *kBrushChoices = detail::kJoinedBrushWords.data();
// Each word is a whole string literal, so it ends in a nul.
inline constexpr const char *kDefaultBrushWord = kBrushWords[0].data();

} // namespace settings
