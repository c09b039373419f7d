/*
 * Reads the primary screen, or a widget's, for sizes in twips and pixels, and falls back to fixed
 * values when there is no screen.
 */
#include "platform/Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace screen {

double twipsPerPixel()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    // There are 1440 twips to an inch: at 96 dpi a pixel is 15 twips, which is also the value used
    // when dpi is not positive.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSizeF sizeInTwips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return QSizeF(px) * twipsPerPixel();
}

QRect geometryOf(const QWidget *w)
{
    const QScreen *s = w ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

qreal devicePixelRatio()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace screen
