#include "widgets/PictureBookAccess.h"

#include "widgets/AccessibleItemList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>

namespace {
constexpr const char *kTilesName = "PictureBookTiles";
constexpr const char *kPress = "Press";

class Tile final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    Tile(QListWidget *list, int row)
        : list_(list)
        , row_(row)
    {
    }

    bool isValid() const override { return list_ && row_ < list_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // One line for the ear: "Monday 14 December, 10:57:03".
        if (t == QAccessible::Name)
            return item()->text().replace(QLatin1Char('\n'), QStringLiteral(", "));
        if (t == QAccessible::Description && !enabled())
            return item()->toolTip();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list_->visualItemRect(item());
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.disabled = !enabled();
        s.selectable = enabled();
        s.focusable = enabled();
        s.selected = item()->isSelected();
        s.focused = list_->currentRow() == row_ && list_->hasFocus();
        s.invisible = !list_->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // Pressing a tile brings its picture back, as a click on it does.
    QStringList actionNames() const override
    {
        return enabled() ? QStringList{QString::fromLatin1(kPress)} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (isValid() && enabled() && name == QLatin1String(kPress))
            emit list_->itemActivated(item());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Return")}; }

private:
    QListWidgetItem *item() const { return list_->item(row_); }
    bool enabled() const { return item()->flags() & Qt::ItemIsEnabled; }

    QPointer<QListWidget> list_;
    int row_;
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
        QListWidgetItem *item = list()->itemAt(list()->viewport()->mapFrom(list(), local));
        return item ? list()->row(item) : -1;
    }
    int currentItem() const override { return list()->currentRow(); }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }
};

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
    static const bool installed = (QAccessible::installFactory(bookTiles), true);
    (void)installed;
    tiles->setObjectName(QString::fromLatin1(kTilesName));
}
