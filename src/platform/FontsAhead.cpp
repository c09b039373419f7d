#include "platform/FontsAhead.h"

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

Typefaces::Typefaces(Configuration &configuration, QList<QFont> firstFrame)
{
    // Two readers of the configuration at once would each build it.
    configuration.wait();
    // Made here, not on the second thread: the application's font may be
    // set on this one at any time once the window is being built.
    firstFrame.prepend(QFont());
    finder_ = std::thread([fonts = std::move(firstFrame)] {
        // The menus' font first, then the window's others. Looking a font up
        // builds the font list first, and the list of fonts to fall back on
        // for it; measuring words looks up the font as words use it.
        for (const QFont &font : fonts) {
            const QFontMetrics metrics(font);
            metrics.height();
            metrics.horizontalAdvance(QStringLiteral("Draw Size"));
        }
    });
}

Typefaces::~Typefaces()
{
    if (finder_.joinable())
        finder_.join();
}

} // namespace fontsahead
