#pragma once
// Nothing a child draws is lost: the picture is kept in the user's data
// folder a moment after it changes and at once on every way out, without
// anyone having to think of saving. A step that replaces a drawing (a swatch,
// "Clear", a picture opened or brought back) keeps the drawing first and
// starts a new sheet with a file of its own; undo and redo go back to the
// file of the sheet they show.
#include "keeping/KeepSchedule.h"
#include "keeping/PictureStore.h"
#include "picture/Picture.h"
#include "picture/PictureKeeper.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class Keeping final : public QObject, public PictureKeeper
{
public:
    // store: where the pictures go; left out, the user's data folder, or
    // nowhere (and the Picture Book says why) when there is no real home.
    Keeping(const Picture &picture, PictureStore *store = nullptr);
    ~Keeping() override;

    PictureStore &store() { return *store_; }

    void changed() override;
    bool aboutToWipe() override;
    void nothingNew() override;
    void keepSoon() override;
    void keepNow() override;

private:
    void keepIfDue();

    const Picture &picture_;
    std::unique_ptr<PictureStore> ownStore_;
    PictureStore *store_;
    KeepSchedule schedule_;
    QElapsedTimer clock_;
    QTimer timer_;
};
