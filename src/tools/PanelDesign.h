#pragma once
// Where everything in the tool panel stands, in twips from the panel's
// top-left corner, what it shows, what it is called and what a press on it
// does: the name is what a screen reader says, in words a child's parent
// uses; the tooltip is the name and what it does ("Clear — wipes the
// picture"), and what it does is the control's description to a screen
// reader too.
#include "picture/Colour.h"

#include <QtGlobal>

#include <array>

struct TwipsRect
{
    int left, top, width, height;
};

// A control's place with its name and what a press on it does (none for a
// caption).
struct NamedTwipsRect
{
    int left, top, width, height;
    const char *name;
    const char *does = nullptr;
};

struct Swatch
{
    int left, top;
    OleColor colour;
    const char *colourName;
};

// Every name, what-it-does and colour below is English source text for the
// "Panel" catalogue context; the panel translates it where it shows it.
// A swatch is named by the background it gives.
inline constexpr const char *kSwatchName = QT_TRANSLATE_NOOP("Panel", "Background: %1");
inline constexpr const char *kSwatchDoes = QT_TRANSLATE_NOOP("Panel", "wipes the picture in this colour");

inline constexpr int kSwatchSide = 255;
inline constexpr int kSwatchColumns = 5;

inline constexpr std::array<Swatch, 15> kSwatches = {{
    {120, 240, 0x00FFFFFF, QT_TRANSLATE_NOOP("Panel", "white")},
    {360, 240, 0x00C0C0FF, QT_TRANSLATE_NOOP("Panel", "light pink")},
    {600, 240, 0x00C0E0FF, QT_TRANSLATE_NOOP("Panel", "light peach")},
    {840, 240, 0x00C0FFFF, QT_TRANSLATE_NOOP("Panel", "light yellow")},
    {1080, 240, 0x00C0FFC0, QT_TRANSLATE_NOOP("Panel", "light green")},
    {120, 480, 0x00FFFFC0, QT_TRANSLATE_NOOP("Panel", "light cyan")},
    {360, 480, 0x00FFC0C0, QT_TRANSLATE_NOOP("Panel", "light blue")},
    {600, 480, 0x00FFC0FF, QT_TRANSLATE_NOOP("Panel", "light magenta")},
    {840, 480, 0x000000FF, QT_TRANSLATE_NOOP("Panel", "red")},
    {1080, 480, 0x000080FF, QT_TRANSLATE_NOOP("Panel", "orange")},
    {120, 720, 0x0000FFFF, QT_TRANSLATE_NOOP("Panel", "yellow")},
    {360, 720, 0x0000C000, QT_TRANSLATE_NOOP("Panel", "green")},
    {600, 720, 0x00C00000, QT_TRANSLATE_NOOP("Panel", "dark blue")},
    {840, 720, 0x00800080, QT_TRANSLATE_NOOP("Panel", "purple")},
    {1080, 720, 0x00000000, QT_TRANSLATE_NOOP("Panel", "black")},
}};
static_assert(kSwatches.size() % kSwatchColumns == 0, "the swatches fill whole rows");

