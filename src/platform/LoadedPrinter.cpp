#include "platform/LoadedPrinter.h"

#include "platform/Module.h"

#include <QCoreApplication>

const char *const LoadedPrinter::kModuleName = "libquorveldraw-print.so";
const char *const LoadedPrinter::kFactory = "quorveldraw_new_printer";

LoadedPrinter::LoadedPrinter(QString modulePath)
    : modulePath_(std::move(modulePath))
{
}

LoadedPrinter::~LoadedPrinter() = default;

bool LoadedPrinter::print(const QImage &picture, QString *why)
{
    if (!tried_) {
        tried_ = true;
        QString loadWhy;
        printer_ = module::make<PicturePrinter>(kModuleName, kFactory, modulePath_, &loadWhy);
        if (!printer_)
            qWarning("Printing is not available: %s", qPrintable(loadWhy));
    }
    if (!printer_) {
        // The program was installed without its printing part, or it was
        // damaged: for the user, there is no printing here.
        if (why)
            *why = QCoreApplication::translate("Printing", printing::kUnavailable);
        return false;
    }
    return printer_->print(picture, why);
}
