#pragma once
// A grid of large colour swatches for small hands, as the colour dialog shows
// them. How a screen reader meets it is in SwatchGridAccess.
#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

// A grid of colour swatches, one of which may be the current one. Clicks and
// the arrow keys (Home and End too) move the current swatch; a double click
// also asks for the choice to be taken.
class SwatchGrid : public QWidget
{
    Q_OBJECT
public:
    SwatchGrid(std::vector<QColor> colours, int columns, QWidget *parent = nullptr);

    int count() const { return int(colours_.size()); }
    int columns() const { return columns_; }
    QColor colour(int index) const { return colours_.at(std::size_t(index)); }
    // What each swatch is called, for screen readers: its colour in words.
    void setNames(std::vector<QString> names) { names_ = std::move(names); }
    QString name(int index) const
    {
        return std::size_t(index) < names_.size() ? names_[std::size_t(index)] : colour(index).name();
    }
    // -1 when no swatch of this grid is the current one.
    int current() const { return current_; }
    void setCurrent(int index);
    QRect swatchRect(int index) const;
    QSize sizeHint() const override;

signals:
    void currentChanged(int index);
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int indexAt(const QPoint &p) const;
    // Tells a screen reader, if one listens, which swatch is now the current one.
    void announceCurrent();

    std::vector<QColor> colours_;
    std::vector<QString> names_;
    int columns_;
    int current_ = -1;
};
