#pragma once
// The pictures kept automatically in the user's data folder. Each sheet of a
// run (what is drawn between two steps that replace the whole picture) has a
// file of its own, so wiping the canvas never overwrites the drawing it
// wiped. Writing happens on a thread of its own from a copy of the picture,
// so drawing never waits for it; every write lands whole or not at all, so a
// crash, a power cut or a full disk leaves the last good picture in place.
// What the folder holds and how its files are named is PictureFolder's.
#include "keeping/PictureFolder.h"
#include "platform/AtomicFile.h"
#include "keeping/Recipe.h"
#include "picture/SnapshotCopy.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class PictureStore
{
public:
    static constexpr int kMaxPictures = 60;
    static constexpr qint64 kMaxBytes = qint64(300) * 1000 * 1000;

    using Name = PictureFolder::Name;
    using Entry = PictureFolder::Entry;

    // folder: where the pictures live (made on the first write); empty when
    // there is nowhere to keep them. runStart names the run's first file.
    PictureStore(QString folder, const QDateTime &runStart);
    ~PictureStore();
    PictureStore(const PictureStore &) = delete;
    PictureStore &operator=(const PictureStore &) = delete;

    // The folder's own answers, under the names the rest of the program
    // has always asked the store by (see PictureFolder).
    static QString defaultFolder() { return PictureFolder::defaultPath(); }
    static QString whyNoDefaultFolder() { return PictureFolder::whyNoDefault(); }
    static QString recipeOf(const QString &picturePath) { return PictureFolder::recipeOf(picturePath); }
    static std::optional<Name> nameOf(const QString &fileName) { return PictureFolder::nameOf(fileName); }
    // One colour all over: nothing drawn on it.
    static bool isBlank(const QImage &picture);

    QString folder() const { return folder_.path(); }
    // The file a sheet is kept in; empty until it is first written.
    QString fileOf(int sheet) const;
    // Whether a picture with something drawn on it was handed over for the
    // sheet: a blank one is never written over it.
    bool holdsDrawing(int sheet) const;

    // Hands the sheet's picture to the writing thread and returns at once. A
    // picture handed over while another of the same sheet waits replaces it:
    // only the newest matters. A blank picture (one colour all over,
    // whatever the colour) is always let go: it never starts a file, nor
    // replaces the drawing kept for the sheet.
    //
    // The writing thread runs at the lowest priority and deflates at the
    // fastest level (see FastPng.h): a drawing child's screen comes first. A
    // thumbnail is written beside each picture (see Thumbnails.h).
    void keepInBackground(int sheet, const QImage &picture);
    // As above, for a caller that already knows whether the picture is
    // blank (the copy of the canvas learns it while copying): the picture is
    // not read through again on the caller's thread.
    // A recipe, when there is one, is written with the picture (see
    // recipeOf): it replays how the picture was drawn.
    void keepInBackground(int sheet, const QImage &picture, bool blank, recipe::Recording recipe = {});
    // As above, for a picture that comes a band at a time (see
    // SnapshotCopy.h): it is encoded as its bands come and goes straight
    // into the file, so neither the picture nor its file is ever held whole.
    // Whether it is blank is known once its last band is in; a blank one,
    // or one let go of, leaves no trace.
    void keepInBackground(int sheet, std::shared_ptr<BandQueue> bands, recipe::Recording recipe = {});
    // A picture in bands whose bands are still to come from the caller's
    // own thread is let go by keepNow and waitIdle, and when the store
    // goes: they would wait for it for ever.
    //
    // Writes the picture now, with every other one still waiting, after any
    // write under way; true when the sheet's file holds what it should.
    bool keepNow(int sheet, const QImage &picture);
    bool keepNow(int sheet, const QImage &picture, bool blank, recipe::Recording recipe = {});
    // Waits until nothing is being written or waits to be.
    void waitIdle();

    // Whether pictures can be kept here, and if not, why (in words for a
    // parent). Known before the first write and updated by every write.
    bool canKeep() const;
    QString whyNot() const;

    // The kept pictures, newest first (see PictureFolder::pictures).
    std::vector<Entry> pictures() const { return folder_.pictures(); }
    // Removes the oldest kept pictures beyond the limits (kMaxPictures and
    // kMaxBytes unless set), whichever comes first; never one of this run's
    // own (see PictureFolder::prune). Half-written files no writer holds
    // are removed when the store is made.
    void prune();
    // How many pictures prune() would remove under these limits.
    int wouldRemove(int maxPictures, qint64 maxBytes) const;
    // A parent's own limits for the book, from the next write on.
    void setLimits(int maxPictures, qint64 maxBytes);
    // How many waiting pictures were let go for a newer one of the same sheet
    // before being written.
    int overtaken() const;

private:
    // The files of this run's own sheets, which are never pruned.
    std::set<QString> ownFiles() const;
    struct Sheet
    {
        QString path;
        bool handed = false; // a picture was accepted for it
        bool drawn = false;  // one with something drawn on it
    };

    // Takes the sheet's picture into the queue unless it is not worth a
    // write; false when it was let go. Called with mutex_ held.
    struct Waiting
    {
        QImage picture;                   // whole,
        std::shared_ptr<BandQueue> bands; // or a band at a time
        recipe::Recording recipe;
    };
    bool accept(int sheet, const QImage &picture, bool blank, recipe::Recording recipe);
    // Queues what is to be written for the sheet, letting go of whatever
    // waited for it (only the newest matters). Called with mutex_ held.
    void queue(int sheet, Waiting waiting);
    // Writes one waiting picture; called with `lock` held and returns so.
    bool writeNext(std::unique_lock<std::mutex> &lock, int *sheetWritten);
    bool write(int sheet, const QImage &picture, const recipe::Recording &recipe);
    bool writeBands(int sheet, BandQueue &bands, const recipe::Recording &recipe);
    // Gives the sheet's file the bytes (a new file when it has none yet);
    // the path, or empty with the reason in *why.
    QString place(int sheet, const std::function<atomicfile::Result(const QString &, atomicfile::Mode)> &commit,
                  QString *why);
    void writeRecipe(const QString &picturePath, const recipe::Recording &recipe, std::uint32_t pictureChecksum);
    void run();
    void setProblem(const QString &why);

    PictureFolder folder_;
    QDateTime runStart_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<int, Sheet> sheets_;
    std::map<int, Waiting> waiting_;
    std::shared_ptr<BandQueue> writing_; // the picture in bands being written
    // Lets go of pictures in bands that still wait for bands (see above).
    // Called with mutex_ held.
    void letGoOfUnfinished();
    // Touched only by whoever writes (busy_ keeps that to one at a time).
    bool createdAny_ = false;
    bool busy_ = false;
    int overtaken_ = 0;
    bool stopping_ = false;
    QString problem_;
    // Read by the writing thread when it prunes.
    std::atomic<int> maxPictures_{kMaxPictures};
    std::atomic<qint64> maxBytes_{kMaxBytes};
    std::thread worker_;
};
