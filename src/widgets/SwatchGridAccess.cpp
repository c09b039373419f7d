/*
 * Gives every SwatchGrid an accessible list interface through a factory installed once by
 * install(). SwatchList reports each swatch as an item, and SwatchItem answers from the grid for
 * its index: name(), swatchRect and current(). Pressing an item goes through setCurrent, like a
 * click.
 */
#include "widgets/SwatchGridAccess.h"

#include "widgets/AccessibleItemList.h"
#include "widgets/SwatchGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// One swatch: its colour's name, chosen when current.
class SwatchItem final : public AccessibleListItem<SwatchGrid>
{
public:
    using AccessibleListItem::AccessibleListItem;

    bool isValid() const override { return list() && index() < list()->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return list()->name(index());
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list()->swatchRect(index());
        // swatchRect is in the grid's own coordinates, so it is mapped from the grid.
        return QRect(list()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = list()->current() == index();
        s.selected = current;
        // Focused only while the grid holds the keyboard focus and this swatch is current.
        s.focused = current && list()->hasFocus();
        s.invisible = !list()->isVisible();
        return s;
    }

    // Pressing an item chooses its colour, as a click on it does.
    QStringList actionNames() const override { return {QString::fromLatin1(kPress)}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == QLatin1String(kPress)) {
            // Focus is taken first, as a click does, so the change is also announced as a focus
            // move.
            list()->setFocus(Qt::OtherFocusReason);
            list()->setCurrent(index());
        }
    }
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
    // This is the same hit test as SwatchGrid's, so gaps and margins give -1.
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
    // Grids are recognised by their class name, not by their object name.
    if (className == QLatin1String("SwatchGrid") && object && object->isWidgetType())
        return new SwatchList(static_cast<SwatchGrid *>(object));
    return nullptr;
}
} // namespace

void swatchgridaccess::install()
{
    // The static lambda runs installFactory only once, however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(swatchGrids);
        return true;
    }();
    Q_UNUSED(installed);
}
