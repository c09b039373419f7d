#pragma once
// File > Save Picture... and File > Open Picture..., free of widgets: they ask
// for a name, read or write the file and tell the user plainly when that
// failed and why.
#include "platform/FileDialogs.h"
#include "keeping/PictureFiles.h"
#include "platform/Prompts.h"

#include <QDateTime>
#include <QImage>
#include <optional>

struct PictureJob
{
    Prompts &prompts;
    FileDialogs &dialogs;
    PictureFiles &files;
};

// The name the save dialog suggests, e.g. "QuorvelDraw 2026-12-14 15-04.png".
QString suggestedPictureName(const QDateTime &now);

// Returns true when the picture was written.
bool savePicture(const PictureJob &job, const QImage &picture, const QDateTime &now);

// The picture the user chose, or nothing when they cancelled or it could not
// be read (they have been told why).
std::optional<QImage> openPicture(const PictureJob &job);

namespace pictureFlow {
inline const char *const kSaveFailed = "The picture could not be saved.";
inline const char *const kOpenFailed = "The picture could not be opened.";
} // namespace pictureFlow
