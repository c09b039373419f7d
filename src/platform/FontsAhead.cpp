#include "platform/FontsAhead.h"

#include <QFontDatabase>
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
    // Asking for the families builds the list.
    finder_ = std::thread([] { QFontDatabase::families(); });
}

Typefaces::~Typefaces()
{
    if (finder_.joinable())
        finder_.join();
}

} // namespace fontsahead
