#pragma once
// The program's picture files: read within bounds off the GUI thread, and,
// past a moment, a progress dialog whose Cancel stops the read.
#include "files/PictureFiles.h"

#include <QString>
#include <functional>

class ReadProgressDialog final : public ReadWait
{
public:
    // An application-modal dialog over the active window, titled "Opening
    // Picture", that follows permille() until done() or Cancel.
    bool showUntil(const QString &fileName, const std::function<bool()> &done,
                   const std::function<int()> &permille) override;
};

class QtPictureFiles final : public BoundedPictureFiles
{
public:
    explicit QtPictureFiles(const picturereader::Limits &limits = {})
        : BoundedPictureFiles(std::make_unique<ReadProgressDialog>(), limits)
    {
    }
};
