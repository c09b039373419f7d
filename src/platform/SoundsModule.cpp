// The module the program loads when it first looks for a sound device (see
// LoadedSounds.h): it holds the sound library and the sounds themselves,
// made at build time and compiled in under :/sounds.
#include "platform/QtSounds.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Sounds *quorveldraw_new_sounds()
{
    return new QtSounds;
}
