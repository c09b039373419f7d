#include "app/SwitchScan.h"

#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {
// A thick frame of yellow inside black: seen on the dark panel, on white
// paper and on any colour drawn.
class Highlight final : public QWidget
{
public:
    explicit Highlight(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("switchScanHighlight"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 8));
        p.drawRect(rect().adjusted(4, 4, -4, -4));
        p.setPen(QPen(QColor(255, 221, 0), 4));
        p.drawRect(rect().adjusted(4, 4, -4, -4));
    }
};

constexpr int kMargin = 6; // the frame stands this far outside what it lights
} // namespace

SwitchScan::SwitchScan(ToolPanel &panel, CanvasWidget &canvas, QWidget &window)
    : QObject(&window)
    , panel_(panel)
    , canvas_(canvas)
    , window_(window)
{
    pace_.setTimerType(Qt::PreciseTimer);
    connect(&pace_, &QTimer::timeout, this, [this] { advance(); });
    buildStops();
}

SwitchScan::~SwitchScan()
{
    if (on_)
        qApp->removeEventFilter(this);
}

void SwitchScan::buildStops()
{
    // In the order Tab reaches them, the canvas last.
    for (QPushButton *b : panel_.Command1)
        stops_.push_back({b, [b] { b->click(); }});
    for (ClickableLabel *l : panel_.EffectButton)
        stops_.push_back({l, [l] { l->click(); }});
    for (ClickableLabel *l : panel_.PicUfo)
        stops_.push_back({l, [l] { l->click(); }});
    QScrollBar *size = panel_.HScroll1;
    // The size goes up a page at each choice, and round to the smallest.
    stops_.push_back({size, [size] {
                          size->setValue(size->value() >= size->maximum() ? size->minimum()
                                                                          : size->value() + size->pageStep());
                      }});
    stops_.push_back({panel_.Command3, [this] { panel_.Command3->click(); }});
    stops_.push_back({panel_.Command2, [this] { panel_.Command2->click(); }});
    stops_.push_back({&canvas_, [this] {
                          stage_ = Stage::Rows;
                          row_ = 0;
                          lightCell();
                      }});
}

void SwitchScan::setOn(bool on, int paceMs)
{
    pace_.setInterval(std::max(100, paceMs));
    if (on == on_)
        return;
    on_ = on;
    if (on) {
        qApp->installEventFilter(this);
        if (!highlight_)
            highlight_ = new Highlight(&window_);
        stage_ = Stage::Panel;
        at_ = 0;
        light();
        pace_.start();
    } else {
        qApp->removeEventFilter(this);
        pace_.stop();
        if (stage_ == Stage::Drawing)
            canvas_.liftAtCrossHair();
        stage_ = Stage::Panel;
        delete highlight_;
        highlight_ = nullptr;
    }
}

QWidget *SwitchScan::lit() const
{
    return on_ && stage_ == Stage::Panel ? stops_[at_].widget : nullptr;
}

QRect SwitchScan::canvasArea() const
{
    // The canvas where it shows: left of the panel, which stands over it.
    return QRect(0, 0, std::max(1, panel_.x()), canvas_.height());
}

void SwitchScan::light()
{
    QWidget *w = stops_[at_].widget;
    const QRect area = w == &canvas_ ? canvasArea() : QRect(QPoint(0, 0), w->size());
    const QPoint topLeft = w->mapTo(&window_, area.topLeft());
    highlight_->setGeometry(QRect(topLeft, area.size()).adjusted(-kMargin, -kMargin, kMargin, kMargin));
    highlight_->raise();
    highlight_->show();
    w->setFocus(Qt::ShortcutFocusReason);
}

void SwitchScan::lightCell()
{
    const QRect area = canvasArea();
    const int rowH = area.height() / kRows, columnW = area.width() / kColumns;
    QRect band;
    QPoint at;
    if (stage_ == Stage::Rows) {
        band = QRect(0, row_ * rowH, area.width(), rowH);
        at = QPoint(area.width() / 2, row_ * rowH + rowH / 2);
    } else {
        band = QRect(column_ * columnW, row_ * rowH, columnW, rowH);
        at = band.center();
    }
    canvas_.placeCrossHair(at);
    highlight_->setGeometry(QRect(canvas_.mapTo(&window_, band.topLeft()), band.size()));
    highlight_->raise();
    highlight_->show();
}

void SwitchScan::advance()
{
    switch (stage_) {
    case Stage::Panel:
        at_ = (at_ + 1) % stops_.size();
        light();
        break;
    case Stage::Rows:
        row_ = (row_ + 1) % kRows;
        lightCell();
        break;
    case Stage::Columns:
        column_ = (column_ + 1) % kColumns;
        lightCell();
        break;
    case Stage::Drawing: break; // the brush stays where it was put down
    }
}

void SwitchScan::choose()
{
    switch (stage_) {
    case Stage::Panel: {
        const std::size_t chosen = at_;
        stops_[chosen].choose();
        // A choice on the panel starts the scan again from the first control;
        // the canvas's goes on there.
        if (stage_ == Stage::Panel && on_) {
            at_ = 0;
            light();
        }
        break;
    }
    case Stage::Rows:
        stage_ = Stage::Columns;
        column_ = 0;
        lightCell();
        break;
    case Stage::Columns:
        stage_ = Stage::Drawing;
        canvas_.pressAtCrossHair();
        break;
    case Stage::Drawing:
        canvas_.liftAtCrossHair();
        stage_ = Stage::Panel;
        at_ = 0;
        light();
        break;
    }
    pace_.start(); // a whole step after a choice before the scan moves on
}

bool SwitchScan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !on_)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool isSwitch = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only in the drawing window: the program's other windows and dialogs
    // (the pen's colour, a grown-up's question) take their keys as ever.
    if (!isSwitch || QApplication::activeWindow() != window_.window() || QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    if (!key->isAutoRepeat())
        choose();
    return true;
}
