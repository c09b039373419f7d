#pragma once
#include "platform/UrlOpener.h"

// Opens the address with the desktop's default handler.
class QtUrlOpener final : public UrlOpener
{
public:
    int open(const QString &url) override;
};
