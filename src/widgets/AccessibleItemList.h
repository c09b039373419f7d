#pragma once
// A widget that draws a list of items itself (swatches, picture tiles) shown
// to a screen reader as a list whose children are those items. The items
// have no objects of their own, so the list makes their interfaces on first
// asking, keeps them for as long as it lives, and lets them go with it.
#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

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
