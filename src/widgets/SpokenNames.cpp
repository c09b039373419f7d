#include "widgets/SpokenNames.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>

namespace {
// Controls a child may rest on: what a screen reader calls a button, a
// menu's item, a list's tile, a bar to drag. The canvas, the panel's grey
// and the captions are not among them.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// What a press chooses: a tool, a colour, a button.
bool isPressable(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

// The deepest accessible part of the widget at `global`.
QAccessibleInterface *partAt(const QPoint &global, QWidget **widget = nullptr)
{
    QWidget *w = QApplication::widgetAt(global);
    if (widget)
        *widget = w;
    if (!w)
        return nullptr;
    QAccessibleInterface *part = QAccessible::queryAccessibleInterface(w);
    for (int depth = 0; part && depth < 8; ++depth) {
        QAccessibleInterface *child = part->childAt(global.x(), global.y());
        if (!child || child == part)
            break;
        part = child;
    }
    return part;
}

QString spokenName(QAccessibleInterface *part)
{
    if (!part || !part->isValid() || !isControl(part->role()) || part->state().invisible)
        return {};
    return part->text(QAccessible::Name).trimmed();
}

// A menu item's text as the menu shows it, without its key mark.
QString actionName(const QAction *action)
{
    if (!action || action->isSeparator())
        return {};
    QString text = action->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}
} // namespace

SpokenNames::SpokenNames(Speech &speech, QObject *parent)
    : QObject(parent)
    , speech_(speech)
{
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { rested(); });
}

SpokenNames::~SpokenNames()
{
    setOn(false);
}

void SpokenNames::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        rest_.stop();
        speech_.stop();
        saidOver_ = nullptr;
        said_.clear();
        pressed_ = nullptr;
    }
}

QString SpokenNames::nameAt(const QPoint &global)
{
    return spokenName(partAt(global));
}

bool SpokenNames::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
        // Every move starts the rest again; none while a button is held.
        if (QApplication::mouseButtons() == Qt::NoButton)
            rest_.start();
        else
            rest_.stop();
        break;
    case QEvent::Leave:
        if (watched == saidOver_) {
            saidOver_ = nullptr;
            said_.clear();
        }
        rest_.start();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The press reaches the widget under the pointer first, then perhaps
        // its parents: only the first counts.
        auto *mouse = static_cast<QMouseEvent *>(event);
        QWidget *under = nullptr;
        QAccessibleInterface *part = partAt(mouse->globalPosition().toPoint(), &under);
        if (watched != under)
            break;
        rest_.stop();
        pressed_ = nullptr;
        if (part && isPressable(part->role()) && mouse->button() == Qt::LeftButton)
            pressed_ = under;
        else if (!part || !isControl(part->role()))
            speech_.stop(); // drawing begins: quiet
        break;
    }
    case QEvent::MouseButtonRelease: {
        // A drag that ends over a control: resting there says it.
        if (QApplication::mouseButtons() == Qt::NoButton)
            rest_.start();
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_ || watched != pressed_)
            break;
        QWidget *under = nullptr;
        QAccessibleInterface *part = partAt(mouse->globalPosition().toPoint(), &under);
        if (under == pressed_) {
            // The chosen tool is said even when its name was said a moment
            // ago: the press is what the child hears confirmed.
            const QString name = spokenName(part);
            if (!name.isEmpty()) {
                speech_.say(name);
                saidOver_ = under;
                said_ = name;
            }
        }
        pressed_ = nullptr;
        break;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched->isWidgetType() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
            sayFocus(static_cast<QWidget *>(watched));
        break;
    }
    case QEvent::KeyRelease: {
        // Menus move their highlight, not the focus, under the arrow keys.
        QAction *active = nullptr;
        if (auto *menu = qobject_cast<QMenu *>(watched))
            active = menu->activeAction();
        else if (auto *bar = qobject_cast<QMenuBar *>(watched))
            active = bar->activeAction();
        if (active)
            sayOnce(static_cast<QWidget *>(watched), actionName(active));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SpokenNames::rested()
{
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    const QPoint at = QCursor::pos();
    QWidget *under = nullptr;
    const QString name = spokenName(partAt(at, &under));
    if (!name.isEmpty())
        sayOnce(under, name);
}

void SpokenNames::sayOnce(QWidget *widget, const QString &name)
{
    if (name.isEmpty() || (widget == saidOver_ && name == said_))
        return;
    saidOver_ = widget;
    said_ = name;
    speech_.say(name);
}

void SpokenNames::sayFocus(QWidget *widget)
{
    QAccessibleInterface *part = QAccessible::queryAccessibleInterface(widget);
    if (QAccessibleInterface *inner = part ? part->focusChild() : nullptr)
        part = inner;
    const QString name = spokenName(part);
    if (name.isEmpty())
        return;
    // The keyboard's step is said every time, as a reader would.
    saidOver_ = widget;
    said_ = name;
    speech_.say(name);
}
