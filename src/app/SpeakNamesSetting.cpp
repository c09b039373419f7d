#include "app/SpeakNamesSetting.h"

#include <QSettings>

namespace {
const char *const kKey = "speakNames";
const QString kOrganisation = QStringLiteral("QuorvelDraw");
const QString kApplication = QStringLiteral("QuorvelDraw");
} // namespace

bool speaknames::remembered()
{
    const QSettings s(kOrganisation, kApplication);
    return s.value(QLatin1String(kKey), false).toBool();
}

void speaknames::remember(bool on)
{
    QSettings s(kOrganisation, kApplication);
    s.setValue(QLatin1String(kKey), on);
}
