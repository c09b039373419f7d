#pragma once
// The child's picture: the canvas it is drawn on, the steps that drew it
// (which undo and redo walk through) and, once one is given, the keeper that
// keeps it without anyone saving. Whoever changes the picture as a whole
// (a press, a swatch, "Clear", a picture from a file) begins a step here;
// the pixels themselves are drawn on surface().
#include "picture/DrawingSurface.h"
#include "picture/History.h"
#include "picture/PictureKeeper.h"
#include "picture/SnapshotCopy.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

class Picture
{
public:
    // As for DrawingSurface.
    Picture(QSize clientSize, QSize imageSize, double twipsPerPixel, qreal devicePixelRatio = 1.0,
            std::size_t historyBudget = History::kDefaultBudget);
    ~Picture();
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    DrawingSurface &surface() { return surface_; }
    const DrawingSurface &surface() const { return surface_; }
    History &history() { return history_; }
    const History &history() const { return history_; }

    // Keeping starts once the canvas shows the child's picture; the keeper
    // hears of every change from then on.
    void setKeeper(std::unique_ptr<PictureKeeper> keeper);
    PictureKeeper *keeper() const { return keeper_.get(); }

    // A step that changes part of the picture: a press on the canvas.
    void beginStep(const char *name);
    // A step that replaces the whole picture. Over a drawing it keeps the
    // drawing as it stands and starts a new sheet, kept in a file of its own.
    void beginWipe(const char *name);
    // Puts a picture from a file on the canvas as one step that can be
    // undone; being in a file already, it is not kept again until drawn on.
    void putPicture(const QImage &picture, const char *name);
    // Each returns false when there was nothing to undo or redo. The sheet
    // left behind is kept as it stood.
    bool undo();
    bool redo();

    // The visible canvas at the screen's pixels: what Save writes.
    QImage snapshot() const;
    // The same, for keeping, as the canvas stands at this moment, handed to
    // the writer a band at a time between frames (see SnapshotCopy.h): begin
    // (the writer takes the bands from the queue returned), then continue
    // while the program is idle until every band is handed over, pausing
    // while the queue is full. What is drawn meanwhile is not in it: the
    // bands it changes are put aside as they stood first.
    std::shared_ptr<BandQueue> beginSnapshot();
    bool snapshotUnderway() const { return copy_.underway(); }
    bool continueSnapshot(std::int64_t budgetNs);
    bool snapshotWaitingForRoom() const { return copy_.waitingForRoom(); }
    // Lets a keep under way go.
    void dropSnapshot() { copy_.abandon(); }
    // For a keep that cannot wait: lets any keep under way go and copies
    // the canvas as it stands now, whole.
    Snapshot takeSnapshot();
    // The canvas as it stands, not copied: valid only until it next
    // changes, for a keep that is written before anything else happens.
    Snapshot canvasAsItStands() const;
    // One colour all over, as shown: nothing drawn on it. Looked at in
    // place, without a copy.
    bool isBlank() const;
    // Whatever is not kept yet, handed over now; written before keepNow
    // returns.
    void keepSoon();
    void keepNow();

private:
    bool moveThroughHistory(bool back);
    QRect visibleDevicePixels() const;

    DrawingSurface surface_;
    History history_; // after the surface: it lets go of it first
    std::unique_ptr<PictureKeeper> keeper_;
    SnapshotCopy copy_;
};
