#pragma once
// Whether anything could play sound for this user, asked without loading any
// sound library: a sound server's socket, or a sound card's playback device.
// Cheap enough for start-up, and what keeps a machine without sound from
// loading the sound libraries at all.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <unistd.h>

namespace soundserver {

inline bool canPlay()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    // PulseAudio's socket; PipeWire offers the same one.
    if (QFileInfo::exists(runtime + QStringLiteral("/pulse/native")))
        return true;
    // A sound card's playback device, for a sound library's own ALSA output.
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*D*p")}, QDir::System).isEmpty();
}

} // namespace soundserver
