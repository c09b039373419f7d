/*
 * Builds a fixed-size modal dialog with two SwatchGrids: 48 basic colours with translated names,
 * and one row of eight white custom swatches. There are also labels whose Alt shortcuts focus the
 * grids, plus OK and Cancel. Moving a grid's current swatch runs choose(), which stores the colour
 * in selected_ and clears the other grid's current swatch, so only one swatch is current across
 * the dialog. Activating a swatch does the same, then accepts the dialog. The dialog opens with
 * black current in the basic grid, and that grid holds the focus.
 */
#include "widgets/ColourDialog.h"

#include "widgets/SwatchGridAccess.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Eight custom swatches fill exactly one row of the eight-column grid.
constexpr int kCustomCount = 8;
} // namespace

// The function-local static is built once, and the returned reference stays valid for the
// program's lifetime. The array is stored row by row, so index = shade row * 8 + column; the last
// index, 47, is the black of the grey column.
const std::array<QRgb, 48> &ColourDialog::basicPalette()
{
    static const std::array<QRgb, 48> palette{
        // reds     oranges   yellows   greens    cyans     blues     purples   greys
        0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF, 0xFFFFFF, // pale
        0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF, 0xE0E0E0, // light
        0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xC0C0C0, // bright
        0xC00000, 0xC06000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0, 0x808080, // strong
        0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040, // dark
        0x400000, 0x402000, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040, 0x000000, // deep
    };
    return palette;
}

// The names are translated on every call, so they follow the language that is current when the
// dialog is built.
std::vector<QString> ColourDialog::basicNames()
{
    // QT_TRANSLATE_NOOP only marks these strings for extraction and leaves them in English. The
    // word lambda below translates them when the names are built.
    static const char *const families[] = {
        QT_TRANSLATE_NOOP("ColourDialog", "red"),    QT_TRANSLATE_NOOP("ColourDialog", "orange"),
        QT_TRANSLATE_NOOP("ColourDialog", "yellow"), QT_TRANSLATE_NOOP("ColourDialog", "green"),
        QT_TRANSLATE_NOOP("ColourDialog", "cyan"),   QT_TRANSLATE_NOOP("ColourDialog", "blue"),
        QT_TRANSLATE_NOOP("ColourDialog", "purple")};
    static const char *const shades[] = {
        QT_TRANSLATE_NOOP("ColourDialog", "pale"),   QT_TRANSLATE_NOOP("ColourDialog", "light"),
        QT_TRANSLATE_NOOP("ColourDialog", "bright"), QT_TRANSLATE_NOOP("ColourDialog", "strong"),
        QT_TRANSLATE_NOOP("ColourDialog", "dark"),   QT_TRANSLATE_NOOP("ColourDialog", "deep")};
    static const char *const greys[] = {
        QT_TRANSLATE_NOOP("ColourDialog", "white"),      QT_TRANSLATE_NOOP("ColourDialog", "very light grey"),
        QT_TRANSLATE_NOOP("ColourDialog", "light grey"), QT_TRANSLATE_NOOP("ColourDialog", "grey"),
        QT_TRANSLATE_NOOP("ColourDialog", "dark grey"),  QT_TRANSLATE_NOOP("ColourDialog", "black")};
    auto word = [](const char *english) { return QCoreApplication::translate("ColourDialog", english); };
    std::vector<QString> names;
    // The outer loop walks the rows and the inner loop the columns, matching the palette's order:
    // seven family names, then the grey that ends the row.
    for (const char *shade : shades) {
        for (const char *family : families)
            //: A colour's name: %1 is its shade ("pale", "dark"), %2 the colour ("red").
            names.push_back(QCoreApplication::translate("ColourDialog", "%1 %2").arg(word(shade), word(family)));
        // After row r's seven colour names, names.size() is r * 8 + 7, and dividing by 8 gives r.
        // For example, row 0 gives 7 / 8 = 0, which is white, and row 5 gives 47 / 8 = 5, which is
        // black.
        names.push_back(word(greys[names.size() / 8]));
    }
    return names;
}

ColourDialog::ColourDialog(const QString &title, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ColourDialog"));
    setWindowTitle(title);
    setModal(true);
    // A fixed little window: a close box, nothing to maximise or roll up.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    // Screen readers meet the grids as lists of named colours.
    swatchgridaccess::install();
    std::vector<QColor> basic;
    for (QRgb c : basicPalette())
        basic.emplace_back(c);
    // With 48 colours in 8 columns, the grid has six rows, matching the names' order.
    basic_ = new SwatchGrid(std::move(basic), 8, this);
    basic_->setObjectName(QStringLiteral("BasicColours"));
    basic_->setAccessibleName(QCoreApplication::translate("ColourDialog", "Basic colors"));
    basic_->setNames(basicNames());
    // Nobody defines colours of their own here, so the custom row stays white.
    custom_ = new SwatchGrid(std::vector<QColor>(kCustomCount, Qt::white), 8, this);
    custom_->setObjectName(QStringLiteral("CustomColours"));
    custom_->setAccessibleName(QCoreApplication::translate("ColourDialog", "Custom colors"));
    std::vector<QString> customNames;
    for (int i = 1; i <= kCustomCount; ++i)
        customNames.push_back(QCoreApplication::translate("ColourDialog", "custom colour %1, white").arg(i));
    custom_->setNames(std::move(customNames));

    // The ampersand marks the mnemonic letter. setBuddy sends Alt with that letter to the grid,
    // since a label cannot take the focus itself.
    QLabel *basicLabel = new QLabel(QCoreApplication::translate("ColourDialog", "&Basic colors:"), this);
    basicLabel->setBuddy(basic_);
    QLabel *customLabel = new QLabel(QCoreApplication::translate("ColourDialog", "&Custom colors:"), this);
    customLabel->setBuddy(custom_);

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK is the default button, so Return confirms wherever the focused widget does not use the
    // key itself.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(basicLabel);
    layout->addWidget(basic_);
    layout->addSpacing(8);
    layout->addWidget(customLabel);
    layout->addWidget(custom_);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    for (SwatchGrid *grid : {basic_, custom_}) {
        connect(grid, &SwatchGrid::currentChanged, this, [this, grid](int i) { choose(grid, i); });
        connect(grid, &SwatchGrid::activated, this, [this, grid](int i) {
            choose(grid, i);
            accept();
        });
    }

    // It starts on black, with the keys in the basic colours.
    basic_->setCurrent(int(basicPalette().size()) - 1);
    // The focus starts in the basic grid, so the arrow keys move through the colours at once.
    basic_->setFocus(Qt::OtherFocusReason);
}

void ColourDialog::choose(SwatchGrid *grid, int index)
{
    // selected_ is what selectedColor() returns once exec() has finished.
    selected_ = grid->colour(index);
    // One choice in the whole dialog: the other grid lets go of its own.
    (grid == basic_ ? custom_ : basic_)->setCurrent(-1);
}
