/*
 * Draws a fixed-size grid of colour swatches laid out row by row, and keeps one index as current,
 * or -1 for none. Clicks, double clicks and keys all route changes through setCurrent. That
 * repaints only the old and new frames, tells any screen reader, and emits currentChanged. A
 * double click also emits activated. Position, size, hit-testing and painting all derive from the
 * same four constants, so swatchRect and the accessible wrapper agree.
 */
#include "widgets/SwatchGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Big enough for a small hand on a mouse.
constexpr int kSwatchWidth = 36;
constexpr int kSwatchHeight = 28;
constexpr int kGap = 6;
constexpr int kMargin = 5; // room for the frame around the current swatch
} // namespace

SwatchGrid::SwatchGrid(std::vector<QColor> colours, int columns, QWidget *parent)
    : QWidget(parent), colours_(std::move(colours)), columns_(columns)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwatchGrid::setCurrent(int index)
{
    // -1 clears the choice without a signal or announcement. Out-of-range and unchanged indices do
    // nothing.
    if (index < -1 || index >= count() || index == current_)
        return;
    // The frame and dotted line reach kMargin past the swatch, so the repaint is grown by that
    // much.
    if (current_ >= 0)
        update(swatchRect(current_).adjusted(-kMargin, -kMargin, kMargin, kMargin));
    current_ = index;
    if (current_ >= 0) {
        update(swatchRect(current_).adjusted(-kMargin, -kMargin, kMargin, kMargin));
        announceCurrent();
        emit currentChanged(current_);
    }
}

QRect SwatchGrid::swatchRect(int index) const
{
    // With 4 columns, index 6 is row 1, column 2, at x = 5 + 2·42 = 89 and y = 5 + 34 = 39.
    const int row = index / columns_, column = index % columns_;
    return {kMargin + column * (kSwatchWidth + kGap), kMargin + row * (kSwatchHeight + kGap), kSwatchWidth,
            kSwatchHeight};
}

QSize SwatchGrid::sizeHint() const
{
    // Rows round up. For example, 10 colours in 4 columns make 3 rows, giving a size of 172 by
    // 106.
    const int rows = (count() + columns_ - 1) / columns_;
    return {2 * kMargin + columns_ * kSwatchWidth + (columns_ - 1) * kGap,
            2 * kMargin + rows * kSwatchHeight + (rows - 1) * kGap};
}

// Gaps and margins hit no swatch, giving -1.
int SwatchGrid::indexAt(const QPoint &p) const
{
    for (int i = 0; i < count(); ++i)
        if (swatchRect(i).contains(p))
            return i;
    return -1;
}

void SwatchGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = swatchRect(i);
        p.fillRect(r, colours_[std::size_t(i)]);
        // A sunken edge, so that white and pale swatches stand out too.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (current_ < 0)
        return;
    // The current swatch in a black frame lined with white, which shows on
    // black and white swatches alike; a dotted line outside it while the keys
    // move this grid's choice.
    const QRect r = swatchRect(current_);
    // Layered fills leave a 2-pixel black ring outside a 2-pixel white one. The white straddles
    // the swatch's edge, and the colour is redrawn 1 pixel inside it.
    p.fillRect(r.adjusted(-3, -3, 3, 3), Qt::black);
    p.fillRect(r.adjusted(-1, -1, 1, 1), Qt::white);
    p.fillRect(r.adjusted(1, 1, -1, -1), colours_[std::size_t(current_)]);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The right and bottom are pulled in by 1 because a 1-pixel pen draws one pixel past the
        // rectangle's edge.
        p.drawRect(r.adjusted(-kMargin, -kMargin, kMargin - 1, kMargin - 1));
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent *event)
{
    const int i = indexAt(event->position().toPoint());
    // Other buttons and clicks between swatches go to QWidget.
    if (event->button() != Qt::LeftButton || i < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Focus is taken before the swatch changes, so announceCurrent also sends the Focus event.
    setFocus(Qt::MouseFocusReason);
    setCurrent(i);
}

void SwatchGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int i = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || i < 0) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    setCurrent(i);
    emit activated(i);
}

void SwatchGrid::keyPressEvent(QKeyEvent *event)
{
    // Without a current swatch, keys move from swatch 0 as if it were current.
    const int at = current_ < 0 ? 0 : current_;
    const int rows = (count() + columns_ - 1) / columns_;
    int row = at / columns_, column = at % columns_;
    switch (event->key()) {
    case Qt::Key_Left: column = qMax(0, column - 1); break;
    case Qt::Key_Right: column = qMin(columns_ - 1, column + 1); break;
    case Qt::Key_Up: row = qMax(0, row - 1); break;
    case Qt::Key_Down: row = qMin(rows - 1, row + 1); break;
    case Qt::Key_Home: row = column = 0; break;
    case Qt::Key_End: row = (count() - 1) / columns_, column = (count() - 1) % columns_; break;
    case Qt::Key_Space: break; // a grid without a choice takes its first swatch
    default: QWidget::keyPressEvent(event); return;
    }
    // This clamps into a short last row. With 10 colours in 4 columns, Down from 7 gives 11, which
    // becomes 9.
    setCurrent(qMin(count() - 1, row * columns_ + column));
}

void SwatchGrid::focusInEvent(QFocusEvent *event)
{
    // The repaint draws or erases the dotted focus line, as it does on focus out.
    QWidget::focusInEvent(event);
    update();
    // A screen reader follows the keys to the swatch they move, not just to
    // the grid.
    announceCurrent();
}

void SwatchGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SwatchGrid::announceCurrent()
{
    // Skipped when no screen reader listens or no swatch is current.
    if (!QAccessible::isActive() || current_ < 0)
        return;
    QAccessibleEvent selection(this, QAccessible::SelectionAdd);
    selection.setChild(current_);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current_);
        QAccessible::updateAccessibility(&focus);
    }
}
