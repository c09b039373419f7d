#pragma once
// Opens a web address with the system's handler. The result follows the
// shell's convention: above 32 is success; 2 means the address could not be
// opened at all (nothing found to open it with); other small numbers are
// other failures.
#include <QString>

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual int open(const QString &url) = 0;

    static constexpr int kNotFound = 2;
    static constexpr int kOpened = 33;
};
