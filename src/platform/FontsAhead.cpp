#include "platform/FontsAhead.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>

namespace fontsahead {

Configuration::Configuration()
    : reader_([] { FcInit(); })
{
}

Configuration::~Configuration()
{
    wait();
}

void Configuration::wait()
{
    if (reader_.joinable())
        reader_.join();
}

Typefaces::Typefaces(Configuration &configuration)
{
    // Two readers of the configuration at once would each build it.
    configuration.wait();
    finder_ = std::thread([] {
        // The menus' and dialogs' font, then the panel's. Looking a font up
        // builds the font list first, and the list of fonts to fall back on
        // for it, which the whole program shares.
        QFontMetrics(QFont()).height();
        QFontMetrics(timesBold(12)).height();
    });
}

Typefaces::~Typefaces()
{
    if (finder_.joinable())
        finder_.join();
}

} // namespace fontsahead
