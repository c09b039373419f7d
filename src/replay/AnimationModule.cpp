// The module the program loads when a replay is first saved (see
// AnimationWriter.h): it holds the WebP encoder and its libraries.
#include "replay/WebpAnimation.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT AnimationWriter *quorveldraw_new_animation_writer()
{
    return new WebpAnimation;
}
