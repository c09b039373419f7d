#include "platform/FileDialogs.h"
#include "platform/SafeOpen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

namespace {
const char *const kLastFolderKey = "files/lastFolder";

// More than any settings file a person writes; a bigger one is not read.
constexpr qint64 kMostSettingsBytes = 1024 * 1024;

// Whether the folder memory may be read and written: only while the
// settings file is absent or a plain file of a sane size. Anything else (a
// pipe, a device, a link that leads nowhere) would have the settings reader
// wait for ever or read without end, and the dialog is worth more than the
// folder it starts in.
bool memoryUsable(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return true; // made by the first folder remembered
    QFile checked;
    return safeopen::openRegularFile(file, checked, kMostSettingsBytes);
}

QString realPath(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : real;
}

// Whether real (a real path) is one of the folders or inside one.
bool inside(const QString &real, const QStringList &folders)
{
    return std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
        const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
        return real == folder || real.startsWith(prefix);
    });
}

// Whether real is a folder on the way down to one of the folders.
bool above(const QString &real, const QStringList &folders)
{
    const QString prefix = real.endsWith(u'/') ? real : real + u'/';
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString &folder) { return folder.startsWith(prefix); });
}

// Shows only what lies in the allowed folders, and the folders on the way
// down to them (without those the views have no root to show from). A link
// counts where it leads.
class AllowedOnly final : public QSortFilterProxyModel
{
public:
    AllowedOnly(QStringList folders, QObject *parent)
        : QSortFilterProxyModel(parent)
        , folders_(std::move(folders))
    {
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return false;
        const QString path = files->filePath(files->index(row, 0, parent));
        if (path.isEmpty())
            return false;
        const QString real = realPath(path);
        return inside(real, folders_) || above(real, folders_);
    }

private:
    QStringList folders_;
};

using Purpose = QtFileDialogs::Purpose;

// Qt's own dialog with everything that changes the disk taken out, and,
// given the folders, kept inside them.
class ChildFileDialog final : public QFileDialog
{
public:
    ChildFileDialog(QWidget *parent, const QString &title, const QString &folder, Purpose purpose,
                    QStringList allowed)
        : QFileDialog(parent, title, folder)
        , purpose_(purpose)
        , allowed_(std::move(allowed))
        , lastInside_(folder)
    {
        setObjectName(QStringLiteral("ChildFileDialog"));
        // Qt's own dialog looks and behaves the same on every desktop, and
        // only its widgets can be made safe.
        setOption(QFileDialog::DontUseNativeDialog);
        // Nothing is deleted, renamed or made: the model refuses every
        // change, and the ways to ask for one are taken away as well.
        setOption(QFileDialog::ReadOnly);
        for (QAction *a : findChildren<QAction *>()) {
            const QString name = a->objectName();
            if (name == QLatin1String("qt_rename_action") || name == QLatin1String("qt_delete_action") ||
                name == QLatin1String("qt_new_folder_action")) {
                a->setEnabled(false);
                a->setVisible(false);
                a->setShortcuts({});
            }
        }
        for (QShortcut *s : findChildren<QShortcut *>())
            if (s->key() == QKeySequence(QKeySequence::Delete) || s->key() == QKeySequence(Qt::Key_Delete) ||
                s->key() == QKeySequence(Qt::SHIFT | Qt::Key_Delete))
                s->setEnabled(false);
        if (auto *button = findChild<QToolButton *>(QStringLiteral("newFolderButton")))
            button->hide();
        // No menu (its Rename, Delete, New Folder), no editing in place, no
        // dragging a file out to somewhere it is moved from, no folder
        // dropped into the places.
        for (QAbstractItemView *view : findChildren<QAbstractItemView *>()) {
            view->setContextMenuPolicy(Qt::NoContextMenu);
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->setDragEnabled(false);
            view->setDragDropMode(QAbstractItemView::NoDragDrop);
            view->setAcceptDrops(false);
            view->viewport()->setAcceptDrops(false);
        }
        if (allowed_.isEmpty())
            return;
        setProxyModel(new AllowedOnly(allowed_, this));
        QList<QUrl> places;
        for (const QString &f : allowed_)
            places << QUrl::fromLocalFile(f);
        setSidebarUrls(places);
        setHistory({});
        // Every way to another folder (the places, the list above, Back,
        // the parent button, Backspace, a typed path) ends in the model's
        // root changing: a folder outside is left again at once.
        if (auto *files = findChild<QFileSystemModel *>())
            connect(files, &QFileSystemModel::rootPathChanged, this, [this] { keepInside(); },
                    Qt::QueuedConnection);
        connect(this, &QFileDialog::directoryEntered, this, [this] { keepInside(); }, Qt::QueuedConnection);
        keepInside();
    }

