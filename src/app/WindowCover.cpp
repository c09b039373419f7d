#include "app/WindowCover.h"

#include "platform/InputGrab.h"
#include "platform/WindowManager.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QScreen>
#include <QWidget>

namespace {
// Long enough for a manager to answer a request, short enough not to be seen.
constexpr int kSettleMs = 300;
// A manager that keeps pushing the window back wins after this many tries in
// a row, rather than the two fighting for ever.
constexpr int kMaxForcedSizings = 5;
// How soon a hold the server refused is asked for again: the window may not
// be on the screen yet, or another client (a screen locker, the window
// manager in the middle of a key chain) holds the keyboard for a while.
constexpr int kHoldRetryMs = 500;
} // namespace

WindowCover::WindowCover(QWidget &window)
    : QObject(&window)
    , window_(window)
    , seesPlacement_(windowmanager::seesPlacement())
    , managerRunning_(windowmanager::managerRunning)
{
    setObjectName(QStringLiteral("windowCover"));
    check_.setSingleShot(true);
    connect(&check_, &QTimer::timeout, this, [this] { coverWorkArea(); });
    window_.installEventFilter(this);

    holdLater_.setSingleShot(true);
    connect(&holdLater_, &QTimer::timeout, this, [this] { applyHold(); });
    if (inputgrab::available())
        grabber_ = [this](bool take) {
            if (take)
                return inputgrab::take(&window_);
            inputgrab::release();
            return false;
        };
    // The main window activated again (a dialog closed, the child clicked
    // it): the windows shown meanwhile no longer stand in the way.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (focus && focus == window_.windowHandle())
            others_.clear();
        reviewHold();
    });
}

WindowCover::~WindowCover()
{
    if (holding_ && grabber_)
        grabber_(false);
}

void WindowCover::start()
{
    windowmanager::declareMaximisable(&window_);
    showInItsState();
    sinceShown_.start();
    started_ = true;
    // A task bar that appears or goes changes what "the whole screen" is.
    if (QScreen *s = window_.screen(); s && seesPlacement_)
        connect(s, &QScreen::availableGeometryChanged, this, [this] { scheduleCheck(kSettleMs); });
    // With no manager at all there is nobody to wait for: the window covers
    // the screen itself at once.
    scheduleCheck(managerRunning_() ? 500 : 0);
    reviewHold();
}

void WindowCover::setHoldInput(bool hold)
{
    holdInput_ = hold;
    if (holdWanted() && !watchingApp_) {
        // Dialogs and menus are other objects' children or none's: only the
        // application sees them all come and go.
        // The window's own events come this way too from now on: one filter,
        // so that none of them is handled twice.
        window_.removeEventFilter(this);
        qApp->installEventFilter(this);
        watchingApp_ = true;
    }
    reviewHold();
}

void WindowCover::setFullScreen(bool on)
{
    if (fullScreen_ == on)
        return;
    fullScreen_ = on;
    setHoldInput(holdInput_);
    forcedSizings_ = 0;
    if (!started_)
        return;
    // Counted afresh: the manager gets its grace for the new state too.
    sinceShown_.start();
    showInItsState();
    scheduleCheck(kSettleMs);
}

bool WindowCover::inItsState() const
{
    return fullScreen_ ? window_.isFullScreen() : window_.isMaximized() && !window_.isFullScreen();
}

