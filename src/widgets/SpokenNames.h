#pragma once
// Says the name of a control aloud, for a child who cannot read it: when the
// pointer rests on it a moment, when the keyboard's focus reaches it, and
// when a tool is pressed. What is said is what a screen reader would say,
// the control's name as the program shows it, so speech follows the
// interface's language. Nothing is said while a button is held down (a child
// drawing), and a press on anything that is not a control (the canvas)
// silences what is still being said.
#include "platform/Speech.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAccessibleInterface;
class QWidget;

class SpokenNames final : public QObject
{
public:
    // How long the pointer rests before the name under it is said.
    static constexpr int kRestMs = 500;

    explicit SpokenNames(Speech &speech, QObject *parent = nullptr);
    ~SpokenNames() override;

    // Listening to the whole program's pointer and keyboard, or not at all.
    void setOn(bool on);
    bool isOn() const { return on_; }

    // The name said for what is at `global` on the screen: the deepest
    // control there (a menu's item, a list's tile), empty where there is no
    // control.
    static QString nameAt(const QPoint &global);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rested();
    void sayOnce(QWidget *widget, const QString &name);
    void sayFocus(QWidget *widget);

    Speech &speech_;
    bool on_ = false;
    QTimer rest_;
    // What was said last, and over which widget: resting there again says
    // nothing more until the pointer leaves it.
    QPointer<QWidget> saidOver_;
    QString said_;
    // The control a left press began on; its release says its name.
    QPointer<QWidget> pressed_;
};
