/*
 * Gives the Picture Book's tile list its own accessible interface. describe() installs, once per
 * process, a factory that picks the list out by the object name it also sets, and wraps it in
 * TileList, which hands out one Tile per row. Each Tile reads its text, place and state from the
 * list on every call, so nothing is cached across changes to the rows. onWatch() parents a
 * WatchHook to the list, and Tiles look it up by name each time they list or do their actions.
 */
#include "widgets/PictureBookAccess.h"

#include "widgets/AccessibleItemList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

namespace {
// The factory tells the book's list from other lists by this object name alone.
constexpr const char *kTilesName = "PictureBookTiles";
constexpr const char *kWatch = "Watch";

// What "Watch" does, held by the list it belongs to.
class WatchHook final : public QObject
{
public:
    // Owned by the list through its parent, so it is deleted with the list. Its two callbacks are
    // asked about a row each time actions are listed or done.
    WatchHook(QObject *list, std::function<bool(int)> can, std::function<void(int)> watch)
        : QObject(list)
        , can_(std::move(can))
        , watch_(std::move(watch))
    {
        // This name is the only way watchHook() finds the hook.
        setObjectName(QString::fromLatin1(kHookName));
    }
    static constexpr const char *kHookName = "PictureBookWatch";
    std::function<bool(int)> can_;
    std::function<void(int)> watch_;
};

// One tile: the day and time of its picture, brought back when pressed.
class Tile final : public AccessibleListItem<QListWidget>
{
public:
    using AccessibleListItem::AccessibleListItem;

    bool isValid() const override { return list() && index() < list()->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // One line for the ear: "Monday 14 December, 10:57:03".
        if (t == QAccessible::Name)
            return item()->text().replace(QLatin1Char('\n'), QStringLiteral(", "));
        // Only a disabled tile has a description, and it is the tile's tooltip. Enabled tiles
        // describe nothing.
        if (t == QAccessible::Description && !enabled())
            return item()->toolTip();
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list()->visualItemRect(item());
        // visualItemRect is in the viewport's coordinates, so the corner is mapped from the
        // viewport, not from the list.
        return QRect(list()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // A disabled tile can be neither selected nor focused, and it offers no actions.
        s.disabled = !enabled();
        s.selectable = enabled();
        s.focusable = enabled();
        s.selected = item()->isSelected();
        // Focused only while the list itself holds the keyboard focus and this row is current.
        s.focused = list()->currentRow() == index() && list()->hasFocus();
        s.invisible = !list()->isVisible();
        return s;
    }

    // Pressing a tile brings its picture back, as a click on it does.
    // A tile whose drawing can be replayed can also be watched.
    QStringList actionNames() const override
    {
        if (!enabled())
            return {};
        QStringList names{QString::fromLatin1(kPress)};
        if (const WatchHook *hook = watchHook(); hook && hook->can_(index()))
            names << QString::fromLatin1(kWatch);
        return names;
    }
    void doAction(const QString &name) override
    {
        if (!isValid() || !enabled())
            return;
        if (name == QLatin1String(kPress))
            emit list()->itemActivated(item());
        else if (const WatchHook *hook = watchHook(); hook && name == QLatin1String(kWatch) && hook->can_(index()))
            hook->watch_(index());
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // Every name but "Watch" is bound to Return, including names no tile offers.
        return {name == QLatin1String(kWatch) ? QStringLiteral("Alt+W") : QStringLiteral("Return")};
    }

private:
    QListWidgetItem *item() const { return list()->item(index()); }
    // Found by name: the hook has no type of its own for the toolkit to tell.
    const WatchHook *watchHook() const
    {
        return static_cast<const WatchHook *>(
            list()->findChild<QObject *>(QString::fromLatin1(WatchHook::kHookName), Qt::FindDirectChildrenOnly));
    }
    bool enabled() const { return item()->flags() & Qt::ItemIsEnabled; }
};

class TileList final : public AccessibleItemList
{
public:
    explicit TileList(QListWidget *list)
        : AccessibleItemList(list)
    {
    }

protected:
    int itemCount() const override { return list()->count(); }
    QAccessibleInterface *makeItem(int index) const override { return new Tile(list(), index); }
    // The tiles stand in the list's viewport, not in the list itself.
    int itemAt(const QPoint &local) const override
    {
        // `local` is in the list's coordinates, but items are hit-tested in the viewport's.
        // Returns -1 over empty space.
        QListWidgetItem *item = list()->itemAt(list()->viewport()->mapFrom(list(), local));
        return item ? list()->row(item) : -1;
    }
    int currentItem() const override { return list()->currentRow(); }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }
};

// The class name is ignored: only the object name and the QListWidget type are checked.
QAccessibleInterface *bookTiles(const QString &, QObject *object)
{
    if (object && object->objectName() == QLatin1String(kTilesName))
        if (auto *list = qobject_cast<QListWidget *>(object))
            return new TileList(list);
    return nullptr;
}
} // namespace

void picturebookaccess::describe(QListWidget *tiles)
{
    // A static initialised by a comma expression runs installFactory exactly once, however many
    // lists are described.
    static const bool installed = (QAccessible::installFactory(bookTiles), true);
    (void)installed;
    // The factory sees the name only when the list's interface is first made, so the name must be
    // set before then.
    tiles->setObjectName(QString::fromLatin1(kTilesName));
}

void picturebookaccess::onWatch(QListWidget *tiles, std::function<bool(int)> canWatch, std::function<void(int)> watch)
{
    // The pointer is not kept: the list owns the hook.
    new WatchHook(tiles, std::move(canWatch), std::move(watch));
}
