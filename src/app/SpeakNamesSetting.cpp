/*
 * Reads and writes the speakNames key through the standard settings files, reading them afresh on
 * each call.
 */
#include "app/SpeakNamesSetting.h"

#include "settings/Settings.h"

namespace {
settings::Settings current()
{
    QStringList ignored; // said once already, when the program started
    return settings::Settings::read(settings::Settings::standardFiles(), {}, &ignored);
}
} // namespace

bool speaknames::remembered()
{
    return current().speakNames();
}

void speaknames::remember(bool on)
{
    // Any reason the change is refused is dropped.
    QString why;
    current().change(QString::fromLatin1(settings::kSpeakNames), on ? QStringLiteral("true") : QStringLiteral("false"),
                     &why);
}
