#include "replay/AnimationWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace animation {

const char *const kModuleName = "libquorveldraw-animation.so";
const char *const kFactory = "quorveldraw_new_animation_writer";

std::unique_ptr<AnimationWriter> load(QString *why, const QString &modulePath)
{
    const QString path = modulePath.isEmpty()
                             ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kModuleName))
                             : modulePath;
    // The module stays loaded for as long as the program runs: the writers'
    // code is in it.
    QLibrary module(path);
    using Factory = AnimationWriter *(*)();
    const auto make = reinterpret_cast<Factory>(module.resolve(kFactory));
    if (!make) {
        if (why)
            *why = QCoreApplication::translate("Animation", "moving pictures cannot be made here (%1)")
                       .arg(module.errorString());
        return nullptr;
    }
    return std::unique_ptr<AnimationWriter>(make());
}

} // namespace animation
