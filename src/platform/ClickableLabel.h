#pragma once
// A picture that acts as a button: a click is a left press and release on it.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class ClickableLabel : public QLabel
{
public:
    using QLabel::QLabel;
    void onClick(std::function<void()> handler) { clicked_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked_)
            clicked_();
    }

private:
    std::function<void()> clicked_;
};
