#pragma once
// Nothing a child draws is lost: the picture is kept in the user's data
// folder a moment after it changes and at once on every way out, without
// anyone having to think of saving. A step that replaces a drawing (a swatch,
// "Clear", a picture opened or brought back) keeps the drawing first and
// starts a new sheet with a file of its own; undo and redo go back to the
// file of the sheet they show.
//
// A keep between frames is of the moment it comes due: the canvas goes to
// the writing thread a band at a time, and a band is put aside before a
// stroke changes it (see SnapshotCopy.h), so keeping holds a few megabytes
// however big the screen, never a second screenful. Only a keep that cannot
// wait copies the canvas whole.
#include "keeping/KeepSchedule.h"
#include "keeping/PictureStore.h"
#include "picture/Picture.h"
#include "picture/PictureKeeper.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

class Keeping final : public QObject, public PictureKeeper
{
public:
    // store: where the pictures go; left out, the user's data folder, or
    // nowhere (and the Picture Book says why) when there is no real home.
    Keeping(Picture &picture, PictureStore *store = nullptr);
    ~Keeping() override;

    PictureStore &store() { return *store_; }
    // A parent may switch keeping off: nothing more is written from then on
    // (what is kept already stays in the book). Switched on again, the
    // picture as it stands is kept at the next change.
    void setKeepingOn(bool on);
    bool keepingOn() const { return on_; }
    // Keeping on or off and the book's limits as a parent set them, now and
    // after every change.
    void follow(settings::Settings &settings);
    // Who records how each sheet was drawn: its recipe is kept with it.
    void setRecipes(recipe::Source *source) { recipes_ = source; }

    void changed() override;
    bool aboutToWipe() override;
    void nothingNew() override;
    void keepSoon() override;
    void keepNow() override;

    // How long one slice of the copy may take; a test takes one band at a
    // time to see what happens between slices.
    void setSliceNs(std::int64_t ns) { sliceNs_ = ns; }

private:
    // A slice of the copy, well within a frame, at a time: a keep at any
    // screen size never holds up drawing for longer than that.
    static constexpr std::int64_t kSliceNs = 4'000'000;
    std::int64_t sliceNs_ = kSliceNs;

    // A keep still handing over its bands when the next comes due: the next
    // is tried again this much later.
    static constexpr int kBusyRetryMs = 100;

    void keepIfDue();
    // Begins a keep of the canvas as it stands, its bands handed over
    // between frames.
    void beginKeep();
    void copySlice();
    // The picture as it stands, copied at once: a keep in slices under way
    // is dropped for it, and nothing more is due.
    Snapshot takeNow();
    recipe::Recording recipeOf(int sheet) { return recipes_ ? recipes_->recipeOf(sheet) : recipe::Recording{}; }

    Picture &picture_;
    bool on_ = true;
    std::unique_ptr<PictureStore> ownStore_;
    PictureStore *store_;
    recipe::Source *recipes_ = nullptr;
    KeepSchedule schedule_;
    QElapsedTimer clock_;
    QTimer timer_;
    QTimer slicer_; // copies a slice whenever nothing else waits
};
