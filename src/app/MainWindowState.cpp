#include "app/Main.h"

#include "platform/WindowManager.h"

#include <QScreen>

// Keeping the main window maximised. Asking is not always enough: some window
// managers keep a window at its design size while reporting it maximised,
// one that starts after the program never maximises it, and without any
// manager nobody does. A child must always see the whole panel, "Clear" and
// "EXIT" included, so the window checks and, where needed, sizes itself.

namespace {
// Long enough for a manager to answer a request, short enough not to be seen.
constexpr int kSettleMs = 300;
// A manager that keeps pushing the window back wins after this many tries in
// a row, rather than the two fighting for ever.
constexpr int kMaxForcedSizings = 5;
} // namespace

void Main::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The window stays maximised: where the window manager still offers a way
    // out of that state, step straight back in, once the event is handled.
    // A window that is closing or closed is left alone.
    auto leftMaximised = [this] { return loaded_ && isVisible() && !isMaximized() && !isMinimized(); };
    if (event->type() == QEvent::WindowStateChange && leftMaximised())
        QTimer::singleShot(0, this, [this, leftMaximised] {
            if (leftMaximised())
                showMaximized();
        });
    if (event->type() == QEvent::WindowStateChange)
        scheduleCoverCheck(kSettleMs);
}

void Main::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    scheduleCoverCheck(kSettleMs);
}

void Main::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    scheduleCoverCheck(kSettleMs);
}

void Main::scheduleCoverCheck(int delayMs)
{
    if (!loaded_)
        return;
    if (!coverCheck_) {
        coverCheck_ = new QTimer(this);
        coverCheck_->setSingleShot(true);
        connect(coverCheck_, &QTimer::timeout, this, [this] { coverWorkArea(); });
        // A task bar that appears or goes changes what "the whole screen" is.
        if (QScreen *s = screen())
            connect(s, &QScreen::availableGeometryChanged, this, [this] { scheduleCoverCheck(kSettleMs); });
    }
    coverCheck_->start(delayMs);
}

void Main::coverWorkArea()
{
    if (!loaded_ || !isVisible() || isMinimized())
        return;
    const QRect area = windowmanager::workArea(this);
    if (area.isEmpty() || windowmanager::covers(frameGeometry(), geometry(), area)) {
        forcedSizings_ = 0;
        return;
    }
    if (!isMaximized()) {
        // A manager that has just arrived, or that let the window go: ask
        // first, and look again once it has had time to answer.
        showMaximized();
        scheduleCoverCheck(kSettleMs);
        return;
    }
    if (forcedSizings_ >= kMaxForcedSizings)
        return;
    // A manager that reports the window maximised is given a grace period
    // after the window first shows to make it so, before the program steps in
    // itself: a busy desktop can take its time, and stepping in early makes
    // the window jump.
    if (const qint64 shown = sinceShown_.elapsed(); shown < coverGraceMs_) {
        scheduleCoverCheck(int(coverGraceMs_ - shown));
        return;
    }
    if (forcedSizings_++ == 0) {
        // Reported maximised but not covering: ask once more, afresh, for a
        // manager that missed the first request while it was starting.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setWindowState(windowState() | Qt::WindowMaximized);
        scheduleCoverCheck(kSettleMs);
        return;
    }
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    setGeometry(windowmanager::clientToFill(area, frame));
    scheduleCoverCheck(kSettleMs);
}
