#include "platform/QtPicturePrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool QtPicturePrinter::print(const QImage &picture, QString *why)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        if (why)
            *why = QStringLiteral("There is no default printer.");
        return false;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (why)
            *why = QStringLiteral("The printer did not accept the picture.");
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawImage(0, 0, picture);
    return painter.end();
}
