#pragma once
// The dark-grey tool panel: swatches, effect buttons, stamps, the size
// scroll bar with its caption, "Clear" and "EXIT". It only shows controls and
// reports clicks; what a click does lives in PanelHandlers. Every control has
// its name as tooltip and for screen readers, Tab reaches each in reading
// order, and the chosen effect or stamp has a frame around it. Presses on the
// panel itself stay on the panel: they never fall through to the canvas.
#include "widgets/ClickableLabel.h"
#include "tools/PanelDesign.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <functional>

class ToolPanel : public QFrame
{
public:
    struct Events
    {
        std::function<void(std::int16_t)> Command1_Click;
        std::function<void()> Command3_Click;
        // Whether a brush was chosen: the pen's colour dialog may be cancelled.
        std::function<bool(std::int16_t)> EffectButton_Click;
        std::function<void(std::int16_t)> PicUfo_Click;
        std::function<void(std::int16_t)> HScroll1_Change;
        std::function<void()> Command2_Click;
    };

    ToolPanel(double twipsPerPixel, const std::array<QImage, 3> &stampPictures, QWidget *parent = nullptr);

    // Bigger controls: every place, picture and word of the panel drawn this
    // many times its designed size (1 as designed), the panel itself back at
    // its designed place for that size. The panel's layout decides where it
    // then stands.
    void setScale(double scale);
    double scale() const { return scale_; }
    double twipsPerPixel() const { return twipsPerPixel_; }

    void setEvents(Events events) { events_ = std::move(events); }

    // Places a control (or the panel itself) in twips of its container, at
    // the panel's scale.
    void placeTwips(QWidget *w, double left, double top, double width, double height) const;
    int toPixels(double twips) const;

    // The draw-size caption shows `text`, in type small enough to fit its
    // place.
    void setSizeCaption(const QString &text);

    // The effect button or stamp last chosen; none until one is.
    ClickableLabel *chosen() const { return chosen_; }

    std::array<QPushButton *, 15> Command1{};
    std::array<ClickableLabel *, 10> EffectButton{};
    std::array<ClickableLabel *, 3> PicUfo{};
    QLabel *Label2 = nullptr;
    QPushButton *Command3 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }

private:
    void buildSwatches();
    void buildEffectButtons();
    void buildStamps();
    void buildSizeAndButtons();
    void placeAsDesigned();
    void setTabOrderByReading();
    void choose(ClickableLabel *picture);
    QRect frameAround(const QWidget *w) const;
    int chosenGap() const;
    int chosenLine() const;

    double twipsPerPixel_;
    double scale_ = 1.0;
    std::array<QImage, 3> stampPictures_;
    Events events_;
    ClickableLabel *chosen_ = nullptr;
    QFont captionFont_;
};
