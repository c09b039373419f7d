#include "app/Main.h"

#include "platform/ExitSignals.h"
#include "widgets/PictureBook.h"
#include "keeping/PictureFlow.h"

#include <QApplication>
#include <QSessionManager>

// Nothing a child draws is lost: the picture is kept in the user's data
// folder a moment after it changes and at once on every way out, without
// anyone having to think of saving. A step that replaces a drawing (a swatch,
// "Clear", a picture opened or brought back) keeps the drawing first and
// starts a new sheet with a file of its own; undo and redo go back to the
// file of the sheet they show. File > Picture Book... brings a kept picture
// back.

void Main::startKeeping()
{
    if (services_.pictureStore) {
        store_ = services_.pictureStore;
    } else {
        // With no real home the folder is empty: nothing is kept, and the
        // picture book says why.
        ownStore_ = std::make_unique<PictureStore>(PictureStore::defaultFolder(), QDateTime::currentDateTime());
        store_ = ownStore_.get();
    }
    keepClock_.start();
    keepTimer_ = new QTimer(this);
    keepTimer_->setSingleShot(true);
    connect(keepTimer_, &QTimer::timeout, this, [this] { keepPictureIfDue(); });

    // Whatever changes the picture shows as a changed rectangle: hear of it
    // beside the canvas that repaints it.
    auto shown = surface_->damageListener();
    surface_->setDamageListener([this, shown](const QRect &r) {
        if (shown)
            shown(r);
        pictureChanged();
    });

    // The ways out that do not pass through the window: "OK" of the
    // promotion screen ends the event loop, a desktop that logs out asks to
    // save or sends a signal.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keepPictureNow(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { keepPictureNow(); });
    exitsignals::install(this, [this](int) { keepPictureNow(); });
}

void Main::pictureChanged()
{
    // Called for every figure, up to a thousand times a second: cheap.
    keepSchedule_.changed(keepClock_.elapsed());
    if (!keepTimer_->isActive())
        keepTimer_->start(int(std::max<qint64>(0, *keepSchedule_.dueAt() - keepClock_.elapsed())));
}

void Main::keepPictureIfDue()
{
    const qint64 now = keepClock_.elapsed();
    if (keepSchedule_.due(now))
        keepPictureSoon();
    else if (const std::optional<qint64> due = keepSchedule_.dueAt())
        keepTimer_->start(int(std::max<qint64>(0, *due - now)));
}

void Main::keepPictureSoon()
{
    if (!store_ || !keepSchedule_.pending())
        return;
    keepSchedule_.taken();
    // A copy taken now; the writing thread encodes it while drawing goes on.
    store_->keepInBackground(history_->sheet(), canvasPicture());
}

void Main::keepPictureNow()
{
    if (!store_)
        return;
    // Every sheet still waiting is written before this returns.
    if (keepSchedule_.pending()) {
        keepSchedule_.taken();
        store_->keepNow(history_->sheet(), canvasPicture());
    } else {
        store_->waitIdle();
    }
}

void Main::beginWipe()
{
    const int sheet = history_->sheet();
    // A blank canvas over a kept drawing (undone back to blank) is no
    // drawing to keep, but the file holding that drawing is not to be
    // written over by what comes next either.
    const bool holdsDrawing = store_ && store_->holdsDrawing(sheet);
    const bool pending = store_ && keepSchedule_.pending();
    // The copy is only needed to look at or to keep.
    const QImage before = !holdsDrawing || pending ? canvasPicture() : QImage();
    const bool replacesDrawing = holdsDrawing || !PictureStore::isBlank(before);
    if (replacesDrawing && pending) {
        keepSchedule_.taken();
        store_->keepInBackground(sheet, before);
    }
    history_->beginStep(replacesDrawing);
}

void Main::mnuPictureBook_Click()
{
    PictureBook book(store_->pictures(), store_->canKeep() ? QString() : store_->whyNot(), this);
    if (book.exec() != QDialog::Accepted || book.chosen().isEmpty())
        return;
    QString why;
    const std::optional<QImage> picture = services_.pictureFiles->load(book.chosen(), &why);
    if (!picture) {
        services_.prompts.notify(QString::fromLatin1(pictureFlow::kOpenFailed) + QStringLiteral("\n\n") + why);
        return;
    }
    putPictureOnCanvas(*picture);
}
