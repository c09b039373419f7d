#pragma once
// The file dialogs for saving and opening pictures, behind an interface so
// handlers can be driven by scripted answers in tests.
#include <QString>
#include <QStringList>
#include <memory>

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or empty when the user cancels. suggestedName is a
    // file name without a folder.
    virtual QString askSavePath(const QString &suggestedName) = 0;
    virtual QString askOpenPath() = 0;
    // Where a moving picture is saved; the same rules as a picture, started
    // in the folder a parent chose for them.
    virtual QString askAnimationPath(const QString &suggestedName) = 0;
};

// The name, or else "name 2.png", "name 3.png" ... the first one the folder
// does not hold yet: a suggestion never offers to write over a file.
QString freeNameIn(const QString &folder, const QString &name);

// Why a name typed for a new file cannot be used, or empty when it can: a
// pattern character (* ? [ ]) would be written literally into a name no
// one can type again, a slash or backslash is a folder, and a name of only
// dots or spaces is no name at all.
QString nameProblem(const QString &name);

class QFileDialog;
class QWidget;

// Qt's own dialog, made safe for a child: nothing in it deletes, renames or
// makes a file or folder, and where a parent says so it never leaves the
// picture folders. It starts in the folder last used (remembered between
// runs) or else the user's pictures folder. A folder a parent chose for
// saved pictures is where Save always starts, and Open when nothing was
// used yet; moving pictures start in the export folder.
class QtFileDialogs final : public FileDialogs
{
public:
    enum class Purpose { Open, SavePicture, SaveAnimation };

    explicit QtFileDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    // The window the dialogs open over, once it exists.
    void setParent(QWidget *parent) { parent_ = parent; }
    QString askSavePath(const QString &suggestedName) override;
    QString askOpenPath() override;
    QString askAnimationPath(const QString &suggestedName) override;
    // Empty: the desktop's pictures folder.
    void setPicturesFolder(const QString &folder) { picturesFolder_ = folder; }
    // Empty: the folder for saved pictures.
    void setExportFolder(const QString &folder) { exportFolder_ = folder; }
    // False: only the pictures folder and the export folder, and what is
    // inside them, can be reached.
    void setFoldersOutside(bool allowed) { foldersOutside_ = allowed; }

    // The folders the dialogs may show when folders outside are not
    // allowed, each as its real path.
    QStringList allowedFolders() const;
    // Where a dialog for that purpose starts.
    QString startFolder(Purpose purpose) const;
    // The dialog, ready to show; asks through it run it. suggestedName is
    // for the save purposes.
    std::unique_ptr<QFileDialog> makeDialog(Purpose purpose, const QString &suggestedName = {}) const;
    // The program's own settings file, where the last folder is remembered.
    static QString memoryFile();

private:
    QString ask(Purpose purpose, const QString &suggestedName);
    QString picturesFolder() const;
    QString exportFolder() const;
    QString lastFolder() const;
    void remember(const QString &chosenPath);

    QWidget *parent_;
    QString picturesFolder_;
    QString exportFolder_;
    bool foldersOutside_ = true;
};
