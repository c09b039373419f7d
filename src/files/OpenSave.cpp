/*
 * Runs the save and open flows over three injected services: dialogs ask for a path, files read or
 * write, and prompts ask or tell. Saving suggests a name stamped to the second, adds ".png" to a
 * name without an ending, and checks the ending before anything is written. After the dialog, each
 * failure is told with a translated reason; a cancel returns quietly.
 */
#include "files/OpenSave.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
void tell(Prompts &prompts, const char *what, const QString &why)
{
    // what is a source text marked for the "Files" context, translated here; the reason follows a
    // blank line only when one was given.
    QString text = QCoreApplication::translate("Files", what);
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    prompts.notify(text);
}
} // namespace

QString suggestedPictureName(const QDateTime &now)
{
    return QStringLiteral("QuorvelDraw %1.png").arg(now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
}

bool savePicture(const PictureJob &job, const QImage &picture, const QDateTime &now)
{
    QString path = job.dialogs.askSavePath(suggestedPictureName(now));
    if (path.isEmpty())
        return false;
    // "sketch" becomes "sketch.png" and "sketch." also becomes "sketch.png"; a path with no file
    // name is left as is and refused below.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).fileName().isEmpty()) {
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("png") : QStringLiteral(".png");
        // The dialog asked about the name as typed, not this one.
        if (QFileInfo::exists(path) &&
            !job.prompts.askYesNo(
                QCoreApplication::translate("Files", "\"%1\" already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(path).fileName())))
            return false;
    }
    // An ending such as ".gif" is refused before writing, and the user is told which kinds are
    // written.
    if (pictureFormatFor(path).isEmpty()) {
        tell(job.prompts, pictureFlow::kSaveFailed, writableKindsNotice(path));
        return false;
    }
    QString why;
    if (job.files.save(picture, path, &why))
        return true;
    tell(job.prompts, pictureFlow::kSaveFailed, why);
    return false;
}

std::optional<QImage> openPicture(const PictureJob &job)
{
    const QString path = job.dialogs.askOpenPath();
    if (path.isEmpty())
        return std::nullopt;
    QString why;
    std::optional<QImage> picture = job.files.load(path, &why);
    // A failed read is told here and still returns the empty result.
    if (!picture)
        tell(job.prompts, pictureFlow::kOpenFailed, why);
    return picture;
}
