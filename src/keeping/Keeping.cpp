#include "keeping/Keeping.h"

#include <QPointer>

#include <QDateTime>
#include <algorithm>

Keeping::Keeping(Picture &picture, PictureStore *store)
    : picture_(picture)
    , store_(store)
{
    if (!store_) {
        ownStore_ = std::make_unique<PictureStore>(PictureStore::defaultFolder(), QDateTime::currentDateTime());
        store_ = ownStore_.get();
    }
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { keepIfDue(); });
    slicer_.setInterval(0);
    connect(&slicer_, &QTimer::timeout, this, [this] { copySlice(); });
}

// The picture lets go of any keep under way before its keeper goes (its
// copy of the canvas is its own), and the queue's call back here is cleared
// with it.
Keeping::~Keeping() = default;

void Keeping::setKeepingOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    if (!on_) {
        // What was waiting to be kept is let go with the switch.
        timer_.stop();
        slicer_.stop();
        picture_.dropSnapshot();
        schedule_.taken();
    }
}

void Keeping::changed()
{
    // Called for every figure, up to a thousand times a second: cheap.
    if (!on_)
        return;
    schedule_.changed(clock_.elapsed());
    if (!timer_.isActive())
        timer_.start(int(std::max<qint64>(0, *schedule_.dueAt() - clock_.elapsed())));
}

void Keeping::keepIfDue()
{
    const qint64 now = clock_.elapsed();
    if (schedule_.due(now)) {
        if (picture_.snapshotUnderway()) {
            // The last keep is still handing over its bands; this one begins
            // after it, with everything drawn meanwhile.
            timer_.start(kBusyRetryMs);
            return;
        }
        schedule_.taken();
        beginKeep();
    } else if (const std::optional<qint64> due = schedule_.dueAt()) {
        timer_.start(int(std::max<qint64>(0, *due - now)));
    }
}

void Keeping::beginKeep()
{
    const int sheet = picture_.history().sheet();
    const std::shared_ptr<BandQueue> bands = picture_.beginSnapshot();
    // A full queue pauses the slices; the writer, once it has taken half of it,
    // resumes them, on this thread.
    bands->setOnRoom([this] {
        QMetaObject::invokeMethod(
            this, [this] {
                if (picture_.snapshotUnderway())
                    slicer_.start();
            },
            Qt::QueuedConnection);
    });
    store_->keepInBackground(sheet, bands, recipeOf(sheet));
    slicer_.start();
}

void Keeping::copySlice()
{
    if (!picture_.snapshotUnderway()) {
        slicer_.stop();
        return;
    }
    if (picture_.continueSnapshot(sliceNs_) || picture_.snapshotWaitingForRoom())
        slicer_.stop();
}

Snapshot Keeping::takeNow()
{
    schedule_.taken();
    slicer_.stop();
    return picture_.takeSnapshot();
}

void Keeping::keepSoon()
{
    if (!on_)
        return;
    // Now, not between frames: the canvas is about to show another sheet.
    if (!schedule_.pending() && !picture_.snapshotUnderway())
        return;
    const Snapshot s = takeNow();
    const int sheet = picture_.history().sheet();
    store_->keepInBackground(sheet, s.picture, s.blank, recipeOf(sheet));
}

void Keeping::keepNow()
{
    if (!on_) {
        // A write handed over before keeping was switched off still lands.
        store_->waitIdle();
        return;
    }
    // Every sheet still waiting is written before this returns.
    if (schedule_.pending() || picture_.snapshotUnderway()) {
        schedule_.taken();
        slicer_.stop();
        // Written before this returns, so the canvas itself is encoded: it
        // cannot change meanwhile, and nothing is copied.
        picture_.dropSnapshot();
        const Snapshot s = picture_.canvasAsItStands();
        const int sheet = picture_.history().sheet();
        store_->keepNow(sheet, s.picture, s.blank, recipeOf(sheet));
    } else {
        store_->waitIdle();
    }
}

bool Keeping::aboutToWipe()
{
    const int sheet = picture_.history().sheet();
    // A blank canvas over a kept drawing (undone back to blank) is no
    // drawing to keep, but the file holding that drawing is not to be
    // written over by what comes next either.
    const bool holdsDrawing = store_->holdsDrawing(sheet);
    if (!on_)
        return holdsDrawing || !picture_.isBlank();
    const bool pending = schedule_.pending() || picture_.snapshotUnderway();
    if (pending) {
        // The drawing is about to go: copied now, whatever is left of it.
        const Snapshot s = takeNow();
        const bool replacesDrawing = holdsDrawing || !s.blank;
        if (replacesDrawing)
            store_->keepInBackground(sheet, s.picture, s.blank, recipeOf(sheet));
        return replacesDrawing;
    }
    // Nothing to keep: only a look at whether anything is drawn.
    return holdsDrawing || !picture_.isBlank();
}

void Keeping::nothingNew()
{
    schedule_.taken();
}

void Keeping::follow(settings::Settings &settings)
{
    const auto apply = [self = QPointer<Keeping>(this), &settings] {
        if (!self)
            return; // the picture went before its settings
        self->setKeepingOn(settings.keepPictures());
        self->store().setLimits(settings.bookPictures(), settings.bookBytes());
    };
    apply();
    settings.onChange([apply](const QString &name) {
        if (name == QLatin1String(settings::kKeepPictures) || name == QLatin1String(settings::kBookPictures) ||
            name == QLatin1String(settings::kBookMegabytes))
            apply();
    });
}
