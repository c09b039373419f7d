#include "windows/Printing.h"

#include <QCoreApplication>
#include <QString>

bool printPicture(const PrintJob &job)
{
    if (!job.prompts.askYesNo(QCoreApplication::translate("Printing", printing::kQuestion)))
        return false;

    // The panel covers part of the picture: out of the way while it prints,
    // back only once the user has read how it went.
    job.setPanelVisible(false);
    QString why;
    const bool sent = job.printer.print(job.grabWindow(), &why);
    if (sent) {
        job.prompts.notify(QCoreApplication::translate("Printing", printing::kSent));
    } else {
        // Saying it was sent when it was not would leave a child waiting at
        // the printer for nothing.
        QString text = QCoreApplication::translate("Printing", printing::kFailed);
        if (!why.isEmpty())
            text += QStringLiteral("\n\n") + why;
        job.prompts.notify(text);
    }
    job.setPanelVisible(true);
    return sent;
}
