#pragma once
// Hands a picture to the store a band at a time, as a keep between frames
// does.
#include "keeping/PictureStore.h"
#include "picture/SnapshotCopy.h"

#include <QImage>
#include <QThread>

inline void keepInBands(PictureStore &store, int sheet, const QImage &picture)
{
    SnapshotCopy copy;
    store.keepInBackground(sheet, copy.begin(picture, picture.rect()));
    while (!copy.step(picture, 1'000'000))
        if (copy.waitingForRoom())
            QThread::usleep(100);
}
