#pragma once
// Shows the drawing surface and turns pointer events into the handlers'
// terms: a button bit set, the shift state, and x, y in the canvas's unit.
// Fingers on a touchscreen and a tablet's pen come as contacts of their own;
// the mouse events a window system makes from them are left out, so that
// nothing is drawn twice.
#include "drawing/Contacts.h"
#include "picture/DrawingSurface.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QTabletEvent;
class QTouchEvent;

class CanvasWidget : public QWidget
{
public:
    using PointerHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

    CanvasWidget(DrawingSurface &surface, QWidget *parent = nullptr);

    void onMouseDown(PointerHandler h) { mouseDown_ = std::move(h); }
    void onMouseMove(PointerHandler h) { mouseMove_ = std::move(h); }
    void onResized(std::function<void()> h) { resized_ = std::move(h); }
    // id: the touch point's, as the device names it; -1 with Lift: every
    // finger, the touch was cancelled.
    using TouchHandler = std::function<void(ContactPhase phase, int id, float x, float y)>;
    // pressure: 0 to 1, or -1 when the device gives none.
    using PenHandler = std::function<void(ContactPhase phase, bool eraserEnd, float pressure, float x, float y)>;
    void onTouch(TouchHandler h) { touch_ = std::move(h); }
    void onPen(PenHandler h) { pen_ = std::move(h); }
    // The draw size, in the canvas's unit: one arrow key's step.
    void onKeyStep(std::function<std::int32_t()> h) { keyStep_ = std::move(h); }

    // Drawing with the keyboard: a cross-hair the arrow keys move and Space
    // presses down and lifts again, as a mouse's left button would.
    bool crossHairShown() const { return crossHairShown_; }
    QPoint crossHair() const { return crossHair_; }
    bool keyHeld() const { return keyHeld_; }
    // The same from outside (the switch's scan): shows the cross-hair at a
    // place, and puts the brush down there or lifts it.
    void placeCrossHair(QPoint at);
    void pressAtCrossHair();
    void liftAtCrossHair();

    // Sticky clicks, for a child who cannot hold a button while moving: a
    // left click presses the brush down, the next one lifts it; the moves
    // between draw as a drag would. `told` hears each change (true: down).
    void setStickyClicks(bool on);
    bool stuck() const { return stuck_; }
    void onStuck(std::function<void(bool down)> told) { stuckTold_ = std::move(told); }

    static std::int16_t buttonBits(Qt::MouseButtons buttons);
    static std::int16_t shiftBits(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void damaged(const QRect &r);
    void flush();
    void deliver(const PointerHandler &handler, std::int16_t button, QMouseEvent *event);
    void touched(QTouchEvent *event);
    void showCrossHair(bool on);
    void moveCrossHair(QPoint to);
    void keyPointer(const PointerHandler &handler, std::int16_t button);
    QRect crossHairRect() const;
    void setStuck(bool stuck);

    DrawingSurface &surface_;
    PointerHandler mouseDown_;
    PointerHandler mouseMove_;
    std::function<void()> resized_;
    TouchHandler touch_;
    PenHandler pen_;
    std::function<std::int32_t()> keyStep_;
    // Shown only once the keyboard is used on the canvas: the focus it takes
    // at start-up, or from a click, shows nothing.
    bool crossHairShown_ = false;
    bool keyHeld_ = false;
    QPoint crossHair_{-1, -1};
    // Where the mouse last was on the screen: the toolkit repeats a move
    // where the pointer stands still, which is not a hand taking the mouse.
    QPointF lastMouse_{-1, -1};
    bool sticky_ = false;
    bool stuck_ = false;
    std::function<void(bool)> stuckTold_;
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
