#include "tools/PanelLayout.h"

#include "tools/LowerButtons.h"
#include "tools/PanelDesign.h"
#include "tools/PanelHandlers.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

PanelLayout::PanelLayout(ToolPanel &panel, const QWidget &canvas, const DrawingSurface &surface)
    : panel_(panel)
    , canvas_(canvas)
    , surface_(surface)
    , buttonFont_(panel.Command2->font())
{
}

void PanelLayout::atStartUp(double screenHeightTwips)
{
    screenHeightTwips_ = screenHeightTwips;
    started_ = true;
    panel_.setScale(fittingScale(canvas_.height()));
    placeForScreen();
}

void PanelLayout::setScale(double chosen)
{
    chosenScale_ = chosen;
    layOut();
}

double PanelLayout::fittingScale(int canvasHeight) const
{
    // The panel as designed, with its margin above and below.
    const double designed = (2.0 * kPanelAtDesign.top + kPanelAtDesign.height) / panel_.twipsPerPixel();
    if (chosenScale_ <= 1.0 || designed * chosenScale_ <= canvasHeight)
        return std::max(chosenScale_, 1.0);
    constexpr double kSteps = 20;
    return std::max(1.0, std::floor(canvasHeight / designed * kSteps) / kSteps);
}

// The places the design gives for the screen, at the panel's scale: "Clear"
// and "EXIT" at fractions of the screen's height, the caption on the scroll
// bar, then out of each other's way.
void PanelLayout::placeForScreen()
{
    clearPlace_ = QRect();
    place();
    // Rows of the screen, whatever the panel's scale.
    const auto screenRow = [this](float twips) { return int(std::lround(twips / panel_.twipsPerPixel())); };
    panel_.Command2->move(panel_.Command2->x(), screenRow(float(0.8 * screenHeightTwips_)));
    panel_.Command3->move(panel_.Command3->x(), screenRow(float(0.75 * screenHeightTwips_)));
    // The caption sits directly on top of the scroll bar.
    QRect caption = panel_.Label2->geometry();
    caption.moveTop(panel_.HScroll1->geometry().top() - caption.height());
    panel_.Label2->setGeometry(caption);
    panel_.setSizeCaption(sizeCaption(std::int16_t(panel_.HScroll1->value())));
    clearPlace_ = panel_.Command3->geometry();
    exitPlace_ = panel_.Command2->geometry();
    captionPlace_ = caption;
    scrollBarPlace_ = panel_.HScroll1->geometry();
    fitLowerButtons();
}

// Worked out in the canvas's unit, then placed in pixels. It runs again when
// the maximised size arrives from the window manager, which on some desktops
// comes only after the window is shown. A canvas that grows or shrinks may
// change the scale the panel fits at: then it is placed anew, as at start-up.
void PanelLayout::layOut()
{
    const double scale = fittingScale(canvas_.height());
    if (scale != panel_.scale()) {
        panel_.setScale(scale);
        if (started_) {
            placeForScreen();
            return;
        }
    }
    place();
}

void PanelLayout::place()
{
    const DrawingSurface &s = surface_;
    const double panelWidth = panel_.width() / s.pixelsPerUnitX();
    const double left = s.ScaleWidth() - panelWidth;
    const double top = panel_.y() / s.pixelsPerUnitY();
    const double height = s.ScaleHeight() - 2 * top;
    panel_.setGeometry(int(std::lround(left * s.pixelsPerUnitX())), int(std::lround(top * s.pixelsPerUnitY())),
                       panel_.width(), int(std::lround(height * s.pixelsPerUnitY())));
    if (clearPlace_.isValid())
        fitLowerButtons();
}

// "Clear" and "EXIT" at their usual places, unless on this screen those cover
// the draw-size controls; the panel grows if they need more room below.
void PanelLayout::fitLowerButtons()
{
    QPushButton *clear = panel_.Command3;
    QPushButton *exit = panel_.Command2;
    const int lowestRow = canvas_.height() - panel_.y() - 1;
    // The free panel above the caption: up to the lowest of the controls
    // that stand wholly above it, less a gap.
    int lowestAbove = -1;
    for (const QWidget *w : panel_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != panel_.Label2 && w != panel_.HScroll1 && w != clear && w != exit &&
            w->geometry().bottom() < captionPlace_.top())
            lowestAbove = std::max(lowestAbove, w->geometry().bottom());
    const int roomAbove = captionPlace_.top() - (lowestAbove + 1) - kLowerButtonsGap;
    // The words in full wherever they fit; a language's short words only
    // where they fit nowhere else. Their names for a screen reader stay whole.
    clear->setText(QCoreApplication::translate("Panel", kClearButton.name));
    exit->setText(QCoreApplication::translate("Panel", kExitButton.name));
    LowerButtons places =
        placeClearAndExit(captionPlace_, scrollBarPlace_, clearPlace_, exitPlace_, lowestRow, roomAbove);
    // In some languages the words are longer than "Clear" and "EXIT", and
    // side by side each has half the width and on the shortest screens less
    // height: the type shrinks until both words fit inside their faces, the
    // same size on both, measured as drawn in the script's own font (Chinese
    // strokes reach lower than the serif's descent).
    FittedType type = lowerButtonsType(places);
    if (places.sideBySide && !type.fits) {
        const LowerButtons stacked = placeClearAndExit(captionPlace_, scrollBarPlace_, clearPlace_, exitPlace_,
                                                       lowestRow, roomAbove, false);
        if (!stacked.sideBySide) {
            places = stacked;
        } else {
            clear->setText(QCoreApplication::translate("Panel", kClearShort.source, kClearShort.comment));
            exit->setText(QCoreApplication::translate("Panel", kExitShort.source, kExitShort.comment));
        }
        type = lowerButtonsType(places);
    }
    panel_.Label2->setGeometry(captionPlace_.translated(0, -places.lift));
    panel_.HScroll1->setGeometry(scrollBarPlace_.translated(0, -places.lift));
    clear->setGeometry(places.clear);
    exit->setGeometry(places.exit);
    clear->setFont(type.font);
    exit->setFont(type.font);

    const int needed = std::max(places.clear.bottom(), places.exit.bottom()) + 1;
    if (needed > panel_.height())
        panel_.resize(panel_.width(), needed);
}

// The largest type, down to 6 pt, in which both words fit inside their
// faces, and whether even that is small enough.
PanelLayout::FittedType PanelLayout::lowerButtonsType(const LowerButtons &places) const
{
    const int room = std::min(places.clear.width(), places.exit.width()) - 6;
    const int tall = std::min(places.clear.height(), places.exit.height());
    FittedType type{buttonFont_, true};
    if (panel_.scale() != 1.0)
        type.font.setPointSizeF(buttonFont_.pointSizeF() * panel_.scale());
    for (const QPushButton *button : {panel_.Command3, panel_.Command2})
        type.font = fittedFont(type.font, button->text(), room, 6, tall);
    for (const QPushButton *button : {panel_.Command3, panel_.Command2}) {
        const QSize needed = textExtent(type.font, button->text());
        type.fits = type.fits && needed.width() <= room && needed.height() <= tall;
    }
    return type;
}
