#include "platform/LoadedPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

const char *const LoadedPrinter::kModuleName = "libquorveldraw-print.so";
const char *const LoadedPrinter::kFactory = "quorveldraw_new_printer";

LoadedPrinter::LoadedPrinter(QString modulePath)
    : modulePath_(std::move(modulePath))
{
}

// The module stays loaded for as long as the program runs: the printer's
// code is in it.
LoadedPrinter::~LoadedPrinter() = default;

bool LoadedPrinter::print(const QImage &picture, QString *why)
{
    if (!tried_) {
        tried_ = true;
        const QString path = modulePath_.isEmpty()
                                 ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kModuleName))
                                 : modulePath_;
        QLibrary module(path);
        using Factory = PicturePrinter *(*)();
        if (const auto make = reinterpret_cast<Factory>(module.resolve(kFactory)))
            printer_.reset(make());
        else
            qWarning("Printing is not available: %s", qPrintable(module.errorString()));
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
