#pragma once
// Sends a picture to the system's default printer.
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace printing {
inline const char *const kUnavailable = QT_TRANSLATE_NOOP("Printing", "Printing is not available on this computer.");
} // namespace printing

class PicturePrinter
{
public:
    virtual ~PicturePrinter() = default;
    // True when the job was handed to the printer; on failure, false with a
    // short reason a user can act on in *why.
    virtual bool print(const QImage &picture, QString *why) = 0;
};
