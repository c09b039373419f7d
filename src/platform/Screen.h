#pragma once
// The screen as the program measures it: in twips, 1/1440 inch.
#include <QSizeF>
#include <QString>

namespace screen {
double twipsPerPixel();     // from the screen's logical DPI: 15 at 96 DPI
QSizeF sizeInTwips();       // the primary screen, pixels x twips per pixel
qreal devicePixelRatio();
QString programFolder();    // the folder the executable lives in
} // namespace screen
