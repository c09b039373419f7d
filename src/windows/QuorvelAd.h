#pragma once
// The full-screen promotion screen shown on the way out: the maker's four
// other programs over a starry background, and "OK", which ends the program.
#include "windows/PromotionLayout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

// A panel with its title set into the top of its border, in the style of a
// group frame but on our own dark-blue background.
class ProductPanel : public QFrame
{
public:
    ProductPanel(const QString &title, QWidget *parent);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
};

class QuorvelAd : public QWidget
{
public:
    explicit QuorvelAd(QWidget *parent = nullptr);

    // Shows the screen over everything, laying it out first if this is the
    // first time. Asking again while it is up keeps the layout it has.
    void present();

    // Lays the screen out for the screen's current size and loads the
    // background picture. present() runs it once.
    void Load();
    bool loaded() const { return loaded_; }

    // "OK": ends the program straight away.
    void Command1_Click();

    // Places a control, given in twips, in pixels.
    void place(QWidget *w, const AdPlace &r) const;
    double twipsPerPixel() const { return tpp_; }

    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<ProductPanel *, 4> Frame{};

private:
    void buildPanels();

    double tpp_;
    bool loaded_ = false;
};
