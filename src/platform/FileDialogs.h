#pragma once
// The file dialogs for saving and opening pictures, behind an interface so
// handlers can be driven by scripted answers in tests.
#include <QString>

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or empty when the user cancels. suggestedName is a
    // file name without a folder.
    virtual QString askSavePath(const QString &suggestedName) = 0;
    virtual QString askOpenPath() = 0;
};

// The name, or else "name 2.png", "name 3.png" ... the first one the folder
// does not hold yet: a suggestion never offers to write over a file.
QString freeNameIn(const QString &folder, const QString &name);

class QWidget;

// Qt's own dialog, started in the folder last used (remembered between runs)
// or else the user's pictures folder. A folder a parent chose for saved
// pictures is where Save always starts, and Open when nothing was used yet.
class QtFileDialogs final : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    QString askSavePath(const QString &suggestedName) override;
    QString askOpenPath() override;
    // Empty: the desktop's pictures folder.
    void setPicturesFolder(const QString &folder) { picturesFolder_ = folder; }

private:
    QString startFolder(bool saving) const;
    void remember(const QString &chosenPath);

    QWidget *parent_;
    QString picturesFolder_;
};