    void accept() override
    {
        const QString target = selectedFiles().value(0);
        const QFileInfo info(target);
        // A folder chosen is entered, as the dialog always does; one outside
        // is left again by keepInside.
        if (!target.isEmpty() && info.isDir()) {
            QFileDialog::accept();
            return;
        }
        if (purpose_ != Purpose::Open) {
            const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            const QString typed = edit ? edit->text() : info.fileName();
            // A grown-up saving a picture may type a whole path where the
            // folders are open; a moving picture, and any file where they
            // are not, takes a name only.
            const bool paths = purpose_ == Purpose::SavePicture && allowed_.isEmpty();
            const QString why = nameProblem(paths && typed.contains(u'/') ? QFileInfo(typed).fileName() : typed);
            if (!why.isEmpty()) {
                refuse(why);
                return;
            }
        }
        if (!allowed_.isEmpty() &&
            (!inside(realPath(info.absolutePath()), allowed_) || (info.exists() && !inside(realPath(target), allowed_)))) {
            refuse(QCoreApplication::translate("Files", "Only the picture folders can be used here."));
            return;
        }
        QFileDialog::accept();
    }

private:
    void refuse(const QString &why)
    {
        QMessageBox box(QMessageBox::Information, windowTitle(), why, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NameRefused"));
        box.exec();
    }

    void keepInside()
    {
        const QString here = realPath(directory().absolutePath());
        if (!inside(here, allowed_)) {
            setDirectory(lastInside_);
            return;
        }
        lastInside_ = here;
        // Up from an allowed folder is outside: nothing to press.
        if (auto *up = findChild<QToolButton *>(QStringLiteral("toParentButton")))
            up->setEnabled(!allowed_.contains(here));
    }

    Purpose purpose_;
    QStringList allowed_; // empty: anywhere
    QString lastInside_;
};

// Wide enough that its columns ("11.2 KiB", "PNG Image") are read whole,
// never wider than the screen leaves room for.
void fitToScreen(QFileDialog &dialog)
{
    const QRect area = dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 800, 600);
    dialog.resize(std::min(820, area.width() * 9 / 10), std::min(520, area.height() * 9 / 10));
    // The columns other than the name take what their texts need.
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
}

QString chosenDir(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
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

QString nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Files", "Please type a name for the file.");
    for (const QChar c : {u'*', u'?', u'[', u']'})
        if (name.contains(c))
            return QCoreApplication::translate("Files", "A name cannot have %1 in it. Please use letters and "
                                                        "numbers.")
                .arg(c);
    if (name.contains(u'/') || name.contains(u'\\'))
        return QCoreApplication::translate("Files", "A name cannot have / or \\ in it. Please type a name only "
                                                    "and choose the folder in the list.");
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.' || c.isSpace(); }))
        return QCoreApplication::translate("Files", "A name cannot be only dots and spaces. Please use "
                                                    "letters and numbers.");
    return {};
}

QString QtFileDialogs::memoryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QuorvelDraw/QuorvelDraw.conf");
}

QString QtFileDialogs::picturesFolder() const
{
    if (const QString chosen = chosenDir(picturesFolder_); !chosen.isEmpty())
        return chosen;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir().mkpath(pictures))
        return pictures;
    return QDir::homePath();
}

QString QtFileDialogs::exportFolder() const
{
    const QString chosen = chosenDir(exportFolder_);
    return chosen.isEmpty() ? picturesFolder() : chosen;
}

QStringList QtFileDialogs::allowedFolders() const
{
    QStringList folders{realPath(picturesFolder())};
    if (const QString more = realPath(exportFolder()); !folders.contains(more))
        folders << more;
    return folders;
}

