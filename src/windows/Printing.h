#pragma once
// File > Print, free of widgets: it asks, hides the tool panel, takes the
// window's picture, prints it and reports how it went.
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"

#include <QImage>
#include <functional>
#include <QtGlobal>

struct PrintJob
{
    Prompts &prompts;
    PicturePrinter &printer;
    std::function<void(bool)> setPanelVisible;
    // The window's picture as it looks now, with whatever controls show.
    std::function<QImage()> grabWindow;
};

// Returns true when the picture went to the printer.
bool printPicture(const PrintJob &job);

namespace printing {
inline const char *const kQuestion = QT_TRANSLATE_NOOP("Printing", "Print this picture?");
inline const char *const kSent = QT_TRANSLATE_NOOP("Printing", "This picture has been sent to the printer.");
inline const char *const kFailed = QT_TRANSLATE_NOOP("Printing", "The picture could not be printed.");
} // namespace printing
