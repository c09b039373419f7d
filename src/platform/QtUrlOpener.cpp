/*
 * Hands the address to the desktop's handler; refusal becomes kNotFound.
 */
#include "platform/QtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

int QtUrlOpener::open(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url)) ? kOpened : kNotFound;
}
