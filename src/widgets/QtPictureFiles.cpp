#include "widgets/QtPictureFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

bool ReadProgressDialog::showUntil(const QString &fileName, const std::function<bool()> &done,
                                   const std::function<int()> &permille)
{
    QEventLoop loop;
    QProgressDialog progress(QCoreApplication::translate("Files", "Opening \"%1\"...").arg(fileName),
                             QCoreApplication::translate("Files", "Cancel"), 0, 1000, QApplication::activeWindow());
    progress.setWindowTitle(QCoreApplication::translate("Files", "Opening Picture"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 48); // the title shows whole
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QDialog::rejected, &loop, &QEventLoop::quit);
    // The read cannot signal from its thread into this loop: it is looked at
    // often enough that the bar moves smoothly and the end shows at once.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        if (done())
            loop.quit();
        if (progress.wasCanceled())
            loop.quit();
        else
            progress.setValue(permille());
    });
    poll.start();
    progress.show();
    if (!done() && !progress.wasCanceled())
        loop.exec();
    return done();
}
