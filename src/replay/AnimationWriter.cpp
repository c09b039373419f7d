/*
 * Loads an animation writer from its module on demand and wraps the loader's reason in a
 * translated message.
 */
#include "replay/AnimationWriter.h"

#include "platform/Module.h"

#include <QCoreApplication>

namespace animation {

const char *const kModuleName = "libquorveldraw-animation.so";
const char *const kFactory = "quorveldraw_new_animation_writer";

std::unique_ptr<AnimationWriter> load(QString *why, const QString &modulePath)
{
    QString loadWhy;
    std::unique_ptr<AnimationWriter> writer = module::make<AnimationWriter>(kModuleName, kFactory, modulePath, &loadWhy);
    // The loader's reason is collected even when why is null.
    if (!writer && why)
        *why = QCoreApplication::translate("Animation", "moving pictures cannot be made here (%1)").arg(loadWhy);
    return writer;
}

} // namespace animation
