#pragma once
// File > Picture Book...: the pictures kept automatically, as large tiles with
// their dates, newest first. One click (or Return) chooses a picture. Made for
// a child: big tiles, no file names, no folders.
#include "keeping/PictureStore.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class PictureBook : public QDialog
{
public:
    // A tile is at least this big, and a fifth of the screen's width where
    // the screen is wide enough, up to the thumbnails' own size.
    static constexpr int kSmallestTileWidth = 240;

    // whyNotKept: empty when pictures can be kept, else the reason they cannot.
    // watch: shows how a picture was drawn, given the picture's file; with
    // it, a tile whose recipe was kept offers "Watch".
    PictureBook(std::vector<PictureStore::Entry> pictures, const QString &whyNotKept, QWidget *parent = nullptr,
                std::function<void(const QString &)> watch = {});
    ~PictureBook() override;

    // The file of the picture chosen; empty if none was.
    QString chosen() const { return chosen_; }

    QListWidget *tiles() const { return tiles_; }
    QSize tileSize() const { return tileSize_; }
    QLabel *note() const { return note_; }
    QPushButton *watchButton() const { return watchButton_; }
    // Whether the tile's picture can be watched again (its recipe is kept).
    bool canWatch(int row) const;
    void watch(int row);
    // Waits until every tile shows its picture (the thumbnails are read on
    // threads of their own while the window shows, so it opens at once
    // however many there are).
    void loadAllThumbnails();
    // How many tiles show their picture (or that it is damaged) so far.
    int tilesLoaded() const { return loaded_; }
    // One more line under the book's status, for a grown-up.
    void addNote(const QString &line);

private:
    void readThumbnails();
    void showThumbnail(int row, const QImage &picture, const QString &why);
    void choose(int row);

    void fitScreen();

    std::vector<PictureStore::Entry> pictures_;
    QSize tileSize_;
    QListWidget *tiles_ = nullptr;
    QLabel *note_ = nullptr;
    QPushButton *watchButton_ = nullptr;
    std::function<void(const QString &)> watch_;
    std::vector<bool> watchable_;
    int loaded_ = 0;
    QString chosen_;
    std::atomic<int> nextToRead_{0};
    std::atomic<bool> closing_{false};
    std::vector<std::thread> readers_;
};