QString QtFileDialogs::lastFolder() const
{
    const QString file = memoryFile();
    if (!memoryUsable(file))
        return {};
    const QSettings memory(file, QSettings::IniFormat);
    const QString last = memory.value(QLatin1String(kLastFolderKey)).toString();
    if (last.isEmpty() || !QFileInfo(last).isDir())
        return {};
    if (!foldersOutside_ && !inside(realPath(last), allowedFolders()))
        return {};
    return last;
}

QString QtFileDialogs::startFolder(Purpose purpose) const
{
    // A folder a parent chose is where what the child makes goes.
    if (purpose == Purpose::SaveAnimation) {
        if (const QString chosen = chosenDir(exportFolder_); !chosen.isEmpty())
            return chosen;
    }
    if (purpose != Purpose::Open) {
        if (const QString chosen = chosenDir(picturesFolder_); !chosen.isEmpty())
            return chosen;
    }
    if (const QString last = lastFolder(); !last.isEmpty())
        return last;
    return purpose == Purpose::SaveAnimation ? exportFolder() : picturesFolder();
}

void QtFileDialogs::remember(const QString &chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    const QString file = memoryFile();
    if (!memoryUsable(file))
        return;
    QSettings memory(file, QSettings::IniFormat);
    memory.setValue(QLatin1String(kLastFolderKey), QFileInfo(chosenPath).absolutePath());
}

std::unique_ptr<QFileDialog> QtFileDialogs::makeDialog(Purpose purpose, const QString &suggestedName) const
{
    const QString folder = startFolder(purpose);
    const QString title = purpose == Purpose::Open          ? QCoreApplication::translate("Files", "Open Picture")
                          : purpose == Purpose::SavePicture ? QCoreApplication::translate("Files", "Save Picture")
                                                            : QCoreApplication::translate("ReplayWindow", "Save Animation");
    auto dialog = std::make_unique<ChildFileDialog>(parent_, title, folder, purpose,
                                                    foldersOutside_ ? QStringList() : allowedFolders());
    switch (purpose) {
    case Purpose::Open:
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilters({QCoreApplication::translate("Files", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"),
                                QCoreApplication::translate("Files", "All files (*)")});
        break;
    case Purpose::SavePicture: {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters({QCoreApplication::translate("Files", "PNG picture (*.png)"),
                                QCoreApplication::translate("Files", "JPEG picture (*.jpg *.jpeg)"),
                                QCoreApplication::translate("Files", "BMP picture (*.bmp)")});
        // A name typed without an extension gets the chosen kind's.
        dialog->setDefaultSuffix(QStringLiteral("png"));
        QFileDialog *d = dialog.get();
        QObject::connect(d, &QFileDialog::filterSelected, d, [d](const QString &filter) {
            d->setDefaultSuffix(filter.contains(QLatin1String("*.jpg"))   ? QStringLiteral("jpg")
                                : filter.contains(QLatin1String("*.bmp")) ? QStringLiteral("bmp")
                                                                          : QStringLiteral("png"));
        });
        break;
    }
    case Purpose::SaveAnimation:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters({QCoreApplication::translate("ReplayWindow", "Moving picture (*.webp)")});
        dialog->setDefaultSuffix(QStringLiteral("webp"));
        break;
    }
    if (purpose != Purpose::Open)
        dialog->selectFile(freeNameIn(folder, suggestedName));
    fitToScreen(*dialog);
    return dialog;
}

QString QtFileDialogs::ask(Purpose purpose, const QString &suggestedName)
{
    const std::unique_ptr<QFileDialog> dialog = makeDialog(purpose, suggestedName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString path = dialog->selectedFiles().constFirst();
    remember(path);
    return path;
}

QString QtFileDialogs::askSavePath(const QString &suggestedName)
{
    return ask(Purpose::SavePicture, suggestedName);
}

QString QtFileDialogs::askOpenPath()
{
    return ask(Purpose::Open, {});
}

QString QtFileDialogs::askAnimationPath(const QString &suggestedName)
{
    return ask(Purpose::SaveAnimation, suggestedName);
}
