#pragma once
// The pictures kept automatically, one file per run of the program, in the
// user's data folder. Writing happens on a thread of its own from a copy of
// the picture, so drawing never waits for it; every write is atomic, so a
// crash or a power cut mid-write leaves the last good picture in place.
// Only files this store named are ever removed: pictures the user saved
// somewhere are theirs.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class PictureStore
{
public:
    static constexpr int kMaxPictures = 60;
    static constexpr qint64 kMaxBytes = qint64(300) * 1000 * 1000;

    struct Entry
    {
        QString path;
        QDateTime started; // when the run that drew it began
        qint64 bytes = 0;
    };

    // folder: where the pictures live (made on the first write). runStart
    // names this run's file.
    PictureStore(QString folder, const QDateTime &runStart);
    ~PictureStore();
    PictureStore(const PictureStore &) = delete;
    PictureStore &operator=(const PictureStore &) = delete;

    // The usual place: the user's data folder for this program, pictures/.
    static QString defaultFolder();
    // Whether a file name is one this store gave, and the run start it names.
    static std::optional<QDateTime> startOf(const QString &fileName);

    QString folder() const { return folder_; }
    QString runFile() const { return runFile_; }

    // Hands the picture to the writing thread and returns at once. A picture
    // handed over while another waits replaces it: only the newest matters.
    void keepInBackground(const QImage &picture);
    // Writes the picture now, after any write under way; true when kept.
    bool keepNow(const QImage &picture);
    // Waits until nothing is being written or waits to be.
    void waitIdle();

    // Whether pictures can be kept here, and if not, why (in words for a
    // parent). Known before the first write and updated by every write.
    bool canKeep() const;
    QString whyNot() const;

    // The kept pictures, newest first.
    std::vector<Entry> pictures() const;
    // Removes the oldest kept pictures beyond kMaxPictures or kMaxBytes,
    // whichever comes first; never this run's own.
    void prune();

private:
    bool write(const QImage &picture);
    void run();
    void setProblem(const QString &why);

    QString folder_;
    QString runFile_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QImage> next_;
    bool busy_ = false;
    bool stopping_ = false;
    QString problem_;
    std::thread worker_;
};
