#include "windows/PromotionLayout.h"

// Every place is kept in single precision as the window stores it; the
// products with 1.2, 2.02 and 1.02 are worked out in double first, so a
// screen of 12000 twips puts the first panel at exactly 1076.2 after the
// spread, not at a value off in the last digit.
PromotionLayout layOutPromotion(float S, float H, const PromotionSizes &sizes)
{
    PromotionLayout l;

    // The picture fills the screen from its design place, slightly left of the edge.
    l.Image1 = {-45, 0, S, H};

    // Heading at the very top, centred.
    l.Label8.Width = sizes.Label8Width;
    l.Label8.Height = sizes.Label8Height;
    l.Label8.Top = 0;
    l.Label8.Left = (S - l.Label8.Width) / 2;

    // Closing line near the bottom, the OK button standing right on it.
    l.Label9.Width = sizes.Label9Width;
    l.Label9.Height = sizes.Label9Height;
    l.Label9.Top = float(double(H) - 1.2 * double(l.Label9.Height));
    l.Label9.Left = (S - l.Label9.Width) / 2;

    l.Command1.Width = sizes.Command1Width;
    l.Command1.Height = sizes.Command1Height;
    l.Command1.Left = (S - l.Command1.Width) / 2;
    l.Command1.Top = l.Label9.Top - l.Command1.Height;

    // Two by two panels under the heading, centred across the screen, with a
    // gap of 2 % of a panel between them.
    auto &[f1, f2, f3, f4] = l.Frame;
    for (AdPlace &f : l.Frame) {
        f.Width = sizes.FrameWidth;
        f.Height = sizes.FrameHeight;
    }
    f1.Left = float((double(S) - 2.02 * double(f1.Width)) / 2);
    f1.Top = l.Label8.Height + l.Label8.Top;
    f2.Top = f1.Top;
    f3.Top = float(1.02 * double(f1.Height) + double(f1.Top));
    f4.Top = f3.Top;
    f2.Left = float(1.02 * double(f1.Width) + double(f1.Left));
    f4.Left = f2.Left;
    f3.Left = f1.Left;

    // A taller screen has room to spare: move the grid down and open it up,
    // keeping it centred.
    if (H > kCompactGridMaxHeight) {
        f1.Top += 500;
        f2.Top += 500;
        f3.Top += 1000;
        f4.Top += 1000;
        f1.Left -= 500;
        f2.Left += 500;
        f3.Left -= 500;
        f4.Left += 500;
    }
    return l;
}
