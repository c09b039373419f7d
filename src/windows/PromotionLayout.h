#pragma once
// Where the promotion screen's controls go for a given screen size. Pure
// arithmetic in twips, so it can be checked for any screen without a display.
#include <array>

struct AdPlace
{
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// The sizes the layout reads but never changes. The defaults are the design
// sizes; the window hands in the closing line's size as fitted to its text.
struct PromotionSizes
{
    float Label8Width = 7215, Label8Height = 465;
    float Label9Width = 8265, Label9Height = 390;
    float Command1Width = 1545, Command1Height = 465;
    float FrameWidth = 4380, FrameHeight = 2985;
};

struct PromotionLayout
{
    AdPlace Image1;                // the stretched background
    AdPlace Label8;                // heading
    AdPlace Label9;                // closing line
    AdPlace Command1;              // "OK"
    std::array<AdPlace, 4> Frame;  // Frame1..Frame4: top left, top right, bottom left, bottom right
};

// Screens taller than this get the roomier grid: 600 pixels at 15 twips per
// pixel (9000 twips) already qualifies.
constexpr float kCompactGridMaxHeight = 8999;

// S and H: the screen's width and height in twips.
PromotionLayout layOutPromotion(float S, float H, const PromotionSizes &sizes = {});
