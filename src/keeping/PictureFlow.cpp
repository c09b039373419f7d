/*
 * Runs save and open through a PictureJob's three services: a dialog gives the path, the files
 * object reads or writes, and a failure goes to the prompts. An empty path means the user
 * cancelled, so nothing is said.
 */
#include "keeping/PictureFlow.h"

namespace {
void tell(Prompts &prompts, const char *what, const QString &why)
{
    QString text = QString::fromLatin1(what);
    // A failure that gives no reason shows the headline alone, without trailing blank lines.
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    prompts.notify(text);
}
} // namespace

QString suggestedPictureName(const QDateTime &now)
{
    return QStringLiteral("QuorvelDraw %1.png").arg(now.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
}

bool savePicture(const PictureJob &job, const QImage &picture, const QDateTime &now)
{
    const QString path = job.dialogs.askSavePath(suggestedPictureName(now));
    if (path.isEmpty())
        return false;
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
    if (!picture)
        tell(job.prompts, pictureFlow::kOpenFailed, why);
    return picture;
}
