#pragma once
// The system's printer, brought in only when the user first prints: the
// printing libraries (and the print service's, with everything they pull in)
// are a module of their own beside the program, so that starting the
// program never waits for them.
#include "platform/PicturePrinter.h"

#include <QString>
#include <memory>

class LoadedPrinter final : public PicturePrinter
{
public:
    // The module's file name, beside the program.
    static const char *const kModuleName;
    // The module's symbol that makes its printer.
    static const char *const kFactory;

    // modulePath: where the module is; left out, beside the program.
    explicit LoadedPrinter(QString modulePath = {});
    ~LoadedPrinter() override;

    bool print(const QImage &picture, QString *why) override;

private:
    QString modulePath_;
    std::unique_ptr<PicturePrinter> printer_;
    bool tried_ = false;
};
