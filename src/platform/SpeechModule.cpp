// The module the program loads when it first looks for a voice (see
// LoadedSpeech.h): it holds the speech engine and the libraries it needs.
#include "platform/QtSpeech.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Speech *quorveldraw_new_speech()
{
    return new QtSpeech;
}
