#pragma once
#include "platform/PicturePrinter.h"

// Prints through the system's default printer.
class QtPicturePrinter final : public PicturePrinter
{
public:
    bool print(const QImage &picture, QString *why) override;
};
