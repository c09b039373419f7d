#include "widgets/CanvasWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The handlers' bit for the left button.
constexpr std::int16_t LeftButtonBit = 1;
} // namespace

CanvasWidget::CanvasWidget(DrawingSurface &surface, QWidget *parent)
    : QWidget(parent)
    , surface_(surface)
{
    // Moves with no button held must arrive too: they stop the animation.
    setMouseTracking(true);
    // Each finger is a brush of its own (a touchpad's fingers stay the mouse's).
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The image covers every pixel; no background needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.addDamageListener([this](const QRect &r) { damaged(r); });
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { flush(); });
}

void CanvasWidget::damaged(const QRect &r)
{
    pending_ |= r;
    if (frameTimer_.isActive())
        return;
    if (!sinceFlush_.isValid()) {
        if (const QScreen *s = screen(); s && s->refreshRate() > 1)
            frameMs_ = std::max(1, int(1000.0 / s->refreshRate()));
    }
    // The first change after a quiet spell shows at once; later ones wait for
    // the next frame.
    const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : frameMs_;
    if (since >= frameMs_)
        flush();
    else
        frameTimer_.start(int(frameMs_ - since));
}

void CanvasWidget::flush()
{
    if (pending_.isEmpty())
        return;
    update(pending_);
    pending_ = QRect();
    sinceFlush_.restart();
}

std::int16_t CanvasWidget::buttonBits(Qt::MouseButtons buttons)
{
    std::int16_t bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= 1;
    if (buttons & Qt::RightButton)
        bits |= 2;
    if (buttons & Qt::MiddleButton)
        bits |= 4;
    return bits;
}

std::int16_t CanvasWidget::shiftBits(Qt::KeyboardModifiers modifiers)
{
    std::int16_t bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    // Only the damaged part is copied: many ticks between frames cost one copy.
    QPainter p(this);
    const QRect r = event->rect();
    if (surface_.isBlank()) { // nothing drawn yet: no image to copy
        p.fillRect(r, toQColor(surface_.BackColor()));
    } else {
        const qreal dpr = surface_.image().devicePixelRatio();
        p.drawImage(r, surface_.image(), QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
    if (crossHairShown_ && crossHairRect().intersects(r)) {
        // Dark on light and light on dark: a white line under a black one,
        // and a ring that fills while the button is held.
        const QPoint c = crossHair_;
        constexpr int arm = 14, gap = 4;
        for (const auto &[colour, width] : {std::pair{Qt::white, 5}, std::pair{Qt::black, 2}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(c.x() - arm, c.y(), c.x() - gap, c.y());
            p.drawLine(c.x() + gap, c.y(), c.x() + arm, c.y());
            p.drawLine(c.x(), c.y() - arm, c.x(), c.y() - gap);
            p.drawLine(c.x(), c.y() + gap, c.x(), c.y() + arm);
            p.setBrush(keyHeld_ ? QBrush(colour) : QBrush());
            p.drawEllipse(QPoint(c), gap, gap);
        }
    }
}

QRect CanvasWidget::crossHairRect() const
{
    return QRect(crossHair_ - QPoint(18, 18), QSize(37, 37));
}

void CanvasWidget::showCrossHair(bool on)
{
    if (on == crossHairShown_)
        return;
    crossHairShown_ = on;
    if (on && !rect().contains(crossHair_))
        crossHair_ = rect().center();
    update(crossHairRect());
}

void CanvasWidget::moveCrossHair(QPoint to)
{
    update(crossHairRect());
    crossHair_ = QPoint(std::clamp(to.x(), 0, std::max(0, width() - 1)), std::clamp(to.y(), 0, std::max(0, height() - 1)));
    update(crossHairRect());
}

void CanvasWidget::keyPointer(const PointerHandler &handler, std::int16_t button)
{
    if (!handler)
        return;
    const QPointF at = surface_.toUnits(QPointF(crossHair_));
    handler(button, 0, float(at.x()), float(at.y()));
}

void CanvasWidget::placeCrossHair(QPoint at)
{
    showCrossHair(true);
    moveCrossHair(at);
}

void CanvasWidget::pressAtCrossHair()
{
    if (keyHeld_)
        return;
    keyHeld_ = true;
    update(crossHairRect());
    keyPointer(mouseDown_, LeftButtonBit);
    // A hand's press is followed by moves, which set the animated brushes
    // going; the keyboard's stays still, so it moves on the spot.
    keyPointer(mouseMove_, LeftButtonBit);
}

void CanvasWidget::liftAtCrossHair()
{
    if (!keyHeld_)
        return;
    keyHeld_ = false;
    update(crossHairRect());
    keyPointer(mouseMove_, 0);
}

void CanvasWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason why = event->reason();
    if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
        showCrossHair(true);
}

void CanvasWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A press the keyboard holds ends where the focus leaves, as a mouse's
    // button let go of.
    if (keyHeld_) {
        keyHeld_ = false;
        keyPointer(mouseMove_, 0);
    }
    showCrossHair(false);
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool space = key == Qt::Key_Space || key == Qt::Key_Select;
    if (!arrow && !space && !(key == Qt::Key_Escape && keyHeld_)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!crossHairShown_) {
        // The first key only shows where the cross-hair is.
        showCrossHair(true);
        return;
    }
    if (arrow) {
        // A step of the draw size, or one pixel with Shift.
        int step = 1;
        if (!(event->modifiers() & Qt::ShiftModifier) && keyStep_)
            step = std::max(1, int(std::lround(keyStep_() * surface_.pixelsPerUnitX())));
        const QPoint by = key == Qt::Key_Left    ? QPoint(-step, 0)
                          : key == Qt::Key_Right ? QPoint(step, 0)
                          : key == Qt::Key_Up    ? QPoint(0, -step)
                                                 : QPoint(0, step);
        // Held or not, as a mouse moving: held it draws, free it stops the
        // animation. A held step goes in quarters, as a hand's drag would, so
        // that the pen's dots (half the draw size across) join into a line.
        const QPoint from = crossHair_;
        const int parts = keyHeld_ && step >= 4 ? 4 : 1;
        for (int i = 1; i <= parts; ++i) {
            moveCrossHair(from + by * i / parts);
            keyPointer(mouseMove_, keyHeld_ ? LeftButtonBit : 0);
        }
        return;
    }
    if (event->isAutoRepeat())
        return;
    if (space && !keyHeld_)
        pressAtCrossHair();
    else
        liftAtCrossHair();
}

void CanvasWidget::deliver(const PointerHandler &handler, std::int16_t button, QMouseEvent *event)
{
    if (!handler)
        return;
    const QPointF at = surface_.toUnits(event->position());
    handler(button, shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

namespace {
// A mouse event the window system or the toolkit made from a finger or a
// pen, which arrive as themselves: drawing it too would draw them twice.
bool madeFromContact(const QMouseEvent *event)
{
    if (event->source() == Qt::MouseEventNotSynthesized)
        return false;
    const QInputDevice *device = event->device();
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck: return true;
    default: return false;
    }
}
} // namespace

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    if (madeFromContact(event))
        return;
    // The mouse takes over from the keyboard.
    keyHeld_ = false;
    showCrossHair(false);
    if (sticky_ && event->button() == Qt::LeftButton) {
        // Down with one click, up with the next: the lift is a move with no
        // button, as a drag's end is.
        setStuck(!stuck_);
        deliver(stuck_ ? mouseDown_ : mouseMove_, stuck_ ? LeftButtonBit : 0, event);
        return;
    }
    deliver(mouseDown_, buttonBits(event->button()), event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (madeFromContact(event))
        return;
    // The mouse moved by a hand takes over from the keyboard, as a press
    // does: the cross-hair goes, and a press the keyboard held ends with
    // this move, which carries no left button.
    const QPointF at = event->globalPosition();
    if (crossHairShown_ && lastMouse_ != QPointF(-1, -1) && at != lastMouse_) {
        keyHeld_ = false;
        showCrossHair(false);
    }
    lastMouse_ = at;
    if (sticky_) {
        // The button held or not, the click said whether the brush is down.
        const auto others = std::int16_t(buttonBits(event->buttons()) & ~LeftButtonBit);
        deliver(mouseMove_, std::int16_t(others | (stuck_ ? LeftButtonBit : 0)), event);
        return;
    }
    deliver(mouseMove_, buttonBits(event->buttons()), event);
}

void CanvasWidget::setStickyClicks(bool on)
{
    sticky_ = on;
    setStuck(false);
}

void CanvasWidget::setStuck(bool stuck)
{
    const bool changed = stuck != stuck_;
    stuck_ = stuck;
    // The pointer says whether the brush is down: an open hand ready to
    // take hold, a closed one holding on; an ordinary pointer without
    // sticky clicks, as ever.
    if (sticky_)
        setCursor(stuck_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        unsetCursor();
    if (changed && sticky_ && stuckTold_)
        stuckTold_(stuck_);
}

bool CanvasWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *touch = static_cast<QTouchEvent *>(event);
        // A touchpad's fingers move the pointer: they are the mouse's.
        if (touch->device() && touch->device()->type() != QInputDevice::DeviceType::TouchScreen) {
            event->ignore();
            return false;
        }
        touched(touch);
        return true;
    }
    default: return QWidget::event(event);
    }
}

