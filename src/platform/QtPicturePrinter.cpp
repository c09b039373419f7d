#include "platform/QtPicturePrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef QD_HAVE_CUPS
#include <QDir>
#include <QTemporaryFile>
#include <cups/cups.h>
#endif

namespace {
bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// The whole picture, as large as the printable area allows without
// distorting it, centred; a wide picture turns the page on its side.
bool paintPicture(QPrinter &printer, const QImage &picture, QString *why)
{
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(why, QCoreApplication::translate("Printing", "The printer could not be opened."));
    const QRect page = painter.viewport();
    QSizeF size = QSizeF(picture.size());
    size.scale(QSizeF(page.size()), Qt::KeepAspectRatio);
    const QRectF target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                        size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    if (!painter.end())
        return fail(why,
                    QCoreApplication::translate("Printing", "The picture could not be made ready for the printer."));
    return true;
}
} // namespace

bool QtPicturePrinter::print(const QImage &picture, QString *why)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    // With no print service running, or none set up, there is no printer to
    // choose from: telling the user to pick a default would send them looking
    // for one that is not there.
    if (target.isNull() && QPrinterInfo::availablePrinterNames().isEmpty())
        return fail(why, QCoreApplication::translate("Printing", printing::kUnavailable));
    if (target.isNull())
        return fail(why, QCoreApplication::translate("Printing",
                                                     "There is no default printer. Choose one in the system's printer "
                                                     "settings and try again."));
    if (target.state() == QPrinter::Error)
        return fail(why, QCoreApplication::translate("Printing", "The printer \"%1\" is stopped or reports a fault.")
                             .arg(target.description().isEmpty() ? target.printerName() : target.description()));

#ifdef QD_HAVE_CUPS
    // Qt's own CUPS path drops the scheduler's answer, so a queue that
    // refuses the job would look like success. Make the document ourselves
    // and hand it over, keeping the answer.
    QTemporaryFile document(QDir::tempPath() + QStringLiteral("/quorveldraw-XXXXXX.pdf"));
    if (!document.open())
        return fail(why,
                    QCoreApplication::translate("Printing", "There is no room to prepare the picture for printing."));
    document.close();
    const QPageSize paper = target.defaultPageSize();
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.fileName());
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setDocName(QStringLiteral("QuorvelDraw picture"));
    if (!paintPicture(printer, picture, why))
        return false;

    // A printer instance is named "queue/instance"; the scheduler knows the queue.
    const QByteArray queue = target.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(document.fileName()).constData(),
                                  "QuorvelDraw picture", 0, nullptr);
    if (job == 0)
        return fail(why, QString::fromUtf8(cupsLastErrorString()));
    return true;
#else
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("QuorvelDraw picture"));
    if (!paintPicture(printer, picture, why))
        return false;
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return fail(why, QCoreApplication::translate("Printing", "The printer did not accept the picture."));
    return true;
#endif
}
