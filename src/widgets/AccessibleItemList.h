#pragma once
// A widget that draws a list of items itself (swatches, picture tiles) shown
// to a screen reader as a list whose children are those items. The items
// have no objects of their own, so the list makes their interfaces on first
// asking, keeps them for as long as it lives, and lets them go with it.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

// One item of such a list: no object and no children of its own; the list is
// its parent, and pressing it is its one action. What it is called, where it
// stands, its state and what a press does are the item's own.
template <typename List> class AccessibleListItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    static constexpr const char *kPress = "Press";

    AccessibleListItem(List *list, int index)
        : list_(list)
        , index_(index)
    {
    }

    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    List *list() const { return list_.data(); }
    int index() const { return index_; }

private:
    QPointer<List> list_;
    int index_;
};

class AccessibleItemList : public QAccessibleWidget
{
public:
    explicit AccessibleItemList(QWidget *w)
        : QAccessibleWidget(w, QAccessible::List)
    {
    }
    ~AccessibleItemList() override
    {
        for (QAccessible::Id id : items_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return itemCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= itemCount())
            return nullptr;
        if (items_.size() < std::size_t(itemCount()))
            items_.resize(std::size_t(itemCount()), 0);
        QAccessible::Id &id = items_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(makeItem(index));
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
        const int index = itemAt(widget()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }
    QAccessibleInterface *focusChild() const override
    {
        const int index = currentItem();
        return widget()->hasFocus() && index >= 0 ? child(index) : nullptr;
    }

protected:
    virtual int itemCount() const = 0;
    // A new interface for item index; the list owns it from then on.
    virtual QAccessibleInterface *makeItem(int index) const = 0;
    // The item under a point of the widget, or -1.
    virtual int itemAt(const QPoint &local) const = 0;
    // The item the keys are on, or -1.
    virtual int currentItem() const = 0;

private:
    mutable std::vector<QAccessible::Id> items_;
};