void CanvasWidget::touched(QTouchEvent *event)
{
    event->accept();
    if (!touch_)
        return;
    if (event->type() == QEvent::TouchCancel) {
        touch_(ContactPhase::Lift, -1, 0, 0);
        return;
    }
    for (const QEventPoint &point : event->points()) {
        ContactPhase phase;
        switch (point.state()) {
        case QEventPoint::Pressed: phase = ContactPhase::Press; break;
        case QEventPoint::Updated: phase = ContactPhase::Move; break;
        case QEventPoint::Released: phase = ContactPhase::Lift; break;
        default: continue; // a finger resting where it was
        }
        const QPointF at = surface_.toUnits(point.position());
        touch_(phase, point.id(), float(at.x()), float(at.y()));
    }
}

void CanvasWidget::tabletEvent(QTabletEvent *event)
{
    // The pen's tip draws; its hovering and its side buttons do nothing here.
    event->accept();
    if (!pen_)
        return;
    ContactPhase phase;
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() != Qt::LeftButton)
            return;
        phase = ContactPhase::Press;
        break;
    case QEvent::TabletMove:
        if (!(event->buttons() & Qt::LeftButton))
            return;
        phase = ContactPhase::Move;
        break;
    case QEvent::TabletRelease:
        if (event->button() != Qt::LeftButton)
            return;
        phase = ContactPhase::Lift;
        break;
    default: return;
    }
    const QPointingDevice *device = event->pointingDevice();
    const bool pressure = device && device->capabilities().testFlag(QInputDevice::Capability::Pressure);
    const bool eraser = event->pointerType() == QPointingDevice::PointerType::Eraser;
    const QPointF at = surface_.toUnits(event->position());
    pen_(phase, eraser, pressure ? float(event->pressure()) : -1.0f, float(at.x()), float(at.y()));
}

void CanvasWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    surface_.setClientSize(size());
    if (resized_)
        resized_();
}
