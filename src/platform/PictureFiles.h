#pragma once
// Reading and writing picture files, behind an interface so handlers can be
// tested with a stand-in. The real one refuses pictures too big to hold
// before decoding them, and writes atomically: a failed save leaves whatever
// file was there untouched.
#include <QImage>
#include <QString>
#include <optional>

class PictureFiles
{
public:
    virtual ~PictureFiles() = default;
    // Writes PNG, or JPEG or BMP when the name ends so. False, with the reason
    // in *why, when the file could not be written.
    virtual bool save(const QImage &picture, const QString &path, QString *why) = 0;
    // The picture, or nothing with the reason in *why.
    virtual std::optional<QImage> load(const QString &path, QString *why) = 0;
};

class QtPictureFiles final : public PictureFiles
{
public:
    // The largest picture read: beyond this a file is taken for a bomb.
    static constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;
    static constexpr int kAllocationLimitMiB = 256; // kMaxPixels at four bytes a pixel

    bool save(const QImage &picture, const QString &path, QString *why) override;
    std::optional<QImage> load(const QString &path, QString *why) override;
};

// What a name's extension asks for: "PNG", "JPEG" or "BMP"; PNG for any other.
QByteArray pictureFormatFor(const QString &path);
