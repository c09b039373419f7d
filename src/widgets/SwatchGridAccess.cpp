#include "widgets/SwatchGridAccess.h"

#include "widgets/AccessibleItemList.h"
#include "widgets/ColourDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {
constexpr const char *kSelect = "Press";

// One swatch: no object of its own, so it lives as long as its grid's list.
class SwatchItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SwatchItem(SwatchGrid *grid, int index)
        : grid_(grid)
        , index_(index)
    {
    }

    bool isValid() const override { return grid_ && index_ < grid_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return grid_->name(index_);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = grid_->swatchRect(index_);
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = grid_->current() == index_;
        s.selected = current;
        s.focused = current && grid_->hasFocus();
        s.invisible = !grid_->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // Pressing an item chooses its colour, as a click on it does.
    QStringList actionNames() const override { return {QString::fromLatin1(kSelect)}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == QLatin1String(kSelect)) {
            grid_->setFocus(Qt::OtherFocusReason);
            grid_->setCurrent(index_);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<SwatchGrid> grid_;
    int index_;
};

class SwatchList final : public AccessibleItemList
{
public:
    explicit SwatchList(SwatchGrid *grid)
        : AccessibleItemList(grid)
    {
    }

protected:
    int itemCount() const override { return grid()->count(); }
    QAccessibleInterface *makeItem(int index) const override { return new SwatchItem(grid(), index); }
    int itemAt(const QPoint &local) const override
    {
        for (int i = 0; i < grid()->count(); ++i)
            if (grid()->swatchRect(i).contains(local))
                return i;
        return -1;
    }
    int currentItem() const override { return grid()->current(); }

private:
    SwatchGrid *grid() const { return static_cast<SwatchGrid *>(widget()); }
};

QAccessibleInterface *swatchGrids(const QString &className, QObject *object)
{
    if (className == QLatin1String("SwatchGrid") && object && object->isWidgetType())
        return new SwatchList(static_cast<SwatchGrid *>(object));
    return nullptr;
}
} // namespace

void swatchgridaccess::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(swatchGrids);
        return true;
    }();
    Q_UNUSED(installed);
}

void swatchgridaccess::announceCurrent(SwatchGrid *grid)
{
    if (!QAccessible::isActive() || grid->current() < 0)
        return;
    QAccessibleEvent selection(grid, QAccessible::SelectionAdd);
    selection.setChild(grid->current());
    QAccessible::updateAccessibility(&selection);
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(grid->current());
        QAccessible::updateAccessibility(&focus);
    }
}
