#pragma once
// A picture that acts as a button: a click is a left press and release on it.
// Where the keyboard may reach it (a focus policy other than NoFocus), Space
// or Return presses it and a dashed mark shows it has the focus. Screen
// readers see a button with a "Press" action, and "checked" while it is
// marked as the chosen one.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class ClickableLabel : public QLabel
{
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }
    // What a click, a key or an assistive tool's "Press" does.
    void click();

    // One of a set of choices, chosen now or not: a screen reader hears it,
    // the container draws whatever shows it.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }
    bool isChoosable() const { return choosable_; }
    // A link to a web page rather than a button, to a screen reader.
    void setLink(bool link) { link_ = link; }
    bool isLink() const { return link_; }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> clicked_;
    bool chosen_ = false;
    bool choosable_ = false;
    bool link_ = false;
};

// A dashed rectangle, light and dark in turn so that it shows on any colour,
// just inside r: where the keyboard focus is.
class QPainter;
void drawFocusMark(QPainter &p, const QRect &r);
