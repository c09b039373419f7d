#include "platform/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char *const kLastFolderKey = "files/lastFolder";

// The program's own settings file, whatever the application object is called.
const QString kSettingsName = QStringLiteral("QuorvelDraw");

QString run(QFileDialog &dialog)
{
    // Qt's own dialog looks and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Wide enough that its columns ("11.2 KiB", "PNG Image") are read whole,
    // never wider than the screen leaves room for; the columns other than
    // the name take what their texts need.
    const QRect area = dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 800, 600);
    dialog.resize(std::min(820, area.width() * 9 / 10), std::min(520, area.height() * 9 / 10));
    if (auto *details = dialog.findChild<QTreeView *>()) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The places on the left wide enough for a folder's name, and no wider
    // than a small screen can spare from the files.
    if (auto *split = dialog.findChild<QSplitter *>(); split && split->count() == 2) {
        const int places = std::min(180, dialog.width() / 5);
        split->setSizes({places, dialog.width() - places});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString freeNameIn(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QFileInfo asked(name);
    const QString base = asked.completeBaseName();
    const QString ending = asked.suffix().isEmpty() ? QString() : QStringLiteral(".") + asked.suffix();
    QString candidate = name;
    for (int n = 2; dir.exists(candidate) && n < 10000; ++n)
        candidate = QStringLiteral("%1 %2%3").arg(base).arg(n).arg(ending);
    return candidate;
}

QString QtFileDialogs::startFolder(bool saving) const
{
    const bool chosen = !picturesFolder_.isEmpty() && QFileInfo(picturesFolder_).isDir();
    if (saving && chosen)
        return picturesFolder_;
    QSettings settings(kSettingsName, kSettingsName);
    const QString last = settings.value(QLatin1String(kLastFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    if (chosen)
        return picturesFolder_;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir().mkpath(pictures))
        return pictures;
    return QDir::homePath();
}

void QtFileDialogs::remember(const QString &chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    QSettings settings(kSettingsName, kSettingsName);
    settings.setValue(QLatin1String(kLastFolderKey), QFileInfo(chosenPath).absolutePath());
}

QString QtFileDialogs::askSavePath(const QString &suggestedName)
{
    const QString folder = startFolder(true);
    QFileDialog dialog(parent_, QCoreApplication::translate("Files", "Save Picture"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("Files", "PNG picture (*.png)"),
                           QCoreApplication::translate("Files", "JPEG picture (*.jpg *.jpeg)"),
                           QCoreApplication::translate("Files", "BMP picture (*.bmp)")});
    // A name typed without an extension gets the chosen kind's.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("*.jpg"))   ? QStringLiteral("jpg")
                                : filter.contains(QLatin1String("*.bmp")) ? QStringLiteral("bmp")
                                                                          : QStringLiteral("png"));
    });
    dialog.selectFile(freeNameIn(folder, suggestedName));
    const QString path = run(dialog);
    remember(path);
    return path;
}

QString QtFileDialogs::askOpenPath()
{
    QFileDialog dialog(parent_, QCoreApplication::translate("Files", "Open Picture"), startFolder(false));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("Files", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"),
                           QCoreApplication::translate("Files", "All files (*)")});
    const QString path = run(dialog);
    remember(path);
    return path;
}