// Effect buttons by index; each shows its picture at its own size except the
// hoops picture, which is stretched to the control.
inline constexpr std::array<NamedTwipsRect, 10> kEffectButtons = {{
    {120, 1320, 420, 330, QT_TRANSLATE_NOOP("Panel", "Bubbles"),
     QT_TRANSLATE_NOOP("Panel", "draws bubbles where you drag")},
    {840, 1320, 315, 345, QT_TRANSLATE_NOOP("Panel", "Blocks"),
     QT_TRANSLATE_NOOP("Panel", "draws blocks where you drag")},
    {240, 1920, 405, 345, QT_TRANSLATE_NOOP("Panel", "Thick lines"),
     QT_TRANSLATE_NOOP("Panel", "draws bursts of thick lines where you drag")},
    {840, 1920, 255, 315, QT_TRANSLATE_NOOP("Panel", "Thin lines"),
     QT_TRANSLATE_NOOP("Panel", "draws bursts of thin lines where you drag")},
    {240, 2520, 300, 315, QT_TRANSLATE_NOOP("Panel", "Triangles"),
     QT_TRANSLATE_NOOP("Panel", "draws triangles where you drag")},
    {840, 3720, 435, 420, QT_TRANSLATE_NOOP("Panel", "Spray"),
     QT_TRANSLATE_NOOP("Panel", "sprays dots where you drag")},
    {240, 4320, 435, 420, QT_TRANSLATE_NOOP("Panel", "Rainbow rings"),
     QT_TRANSLATE_NOOP("Panel", "draws rainbow rings where you drag")},
    {240, 4920, 480, 480, QT_TRANSLATE_NOOP("Panel", "Eraser"), QT_TRANSLATE_NOOP("Panel", "rubs out where you drag")},
    {840, 4320, 480, 480, QT_TRANSLATE_NOOP("Panel", "Pen colour..."),
     QT_TRANSLATE_NOOP("Panel", "chooses a colour, then draws with the pen")}, // the colour dialog, then the pen
    {840, 2520, 405, 315, QT_TRANSLATE_NOOP("Panel", "Hoops"),
     QT_TRANSLATE_NOOP("Panel", "draws hoops where you drag")},
}};
inline constexpr int kStretchedEffectButton = 9;

inline constexpr std::array<NamedTwipsRect, 3> kStampButtons = {{
    {240, 3120, 390, 375, QT_TRANSLATE_NOOP("Panel", "Smiley stamp"),
     QT_TRANSLATE_NOOP("Panel", "stamps smileys where you click")},
    {840, 3120, 390, 375, QT_TRANSLATE_NOOP("Panel", "Star stamp"),
     QT_TRANSLATE_NOOP("Panel", "stamps stars where you click")},
    {240, 3720, 390, 375, QT_TRANSLATE_NOOP("Panel", "Heart stamp"),
     QT_TRANSLATE_NOOP("Panel", "stamps hearts where you click")},
}};

inline constexpr TwipsRect kPanelAtDesign = {120, 75, 1455, 6615};
inline constexpr NamedTwipsRect kSizeCaption = {120, 5280, 1215, 255,
                                                QT_TRANSLATE_NOOP("Panel", "Draw size")}; // Label2
inline constexpr NamedTwipsRect kClearButton = {120, 5520, 1215, 375, QT_TRANSLATE_NOOP("Panel", "Clear"),
                                                QT_TRANSLATE_NOOP("Panel", "wipes the picture")}; // Command3
// HScroll1
inline constexpr NamedTwipsRect kSizeScrollBar = {120, 5880, 1215, 255, QT_TRANSLATE_NOOP("Panel", "Draw size"),
                                                  QT_TRANSLATE_NOOP("Panel", "makes what you draw bigger or smaller")};
inline constexpr NamedTwipsRect kExitButton = {120, 6120, 1215, 375, QT_TRANSLATE_NOOP("Panel", "EXIT"),
                                               QT_TRANSLATE_NOOP("Panel", "ends the program")}; // Command2

// "Clear" and "EXIT" in words short enough for half the panel's width in
// small type, for the smallest screens in languages whose words are long;
// English's are short already.
struct ShortText
{
    const char *source;
    const char *comment;
};
inline constexpr ShortText kClearShort = QT_TRANSLATE_NOOP3(
    "Panel", "Clear", "Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters");
inline constexpr ShortText kExitShort = QT_TRANSLATE_NOOP3(
    "Panel", "EXIT", "Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters");

// What the panel and the canvas beside it are called.
inline constexpr const char *kPanelName = QT_TRANSLATE_NOOP("Panel", "Tools");
inline constexpr const char *kCanvasName = QT_TRANSLATE_NOOP("Panel", "Drawing canvas");
// What a screen reader adds to the canvas's name: how to draw on it without a mouse.
inline constexpr const char *kCanvasHow =
    QT_TRANSLATE_NOOP("Panel", "Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the "
                               "brush down and lifts it again.");

inline constexpr OleColor kPanelColour = 0x00404040;
inline constexpr OleColor kCaptionColour = 0x00C0FFC0;