void WindowCover::showInItsState()
{
    if (fullScreen_)
        window_.showFullScreen();
    else if (window_.isFullScreen())
        window_.setWindowState((window_.windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    else
        window_.showMaximized();
    window_.show();
}

QRect WindowCover::area() const
{
    if (!fullScreen_)
        return windowmanager::workArea(&window_);
    const QScreen *s = window_.screen();
    return s ? s->geometry() : QRect();
}

bool WindowCover::isOtherWindow(QObject *watched) const
{
    if (watched == &window_ || !watched->isWidgetType())
        return false;
    const auto *w = static_cast<QWidget *>(watched);
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

bool WindowCover::shouldHold() const
{
    if (!grabber_ || !started_ || !holdWanted() || !window_.isVisible() || window_.isMinimized())
        return false;
    for (const QPointer<QWidget> &other : others_)
        if (other && other->isVisible())
            return false;
    return QApplication::activeWindow() == &window_ && !QApplication::activeModalWidget();
}

void WindowCover::reviewHold()
{
    if (holding_ || holdWanted())
        holdLater_.start(0);
}

void WindowCover::applyHold()
{
    std::erase_if(others_, [](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
    if (shouldHold()) {
        if (!holding_)
            holding_ = grabber_(true);
        if (!holding_)
            holdLater_.start(kHoldRetryMs);
    } else if (holding_) {
        holding_ = false;
        grabber_(false);
    }
}

bool WindowCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window_ && (holding_ || holdWanted()) && watched->isWidgetType()) {
        const auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && isOtherWindow(watched)) {
            // Let go before the window manager hands the new window the
            // keyboard: a dialog of the program's is the grown-up's or the
            // child's to use, with everything it needs.
            others_.emplace_back(static_cast<QWidget *>(watched));
            applyHold();
        } else if (event->type() == QEvent::Hide && w->isWindow()) {
            // A menu takes the keyboard and pointer while it is open and
            // lets go of them, ours included, as it closes: take them back.
            if (w->windowType() == Qt::Popup)
                holding_ = false;
            reviewHold();
        }
    }
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            reviewHold();
            break;
        case QEvent::WindowStateChange:
            stateChanged();
            scheduleCheck(kSettleMs);
            reviewHold();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            scheduleCheck(kSettleMs);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCover::stateChanged()
{
    // The window stays maximised: where the window manager still offers a way
    // out of that state, step straight back in, once the event is handled.
    // That includes its minimise button: a desktop with no task bar leaves a
    // child nothing to bring a minimised window back by. A window that is
    // closing or closed is left alone.
    // Full screen is kept the same way.
    auto leftMaximised = [this] {
        return started_ && window_.isVisible() && (!inItsState() || window_.isMinimized());
    };
    if (leftMaximised())
        QTimer::singleShot(0, this, [this, leftMaximised] {
            if (!leftMaximised())
                return;
            const bool wasMinimised = window_.isMinimized();
            const Qt::WindowStates kept = fullScreen_ ? Qt::WindowFullScreen : Qt::WindowMaximized;
            window_.setWindowState(
                (window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen | Qt::WindowMaximized)) | kept);
            window_.show();
            if (wasMinimised) {
                window_.raise();
                window_.activateWindow();
            }
        });
}

void WindowCover::scheduleCheck(int delayMs)
{
    if (started_ && seesPlacement_)
        check_.start(delayMs);
}

void WindowCover::coverWorkArea()
{
    if (!started_ || !seesPlacement_ || !window_.isVisible() || window_.isMinimized())
        return;
    const QRect area = this->area();
    if (area.isEmpty() || windowmanager::covers(window_.frameGeometry(), window_.geometry(), area)) {
        forcedSizings_ = 0;
        return;
    }
    if (!inItsState()) {
        // A manager that has just arrived, or that let the window go: ask
        // first, and look again once it has had time to answer.
        showInItsState();
        scheduleCheck(kSettleMs);
        return;
    }
    if (forcedSizings_ >= kMaxForcedSizings)
        return;
    // Nobody to ask and nobody to wait for: no grace, no second request.
    if (!managerRunning_()) {
        ++forcedSizings_;
        fill();
        return;
    }
    // A manager that reports the window maximised is given a grace period
    // after the window first shows to make it so, before the program steps in
    // itself: a busy desktop can take its time, and stepping in early makes
    // the window jump.
    if (const qint64 shown = sinceShown_.elapsed(); shown < graceMs_) {
        scheduleCheck(int(graceMs_ - shown));
        return;
    }
    if (forcedSizings_++ == 0) {
        // Reported maximised but not covering: ask once more, afresh, for a
        // manager that missed the first request while it was starting.
        const Qt::WindowStates kept = fullScreen_ ? Qt::WindowFullScreen : Qt::WindowMaximized;
        window_.setWindowState(window_.windowState() & ~kept);
        window_.setWindowState(window_.windowState() | kept);
        scheduleCheck(kSettleMs);
        return;
    }
    fill();
}

void WindowCover::fill()
{
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    window_.setGeometry(windowmanager::clientToFill(area(), margins));
    scheduleCheck(kSettleMs);
}
