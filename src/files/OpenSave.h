#pragma once
// File > Save Picture... and File > Open Picture..., free of widgets: they ask
// for a name, read or write the file and tell the user plainly when that
// failed and why.
#include "platform/FileDialogs.h"
#include "files/PictureFiles.h"
#include "platform/Prompts.h"

#include <QDateTime>
#include <QImage>
#include <optional>
#include <QtGlobal>

struct PictureJob
{
    Prompts &prompts;
    FileDialogs &dialogs;
    PictureFiles &files;
};

// The name the save dialog suggests, e.g. "QuorvelDraw 2026-12-14 15-04-05.png":
// to the second, so that two saves in a minute are not offered one name.
QString suggestedPictureName(const QDateTime &now);

// Returns true when the picture was written. A name without an ending gets
// ".png" (asking first before it replaces a file of that name); a name that
// asks for a kind of picture the program does not write is refused, and the
// user is told which kinds it writes.
bool savePicture(const PictureJob &job, const QImage &picture, const QDateTime &now);

// The picture the user chose, or nothing when they cancelled or it could not
// be read (they have been told why).
std::optional<QImage> openPicture(const PictureJob &job);

namespace pictureFlow {
inline const char *const kSaveFailed = QT_TRANSLATE_NOOP("Files", "The picture could not be saved.");
inline const char *const kOpenFailed = QT_TRANSLATE_NOOP("Files", "The picture could not be opened.");
} // namespace pictureFlow
