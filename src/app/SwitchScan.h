#pragma once
// One switch: for a child who presses one big button (it sends Space or
// Enter), the panel's controls are lit one after another at a set pace, and
// the switch chooses the one lit. The canvas is the scan's last stop: chosen,
// a cross-hair goes down it row by row, then along the chosen row, and the
// switch puts the brush down there; it stays down, animating, until the
// switch is pressed again, and the scan goes back to the panel.
//
// The lit control also takes the keyboard's focus, so that spoken names and
// screen readers say what is lit as they say what the keyboard reaches.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class CanvasWidget;
class ToolPanel;
class QWidget;

class SwitchScan final : public QObject
{
public:
    enum class Stage { Panel, Rows, Columns, Drawing };
    // The canvas's places the scan stops at: rows down, then columns along.
    static constexpr int kRows = 6;
    static constexpr int kColumns = 8;

    // window: where the highlight is drawn, over the panel and the canvas;
    // the scan goes with it.
    SwitchScan(ToolPanel &panel, CanvasWidget &canvas, QWidget &window);
    ~SwitchScan() override;

    void setOn(bool on, int paceMs);
    bool isOn() const { return on_; }
    Stage stage() const { return stage_; }
    // The control lit while the panel is scanned (the canvas last); null
    // while the canvas's rows and columns are.
    QWidget *lit() const;

    // What the pace and the switch do; public for tests, which step the scan
    // rather than wait for it.
    void advance();
    void choose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Stop
    {
        QWidget *widget;
        std::function<void()> choose;
    };
    void buildStops();
    void light();
    void lightCell();
    QRect canvasArea() const;

    ToolPanel &panel_;
    CanvasWidget &canvas_;
    QWidget &window_;
    QWidget *highlight_ = nullptr;
    QTimer pace_;
    std::vector<Stop> stops_;
    bool on_ = false;
    Stage stage_ = Stage::Panel;
    std::size_t at_ = 0;
    int row_ = 0;
    int column_ = 0;
};
