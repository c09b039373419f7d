#include "widgets/SwatchGridAccess.h"

#include "widgets/ColourDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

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

class SwatchList final : public QAccessibleWidget
{
public:
    explicit SwatchList(SwatchGrid *grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
    }
    ~SwatchList() override
    {
        for (QAccessible::Id id : items_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= grid()->count())
            return nullptr;
        if (items_.size() < std::size_t(grid()->count()))
            items_.resize(std::size_t(grid()->count()), 0);
        QAccessible::Id &id = items_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new SwatchItem(grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < grid()->count(); ++i)
            if (grid()->swatchRect(i).contains(local))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() && grid()->current() >= 0 ? child(grid()->current()) : nullptr;
    }

private:
    SwatchGrid *grid() const { return static_cast<SwatchGrid *>(widget()); }
    mutable std::vector<QAccessible::Id> items_;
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
