/*
 * Installs, once, an accessibility factory that answers only for the application object, giving
 * the translated kDescription as its description and the toolkit's answer for every other text.
 */
#include "app/ApplicationAccess.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

namespace {
class DescribedApplication final : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QCoreApplication::translate("Program", applicationaccess::kDescription);
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface *application(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new DescribedApplication;
    return nullptr;
}
} // namespace

void applicationaccess::describe()
{
    // The static's initializer runs only once, so later calls install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(application);
        return true;
    }();
    Q_UNUSED(installed);
}
