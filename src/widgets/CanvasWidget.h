#pragma once
// Shows the drawing surface and turns pointer events into the handlers'
// terms: a button bit set, the shift state, and x, y in the canvas's unit.
#include "picture/DrawingSurface.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class CanvasWidget : public QWidget
{
public:
    using PointerHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

    CanvasWidget(DrawingSurface &surface, QWidget *parent = nullptr);

    void onMouseDown(PointerHandler h) { mouseDown_ = std::move(h); }
    void onMouseMove(PointerHandler h) { mouseMove_ = std::move(h); }
    void onResized(std::function<void()> h) { resized_ = std::move(h); }

    static std::int16_t buttonBits(Qt::MouseButtons buttons);
    static std::int16_t shiftBits(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void damaged(const QRect &r);
    void flush();
    void deliver(const PointerHandler &handler, std::int16_t button, QMouseEvent *event);

    DrawingSurface &surface_;
    PointerHandler mouseDown_;
    PointerHandler mouseMove_;
    std::function<void()> resized_;
    // Changes are gathered and shown at most once per screen frame, so a
    // brush ticking every millisecond costs one repaint a frame, not one a
    // tick. They are gathered as one bounding rectangle: a region of hundreds
    // of scattered dots would cost the paint and the window system far more
    // than copying the rectangle around them.
    QRect pending_;
    QTimer frameTimer_;
    QElapsedTimer sinceFlush_;
    int frameMs_ = 16;
};
