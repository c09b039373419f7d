#include "keeping/Keeping.h"

#include <QDateTime>
#include <algorithm>

Keeping::Keeping(const Picture &picture, PictureStore *store)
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
}

Keeping::~Keeping() = default;

void Keeping::changed()
{
    // Called for every figure, up to a thousand times a second: cheap.
    schedule_.changed(clock_.elapsed());
    if (!timer_.isActive())
        timer_.start(int(std::max<qint64>(0, *schedule_.dueAt() - clock_.elapsed())));
}

void Keeping::keepIfDue()
{
    const qint64 now = clock_.elapsed();
    if (schedule_.due(now))
        keepSoon();
    else if (const std::optional<qint64> due = schedule_.dueAt())
        timer_.start(int(std::max<qint64>(0, *due - now)));
}

void Keeping::keepSoon()
{
    if (!schedule_.pending())
        return;
    schedule_.taken();
    // A copy taken now; the writing thread encodes it while drawing goes on.
    store_->keepInBackground(picture_.history().sheet(), picture_.snapshot());
}

void Keeping::keepNow()
{
    // Every sheet still waiting is written before this returns.
    if (schedule_.pending()) {
        schedule_.taken();
        store_->keepNow(picture_.history().sheet(), picture_.snapshot());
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
    const bool pending = schedule_.pending();
    // The copy is only needed to look at or to keep.
    const QImage before = !holdsDrawing || pending ? picture_.snapshot() : QImage();
    const bool replacesDrawing = holdsDrawing || !PictureStore::isBlank(before);
    if (replacesDrawing && pending) {
        schedule_.taken();
        store_->keepInBackground(sheet, before);
    }
    return replacesDrawing;
}

void Keeping::nothingNew()
{
    schedule_.taken();
}
