// The pen's colour dialog as the user meets it through the Qt prompts: a
// palette of swatches, OK and Cancel, usable from the keyboard, starting on
// black, with nothing to mix by hand.
#include "widgets/ColourDialog.h"
#include "picture/Colour.h"
#include "widgets/QtPrompts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Select a color...");

// Opens the dialog through the prompts as the pen button does, and lets
// `user` work it while it is up.
std::optional<OleColor> pickWith(const std::function<void(ColourDialog &)> &user)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ColourDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no colour dialog open";
        ran = true;
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        user(*dialog);
        // Whatever the user did, the dialog must not stay open for the next test.
        if (dialog->isVisible())
            dialog->done(-1);
    });
    QtPrompts prompts;
    const std::optional<QColor> picked = prompts.pickColor(kTitle);
    EXPECT_TRUE(ran);
    if (!picked)
        return std::nullopt;
    return fromQColor(*picked);
}

void click(SwatchGrid *grid, int index)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatchRect(index).center());
}

void press(QWidget *w, Qt::Key key)
{
    QTest::keyClick(w, key);
}

TEST(ColourDialog, OffersTheBasicAndCustomSwatchesOkAndCancelAndNothingToMix)
{
    ColourDialog dialog(kTitle);
    EXPECT_EQ(dialog.windowTitle(), kTitle);
    SwatchGrid *basic = dialog.basicColours();
    SwatchGrid *custom = dialog.customColours();
    ASSERT_EQ(basic->count(), 48);
    EXPECT_EQ(basic->columns(), 8);
    EXPECT_EQ(custom->count(), 8);
    for (int i = 0; i < custom->count(); ++i)
        EXPECT_EQ(custom->colour(i), QColor(Qt::white));

    // 48 different colours, black and white among them, each swatch large.
    QSet<QRgb> seen;
    for (int i = 0; i < basic->count(); ++i) {
        seen.insert(basic->colour(i).rgb());
        EXPECT_GE(basic->swatchRect(i).width(), 30);
        EXPECT_GE(basic->swatchRect(i).height(), 24);
    }
    EXPECT_EQ(seen.size(), 48);
    EXPECT_TRUE(seen.contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(seen.contains(qRgb(255, 255, 255)));

    // It starts on black.
    EXPECT_EQ(dialog.selectedColor(), QColor(Qt::black));
    EXPECT_EQ(basic->colour(basic->current()), QColor(Qt::black));
    EXPECT_EQ(custom->current(), -1);

    // OK and Cancel are its only buttons; no fields to type a colour into.
    QStringList buttons;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        buttons << b->text().remove(QLatin1Char('&'));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_TRUE(dialog.findChildren<QLineEdit *>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QAbstractSpinBox *>().isEmpty());
}

TEST(ColourDialog, AClickedSwatchIsThePensColourAfterOk)
{
    // Bright red (row 3, column 1) as 0x00BBGGRR; then the custom row's white.
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  click(d.basicColours(), 16);
                  QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
              }),
              std::optional<OleColor>(0x0000FFu));
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  click(d.basicColours(), 16);
                  click(d.customColours(), 3);
                  EXPECT_EQ(d.basicColours()->current(), -1);
                  press(d.customColours(), Qt::Key_Return);
              }),
              std::optional<OleColor>(0xFFFFFFu));
    // A double click takes the colour at once.
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  QTest::mouseDClick(d.basicColours(), Qt::LeftButton, {},
                                     d.basicColours()->swatchRect(29).center());
              }),
              std::optional<OleColor>(0xC00000u)); // strong blue
    // OK straight away: black.
    EXPECT_EQ(pickWith([](ColourDialog &) { press(QApplication::focusWidget(), Qt::Key_Return); }),
              std::optional<OleColor>(0u));
}

TEST(ColourDialog, TheKeysWalkTheSwatchesAndTakeTheChoice)
{
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  SwatchGrid *basic = d.basicColours();
                  ASSERT_EQ(QApplication::focusWidget(), basic);
                  press(basic, Qt::Key_Up); // from black to dark grey
                  EXPECT_EQ(d.selectedColor(), QColor(0x40, 0x40, 0x40));
                  press(basic, Qt::Key_Home);
                  press(basic, Qt::Key_Left); // stays in the first column
                  press(basic, Qt::Key_Down);
                  press(basic, Qt::Key_Down);
                  press(basic, Qt::Key_Right);
                  EXPECT_EQ(basic->current(), 17);
                  press(basic, Qt::Key_Return);
              }),
              std::optional<OleColor>(0x0080FFu)); // orange
    // Tab leads into the custom row, where Space takes its first swatch.
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  press(d.basicColours(), Qt::Key_Tab);
                  ASSERT_EQ(QApplication::focusWidget(), d.customColours());
                  press(d.customColours(), Qt::Key_Space);
                  EXPECT_EQ(d.customColours()->current(), 0);
                  press(d.customColours(), Qt::Key_Enter);
              }),
              std::optional<OleColor>(0xFFFFFFu));
}

TEST(ColourDialog, CancelEscapeAndTheCloseBoxChooseNothing)
{
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  click(d.basicColours(), 16);
                  QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                                    Qt::LeftButton);
              }),
              std::nullopt);
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  click(d.basicColours(), 16);
                  press(d.basicColours(), Qt::Key_Escape);
              }),
              std::nullopt);
    EXPECT_EQ(pickWith([](ColourDialog &d) {
                  click(d.basicColours(), 16);
                  d.close();
              }),
              std::nullopt);
}

} // namespace

namespace {
// To a screen reader each grid is a list of colours by name, the chosen one
// selected, and pressing an item chooses it.
TEST(ColourDialog, EverySwatchIsANamedSelectableItemForScreenReaders)
{
    ColourDialog dialog(QStringLiteral("Pen Colour"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(dialog.basicColours());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 48);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_TRUE(item->state().selectable);
        EXPECT_EQ(list->indexOfChild(item), i);
        names << item->text(QAccessible::Name);
    }
    EXPECT_EQ(names.removeDuplicates(), 0) << "two swatches share a name";
    EXPECT_EQ(names.at(0), QStringLiteral("pale red"));
    EXPECT_EQ(names.at(18), QStringLiteral("bright yellow"));
    EXPECT_EQ(names.at(47), QStringLiteral("black"));
    EXPECT_TRUE(list->child(47)->state().selected) << "the dialog starts on black";

    QAccessibleActionInterface *press = list->child(18)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QStringLiteral("Press"));
    EXPECT_TRUE(list->child(18)->state().selected);
    EXPECT_FALSE(list->child(47)->state().selected);
    EXPECT_EQ(dialog.selectedColor(), QColor(0xFFFF00));

    QAccessibleInterface *custom = QAccessible::queryAccessibleInterface(dialog.customColours());
    ASSERT_EQ(custom->childCount(), 8);
    EXPECT_EQ(custom->child(0)->text(QAccessible::Name), QStringLiteral("custom colour 1, white"));
}
} // namespace
