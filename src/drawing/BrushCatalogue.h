#pragma once
// Every brush a child can draw with, one row each: the mode it puts the
// canvas in, the word a settings file uses for it, the panel button that
// chooses it, what the Edit menu calls a press with it ("Undo Bubbles") and
// what a grown-up reads for it in Preferences, and the sound it makes.
// Everything else that names a
// brush reads it from here, so a new brush is one new row (and its drawing in
// Brushes.cpp, which is checked against this table as it compiles).
#include "drawing/DrawingState.h"
#include "platform/SoundNames.h"
#include "settings/BrushWords.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string_view>

// A button of the tool panel: an effect button or a stamp, by its index among
// its kind.
struct PanelButton
{
    enum Kind : std::uint8_t { Effect, Stamp };
    Kind kind;
    std::int16_t index;

    friend constexpr bool operator==(PanelButton, PanelButton) = default;
};

struct Brush
{
    DrawModes mode;
    std::string_view word; // in the settings file
    PanelButton button;
    // The button asks for a colour before the brush is chosen; a cancel
    // keeps the brush there was.
    bool asksColour;
    const char *stepName; // English source text of the "Steps" context
    const char *label;    // English source text of the "Preferences" context
    // Played on a press, and softly while the brush animates.
    Sound sound;
};

// In the order Preferences lists them, the settings' default first.
inline constexpr std::array<Brush, 13> kBrushes = {{
    {Pen, "pen", {PanelButton::Effect, 8}, true, QT_TRANSLATE_NOOP("Steps", "Pen"),
     QT_TRANSLATE_NOOP("Preferences", "Pen"), Sound::Scratch},
    {Bubbles, "bubbles", {PanelButton::Effect, 0}, false, QT_TRANSLATE_NOOP("Steps", "Bubbles"),
     QT_TRANSLATE_NOOP("Preferences", "Bubbles"), Sound::Pop},
    {Blocks, "blocks", {PanelButton::Effect, 1}, false, QT_TRANSLATE_NOOP("Steps", "Blocks"),
     QT_TRANSLATE_NOOP("Preferences", "Blocks"), Sound::Thud},
    {ThickBurst, "thickBurst", {PanelButton::Effect, 2}, false, QT_TRANSLATE_NOOP("Steps", "Thick Lines"),
     QT_TRANSLATE_NOOP("Preferences", "Thick lines"), Sound::Whoosh},
    {ThinBurst, "thinBurst", {PanelButton::Effect, 3}, false, QT_TRANSLATE_NOOP("Steps", "Thin Lines"),
     QT_TRANSLATE_NOOP("Preferences", "Thin lines"), Sound::Swish},
    {Triangles, "triangles", {PanelButton::Effect, 4}, false, QT_TRANSLATE_NOOP("Steps", "Triangles"),
     QT_TRANSLATE_NOOP("Preferences", "Triangles"), Sound::Ping},
    {Hoops, "hoops", {PanelButton::Effect, 9}, false, QT_TRANSLATE_NOOP("Steps", "Hoops"),
     QT_TRANSLATE_NOOP("Preferences", "Hoops"), Sound::Boing},
    {Spray, "spray", {PanelButton::Effect, 5}, false, QT_TRANSLATE_NOOP("Steps", "Spray"),
     QT_TRANSLATE_NOOP("Preferences", "Spray"), Sound::Hiss},
    {RainbowRings, "rainbowRings", {PanelButton::Effect, 6}, false, QT_TRANSLATE_NOOP("Steps", "Rainbow Rings"),
     QT_TRANSLATE_NOOP("Preferences", "Rainbow rings"), Sound::Shimmer},
    {Eraser, "eraser", {PanelButton::Effect, 7}, false, QT_TRANSLATE_NOOP("Steps", "Eraser"),
     QT_TRANSLATE_NOOP("Preferences", "Eraser"), Sound::Rub},
    {Stamp0, "smiley", {PanelButton::Stamp, 0}, false, QT_TRANSLATE_NOOP("Steps", "Smiley Stamp"),
     QT_TRANSLATE_NOOP("Preferences", "Smiley stamp"), Sound::Boop},
    {Stamp1, "star", {PanelButton::Stamp, 1}, false, QT_TRANSLATE_NOOP("Steps", "Star Stamp"),
     QT_TRANSLATE_NOOP("Preferences", "Star stamp"), Sound::Twinkle},
    {Stamp2, "heart", {PanelButton::Stamp, 2}, false, QT_TRANSLATE_NOOP("Steps", "Heart Stamp"),
     QT_TRANSLATE_NOOP("Preferences", "Heart stamp"), Sound::Heartbeat},
}};

