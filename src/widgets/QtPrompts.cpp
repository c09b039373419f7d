#include "widgets/QtPrompts.h"

#include "widgets/ColourDialog.h"

#include <QMessageBox>

namespace {
// Our boxes carry no icon and no title of their own: the program's name heads them.
const char *const kBoxTitle = "QuorvelDraw";
} // namespace

bool QtPrompts::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompts::notify(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kBoxTitle, text, QMessageBox::Ok, parent_);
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
