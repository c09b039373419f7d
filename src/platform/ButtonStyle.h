#pragma once
// Push buttons with an icon and a text (the desktop gives Close, OK and
// Cancel an icon of their own) laid out in a right-to-left language as in
// a left-to-right one, mirrored: the icon and the text side by side in the
// middle of the button, the icon on the side the text begins. The
// toolkit's styles align such a text for left to right and then mirror the
// alignment, squeezing it into the button's far corner.
#include <QProxyStyle>

class MirroredButtonStyle : public QProxyStyle
{
public:
    // Over the style named `base` (the one the application has, whether
    // the desktop's or one asked for with -style).
    explicit MirroredButtonStyle(const QString &base)
        : QProxyStyle(base)
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

namespace buttonstyle {
// Makes the application's style lay out right-to-left buttons as above;
// once: the style stays for a later language, where left-to-right buttons
// are drawn by the style beneath as before.
void mirrorRightToLeftButtons();
} // namespace buttonstyle