// The brush of a mode, a settings word (as the settings spell it) or a
// panel button; none where nothing is.
constexpr const Brush *brushOfMode(std::int16_t mode)
{
    for (const Brush &brush : kBrushes)
        if (brush.mode == mode)
            return &brush;
    return nullptr;
}

constexpr const Brush *brushOfWord(std::string_view word)
{
    for (const Brush &brush : kBrushes)
        if (brush.word == word)
            return &brush;
    return nullptr;
}

constexpr const Brush *brushOfButton(PanelButton button)
{
    for (const Brush &brush : kBrushes)
        if (brush.button == button)
            return &brush;
    return nullptr;
}

namespace brush_checks {
// Whether a mode has its row, for the compile-time checks: by value, as the
// sanitizer build's checks make no address a constant.
constexpr bool hasMode(std::int16_t mode)
{
    for (const Brush &brush : kBrushes)
        if (brush.mode == mode)
            return true;
    return false;
}

// How many of the panel's buttons of a kind choose a brush; they are the
// buttons 0 to that count less one.
constexpr std::size_t buttonsOf(PanelButton::Kind kind)
{
    std::size_t count = 0;
    for (const Brush &brush : kBrushes)
        count += brush.button.kind == kind ? 1 : 0;
    return count;
}

constexpr bool wordsAreTheSettings()
{
    if (kBrushes.size() != settings::kBrushWords.size())
        return false;
    for (std::size_t i = 0; i < kBrushes.size(); ++i)
        if (kBrushes[i].word != settings::kBrushWords[i])
            return false;
    return true;
}

// Counted rather than compared by address: the sanitizer build's checks
// make an address no constant a compiler may compare.
constexpr bool oneRowEach()
{
    for (std::int16_t mode = Bubbles; mode <= Hoops; ++mode) {
        std::size_t rows = 0;
        for (const Brush &brush : kBrushes)
            rows += brush.mode == mode ? 1 : 0;
        if (rows != 1)
            return false;
    }
    for (const Brush &brush : kBrushes) {
        std::size_t words = 0;
        std::size_t buttons = 0;
        for (const Brush &other : kBrushes) {
            words += other.word == brush.word ? 1 : 0;
            buttons += other.button == brush.button ? 1 : 0;
        }
        if (words != 1 || buttons != 1)
            return false;
        if (brush.button.index < 0 || std::size_t(brush.button.index) >= buttonsOf(brush.button.kind))
            return false;
    }
    return true;
}

// Every brush sounds, and like no other: a child tells them apart by ear.
constexpr bool aSoundEach()
{
    for (const Brush &brush : kBrushes) {
        if (brush.sound == Sound::None)
            return false;
        std::size_t same = 0;
        for (const Brush &other : kBrushes)
            same += other.sound == brush.sound ? 1 : 0;
        if (same != 1)
            return false;
    }
    return true;
}
} // namespace brush_checks

static_assert(brush_checks::wordsAreTheSettings(), "a brush's word is the settings' word in the same place");
static_assert(brush_checks::oneRowEach(),
              "one row for each mode, and no mode, word or button twice; the buttons of a kind are numbered from 0");
static_assert(brush_checks::aSoundEach(), "every brush has a sound of its own");
