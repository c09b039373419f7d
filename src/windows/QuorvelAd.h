#pragma once
// The full-screen promotion screen shown on the way out: the maker's four
// other programs over a starry background, and "OK", which ends the program.
#include "windows/PromotionLayout.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

class QThread;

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
    ~QuorvelAd() override;

    // Shows the screen over everything, laying it out first if this is the
    // first time. Asking again while it is up keeps the layout it has.
    void present();

    // Lays the screen out for the screen's current size and starts reading
    // the background picture. present() runs it once.
    void Load();
    bool loaded() const { return loaded_; }

    // The background picture is read beside the screen, not before it: the
    // screen shows at once on dark blue and the picture follows when it has
    // been decoded. Settled once the read has ended, with or without one.
    bool pictureSettled() const { return loaded_ && !reader_; }
    // Where the background picture is read from: images/qadback.jpg in the
    // program's folder unless set otherwise before Load.
    void setPicturePath(const QString &path) { picturePath_ = path; }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanels();
    void readPicture();
    void showPicture();

    double tpp_;
    bool loaded_ = false;
    QString picturePath_;
    QThread *reader_ = nullptr;
    std::shared_ptr<QImage> picture_;
};
