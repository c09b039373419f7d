#pragma once
// Reading and writing picture files, behind an interface so handlers can be
// tested with a stand-in. The real one reads within bounds, off the GUI
// thread, with a way to stop it, and writes atomically: a failed save leaves
// whatever file was there untouched. What the user sees while a long read
// goes on is a window, made by the widgets (see widgets/QtPictureFiles.h).
#include "codec/PictureReader.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

class PictureFiles
{
public:
    virtual ~PictureFiles() = default;
    // Writes PNG, JPEG or BMP as the name ends. False, with the reason in
    // *why, when the file could not be written or the name asks for a kind
    // of picture the program does not write.
    virtual bool save(const QImage &picture, const QString &path, QString *why) = 0;
    // The picture, or nothing with the reason in *why.
    virtual std::optional<QImage> load(const QString &path, QString *why) = 0;
};

// Shows a read that takes longer than a moment: how far it has got, and a
// way to stop it.
class ReadWait
{
public:
    virtual ~ReadWait() = default;
    // Returns once done() is true (then true) or the user stopped the read of
    // fileName (then false); permille() says how far it has got, 0 to 1000.
    virtual bool showUntil(const QString &fileName, const std::function<bool()> &done,
                           const std::function<int()> &permille) = 0;
};

class BoundedPictureFiles : public PictureFiles
{
public:
    BoundedPictureFiles(std::unique_ptr<ReadWait> wait, const picturereader::Limits &limits);
    // Waits for reads that were stopped but are still winding down.
    ~BoundedPictureFiles() override;
    BoundedPictureFiles(const BoundedPictureFiles &) = delete;
    BoundedPictureFiles &operator=(const BoundedPictureFiles &) = delete;

    bool save(const QImage &picture, const QString &path, QString *why) override;
    // Reads on a thread of its own while the window goes on repainting; past
    // a moment the wait is shown, and stopping it stops the read.
    std::optional<QImage> load(const QString &path, QString *why) override;

private:
    struct Read;
    bool waitFor(Read &read, const QString &path);

    std::unique_ptr<ReadWait> wait_;
    picturereader::Limits limits_;
    std::unique_ptr<QThreadPool> readers_;
    std::vector<std::weak_ptr<Read>> reads_;
};

// What a name's extension asks for: "PNG", "JPEG" or "BMP", whatever its
// case; empty for any other extension, or none: the program writes only
// those three, and never one kind of picture under another kind's name.
QByteArray pictureFormatFor(const QString &path);
// Tells which kinds the program writes, for a name that asks for another.
QString writableKindsNotice(const QString &path);
