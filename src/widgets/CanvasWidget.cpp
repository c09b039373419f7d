#include "widgets/CanvasWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

CanvasWidget::CanvasWidget(DrawingSurface &surface, QWidget *parent)
    : QWidget(parent)
    , surface_(surface)
{
    // Moves with no button held must arrive too: they stop the animation.
    setMouseTracking(true);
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
        return;
    }
    const qreal dpr = surface_.image().devicePixelRatio();
    p.drawImage(r, surface_.image(), QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void CanvasWidget::deliver(const PointerHandler &handler, std::int16_t button, QMouseEvent *event)
{
    if (!handler)
        return;
    const QPointF at = surface_.toUnits(event->position());
    handler(button, shiftBits(event->modifiers()), float(at.x()), float(at.y()));
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    deliver(mouseDown_, buttonBits(event->button()), event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    deliver(mouseMove_, buttonBits(event->buttons()), event);
}

void CanvasWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    surface_.setClientSize(size());
    if (resized_)
        resized_();
}
