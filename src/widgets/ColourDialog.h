#pragma once
// The pen's colour dialog: a palette of large swatches to click or walk with
// the arrow keys, and OK or Cancel. Nothing to mix by hand: one click and the
// colour is chosen.
#include "widgets/SwatchGrid.h"

#include <QColor>
#include <QDialog>
#include <QRgb>
#include <QString>
#include <array>
#include <vector>

class ColourDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ColourDialog(const QString &title, QWidget *parent = nullptr);

    // The chosen colour: black until the user picks another.
    QColor selectedColor() const { return selected_; }

    SwatchGrid *basicColours() const { return basic_; }
    SwatchGrid *customColours() const { return custom_; }

    // Six rows of eight: each column a family of colours from pale to deep,
    // the last one white through greys to black.
    static const std::array<QRgb, 48> &basicPalette();
    // Their names, in the same order: "pale red" ... "black".
    static std::vector<QString> basicNames();

private:
    void choose(SwatchGrid *grid, int index);

    SwatchGrid *basic_;
    SwatchGrid *custom_;
    QColor selected_ = Qt::black;
};
