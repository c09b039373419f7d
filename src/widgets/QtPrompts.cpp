#include "widgets/QtPrompts.h"

#include "widgets/ColourDialog.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// Our boxes carry no icon and no title of their own: the program's name heads them.
const char *const kBoxTitle = "QuorvelDraw";

// A short question makes a narrow box, whose title bar then cuts the
// program's name ("Quorv...Draw"): the box is made wide enough for the title
// and the window manager's buttons beside it.
void roomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(QString::fromLatin1(kBoxTitle)) * 3 / 2 + 160;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
} // namespace

bool QtPrompts::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    roomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompts::notify(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Ok, parent_);
    roomForTitle(box);
    box.exec();
}

std::optional<QColor> QtPrompts::pickColor(const QString &title)
{
    // Starts from black rather than the pen's colour; the user's pick, or
    // nothing on Cancel, Escape or the close box.
    ColourDialog dialog(title, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}
