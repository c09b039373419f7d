#pragma once
// The screen as the program measures it: in twips, 1/1440 inch.
#include <QRect>
#include <QSizeF>
#include <QString>

class QWidget;

namespace screen {
double twipsPerPixel();     // from the screen's logical DPI: 15 at 96 DPI
QSizeF sizeInTwips();       // the primary screen, pixels x twips per pixel
QRect geometryOf(const QWidget *w); // the screen a window is on, in pixels
qreal devicePixelRatio();
QString programFolder();    // the folder the executable lives in
} // namespace screen
