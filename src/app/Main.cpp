#include "app/Main.h"

#include "drawing/Brushes.h"
#include "platform/Screen.h"

#include <QIcon>
#include <QMenuBar>
#include <QTimer>

namespace {
constexpr int kDesignClientWidth = 7455; // twips, before the window opens maximised
constexpr int kDesignClientHeight = 7095;

StampImages loadStamps()
{
    StampImages s;
    for (std::size_t i = 0; i < 3; ++i) {
        s.picture[i] = QImage(QStringLiteral(":/stamps/ufo%1.png").arg(i)).convertToFormat(QImage::Format_RGB32);
        s.mask[i] = QImage(QStringLiteral(":/stamps/mask%1.png").arg(i)).convertToFormat(QImage::Format_RGB32);
    }
    return s;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/main%1.png").arg(side), QSize(side, side));
    return icon;
}
} // namespace

Main::Main(Services services, QWidget *parent)
    : QMainWindow(parent)
    , services_(services)
    , stamps_(loadStamps())
    , timer_(10)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("QuorvelDraw"));
    setWindowIcon(programIcon());
    // A close box only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const double tpp = screen::twipsPerPixel();
    const QSize designClient(int(kDesignClientWidth / tpp), int(kDesignClientHeight / tpp));
    const QSizeF screenTwips = screen::sizeInTwips();
    const QSize screenPixels = (screenTwips / tpp).toSize();
    surface_ = std::make_unique<DrawingSurface>(designClient, screenPixels.expandedTo(designClient), tpp,
                                                screen::devicePixelRatio());

    canvas_ = new CanvasWidget(*surface_, this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->resize(designClient);
    setCentralWidget(canvas_);

    panel_ = new ToolPanel(tpp, stamps_.picture, canvas_);
    brushes_ = std::make_unique<BrushContext>(
        BrushContext{*surface_, state_, timer_, services_.random, stamps_});
    panelContext_ = std::make_unique<PanelContext>(PanelContext{
        *surface_, state_, services_.prompts, [this](const QString &text) { panel_->Label2->setText(text); }});

    canvas_->onMouseDown([this](std::int16_t b, std::int16_t s, float x, float y) { MouseDown(*brushes_, b, s, x, y); });
    canvas_->onMouseMove([this](std::int16_t b, std::int16_t s, float x, float y) { MouseMove(*brushes_, b, s, x, y); });
    canvas_->onResized([this] { layOutPanel(); });
    timer_.onTick([this] { CircleTimer_Timer(*brushes_); });

    panel_->setEvents({
        [this](std::int16_t i) { Command1_Click(*panelContext_, i); },
        [this] { Command3_Click(*panelContext_); },
        [this](std::int16_t i) { EffectButton_Click(*panelContext_, i); },
        [this](std::int16_t i) { PicUfo_Click(*panelContext_, i); },
        [this](std::int16_t v) { HScroll1_Change(*panelContext_, v); },
        [this] { Command2_Click(); },
    });

    buildMenus();
    // The size the window returns to should a window manager let the user
    // take it out of its maximised state.
    resize(designClient.width(), designClient.height() + menuBar()->sizeHint().height());
}

Main::~Main() = default;

void Main::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuPrint = mnuFile->addAction(QStringLiteral("Print"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("About This Program"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

void Main::Load()
{
    services_.random.seedFromClock();

    // The scroll bar holds at most 200, so ten times it always fits 16 bits.
    state_.DrawSize = std::int32_t(std::int16_t(panel_->HScroll1->value() * 10));

    // A unit in which the canvas spans the screen's size in twips.
    const QSizeF screenTwips = screen::sizeInTwips();
    surface_->setScaleHeight(float(screenTwips.height()));
    surface_->setScaleWidth(float(screenTwips.width()));

    showMaximized();
    loaded_ = true;
    layOutPanel();

    const double screenHeight = screen::sizeInTwips().height();
    panel_->setTopTwips(panel_->Command2, float(0.8 * screenHeight));
    panel_->setTopTwips(panel_->Command3, float(0.75 * screenHeight));
    // The caption sits directly on top of the scroll bar.
    QRect caption = panel_->Label2->geometry();
    caption.moveTop(panel_->HScroll1->geometry().top() - caption.height());
    panel_->Label2->setGeometry(caption);
    panel_->Label2->setText(sizeCaption(std::int16_t(panel_->HScroll1->value())));

    state_.DrawMode = Pen;
    state_.DrawColor = 0;
}

void Main::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The window stays maximised: where the window manager still offers a way
    // out of that state, step straight back in, once the event is handled.
    // A window that is closing or closed is left alone.
    auto leftMaximised = [this] { return loaded_ && isVisible() && !isMaximized() && !isMinimized(); };
    if (event->type() == QEvent::WindowStateChange && leftMaximised())
        QTimer::singleShot(0, this, [this, leftMaximised] {
            if (leftMaximised())
                showMaximized();
        });
}

// The panel stands against the right edge, as tall as the canvas less its top
// margin twice. Worked out in the canvas's unit, then placed in pixels. It runs
// again when the maximised size arrives from the window manager, which on some
// desktops comes only after the window is shown.
void Main::layOutPanel()
{
    const DrawingSurface &s = *surface_;
    const double panelWidth = panel_->width() / s.pixelsPerUnitX();
    const double left = s.ScaleWidth() - panelWidth;
    const double top = panel_->y() / s.pixelsPerUnitY();
    const double height = s.ScaleHeight() - 2 * top;
    panel_->setGeometry(int(std::lround(left * s.pixelsPerUnitX())), int(std::lround(top * s.pixelsPerUnitY())),
                        panel_->width(), int(std::lround(height * s.pixelsPerUnitY())));
}
