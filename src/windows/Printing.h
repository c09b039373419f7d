#pragma once
// File > Print, free of widgets: it asks, hides the tool panel, takes the
// window's picture, prints it and reports how it went.
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"

#include <QImage>
#include <functional>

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
inline const char *const kQuestion = "Print this picture?";
inline const char *const kSent = "This picture has been sent to the printer.";
inline const char *const kFailed = "The picture could not be printed.";
} // namespace printing
