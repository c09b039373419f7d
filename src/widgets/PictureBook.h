#pragma once
// File > Picture Book...: the pictures kept automatically, as large tiles with
// their dates, newest first. One click (or Return) chooses a picture. Made for
// a child: big tiles, no file names, no folders.
#include "keeping/PictureStore.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QListWidget;
class QTimer;

class PictureBook : public QDialog
{
public:
    static constexpr int kTileWidth = 240;
    static constexpr int kTileHeight = 150;

    // whyNotKept: empty when pictures can be kept, else the reason they cannot.
    PictureBook(std::vector<PictureStore::Entry> pictures, const QString &whyNotKept, QWidget *parent = nullptr);

    // The file of the picture chosen; empty if none was.
    QString chosen() const { return chosen_; }

    QListWidget *tiles() const { return tiles_; }
    QLabel *note() const { return note_; }
    // Loads every thumbnail still waiting (the window loads them one by one
    // while it shows, so it opens at once however many there are).
    void loadAllThumbnails();

private:
    void loadNextThumbnail();
    void choose(int row);

    std::vector<PictureStore::Entry> pictures_;
    QListWidget *tiles_ = nullptr;
    QLabel *note_ = nullptr;
    QTimer *loader_ = nullptr;
    int nextThumbnail_ = 0;
    QString chosen_;
};
