/*
 * Turns a left click released on the label, or Space, Return, Enter or Select, into one call to
 * the click handler. It also registers an accessibility interface that presents each
 * ClickableLabel as a button, or as a link, with a "Press" action and a checked state. That
 * interface is built on demand by a factory installed from the first constructor, and it reads the
 * label's own flags each time it is asked. setChosen keeps that state current for assistive tools.
 * paintEvent draws the focus mark over whatever QLabel painted.
 */
#include "widgets/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// Qt offers a plain label to assistive tools as static text; this one is a
// button they can press.
class AccessibleClickableLabel final : public QAccessibleWidget
{
public:
    // Button is only the starting role; role() below chooses between link and button on every
    // query, so a later setLink needs no new interface.
    explicit AccessibleClickableLabel(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Button) {}

    ClickableLabel *label() const { return static_cast<ClickableLabel *>(widget()); }

    QAccessible::Role role() const override { return label()->isLink() ? QAccessible::Link : QAccessible::Button; }

    // Unnamed, a label with words is called by them, as a plain label is.
    QString text(QAccessible::Text t) const override
    {
        // Only the name falls back to the label's text, and only while no accessible name is set.
        // A label that shows just a picture and has no name is left with an empty name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Checkable stays false until setChosen has been called once, so a lone label is not
        // announced as a toggle.
        s.checkable = label()->isChoosable();
        s.checked = label()->isChosen();
        return s;
    }

    // Press is listed first, ahead of the actions QAccessibleWidget adds.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Later, from the event loop, as a button's own "Press" does: the
        // click may open a modal dialog, and the tool asking must get its
        // answer first.
        QPointer<ClickableLabel> target = label();
        // With target as the context object, Qt drops the call if the label is deleted before the
        // event loop runs it. The QPointer test covers the same case inside the lambda.
        QTimer::singleShot(0, target, [target] {
            if (target)
                target->click();
        });
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // Space is offered only to a label that can take the focus, since otherwise no key reaches
        // keyPressEvent.
        if (actionName == pressAction() && label()->focusPolicy() != Qt::NoFocus)
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    // Qt asks the factory about every object it meets. Returning null for anything that is not a
    // ClickableLabel leaves those objects to the other factories and the defaults.
    if (auto *label = dynamic_cast<ClickableLabel *>(object))
        return new AccessibleClickableLabel(label);
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    // A function-local static is initialised once, so the factory is installed on the first
    // construction and never again. The comma expression gives the static a value to hold.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleFactory), true);
    (void)factoryInstalled;
}

void ClickableLabel::click()
{
    if (clicked_)
        clicked_();
}

void ClickableLabel::setChosen(bool chosen)
{
    // Calling setChosen at all makes the label choosable, even when the chosen state does not
    // change.
    choosable_ = true;
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    if (QAccessible::isActive()) {
        // In a state-change event, the set flags name which states changed, not their new values.
        // Tools read the new value back through state().
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Because mousePressEvent accepts the press, the release comes here. A release outside the
    // label clicks nothing, as with a push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Holding a key clicks once. The repeats are still accepted, so they do not reach the
        // parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        drawFocusMark(p, rect());
    }
}

void drawFocusMark(QPainter &p, const QRect &r)
{
    // The 1.5 inset puts each one-pixel line on a whole pixel, one pixel inside r.
    const QRectF mark = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(mark);
    QPen dashes(Qt::black, 1);
    // Dashes of two black pixels, then a gap of two, over the solid white line leave black and
    // white in turn.
    dashes.setDashPattern({2, 2});
    p.setPen(dashes);
    p.drawRect(mark);
    p.restore();
}
