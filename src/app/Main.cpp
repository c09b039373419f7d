#include "app/Main.h"

#include "drawing/Brushes.h"
#include "platform/Screen.h"
#include "platform/WindowManager.h"
#include "tools/LowerButtons.h"

#include <QFontMetrics>

#include <QIcon>
#include <QMenuBar>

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
    history_ = std::make_unique<History>(*surface_);
    if (!services_.fileDialogs) {
        ownDialogs_ = std::make_unique<QtFileDialogs>(this);
        services_.fileDialogs = ownDialogs_.get();
    }
    if (!services_.pictureFiles) {
        ownFiles_ = std::make_unique<QtPictureFiles>();
        services_.pictureFiles = ownFiles_.get();
    }

    canvas_ = new CanvasWidget(*surface_, this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    // Named for screen readers; taking the focus first at start-up keeps
    // focus marks off the panel until Tab goes there.
    canvas_->setAccessibleName(QString::fromUtf8(kCanvasName));
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->resize(designClient);
    setCentralWidget(canvas_);

    panel_ = new ToolPanel(tpp, stamps_.picture, canvas_);
    buttonFont_ = panel_->Command2->font();
    brushes_ = std::make_unique<BrushContext>(
        BrushContext{*surface_, state_, timer_, services_.random, stamps_});
    panelContext_ = std::make_unique<PanelContext>(PanelContext{
        *surface_, state_, services_.prompts, [this](const QString &text) { panel_->Label2->setText(text); }});

    // A left press on the canvas, a swatch and "Clear" each begin an undo
    // step; a swatch and "Clear" replace the whole picture.
    canvas_->onMouseDown([this](std::int16_t b, std::int16_t s, float x, float y) {
        if (b == LeftButton)
            history_->beginStep();
        MouseDown(*brushes_, b, s, x, y);
    });
    canvas_->onMouseMove([this](std::int16_t b, std::int16_t s, float x, float y) { MouseMove(*brushes_, b, s, x, y); });
    canvas_->onResized([this] { layOutPanel(); });
    timer_.onTick([this] { CircleTimer_Timer(*brushes_); });

    panel_->setEvents({
        [this](std::int16_t i) {
            beginWipe();
            Command1_Click(*panelContext_, i);
        },
        [this] {
            beginWipe();
            Command3_Click(*panelContext_);
        },
        [this](std::int16_t i) { return EffectButton_Click(*panelContext_, i); },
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
    mnuOpen = mnuFile->addAction(QStringLiteral("Open Picture..."));
    mnuSave = mnuFile->addAction(QStringLiteral("Save Picture..."));
    mnuPictureBook = mnuFile->addAction(QStringLiteral("Picture Book..."));
    mnuPrint = mnuFile->addAction(QStringLiteral("Print"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    QMenu *mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuUndo = mnuEdit->addAction(QStringLiteral("Undo"));
    mnuRedo = mnuEdit->addAction(QStringLiteral("Redo"));
    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("About This Program"));
    // The older items keep no shortcuts; the new ones take the desktop's own.
    mnuOpen->setShortcut(QKeySequence::Open);
    mnuSave->setShortcut(QKeySequence::Save);
    mnuUndo->setShortcut(QKeySequence::Undo);
    mnuRedo->setShortcut(QKeySequence::Redo);
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuPictureBook, &QAction::triggered, this, [this] { mnuPictureBook_Click(); });
    connect(mnuUndo, &QAction::triggered, this, [this] { mnuUndo_Click(); });
    connect(mnuRedo, &QAction::triggered, this, [this] { mnuRedo_Click(); });
    history_->onChanged([this] { updateEditMenu(); });
    updateEditMenu();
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

    windowmanager::declareMaximisable(this);
    showMaximized();
    sinceShown_.start();
    loaded_ = true;
    // Some managers take their time, some never maximise: look a little later.
    scheduleCoverCheck(500);
    layOutPanel();

    const double screenHeight = screen::sizeInTwips().height();
    panel_->setTopTwips(panel_->Command2, float(0.8 * screenHeight));
    panel_->setTopTwips(panel_->Command3, float(0.75 * screenHeight));
    // The caption sits directly on top of the scroll bar.
    QRect caption = panel_->Label2->geometry();
    caption.moveTop(panel_->HScroll1->geometry().top() - caption.height());
    panel_->Label2->setGeometry(caption);
    panel_->Label2->setText(sizeCaption(std::int16_t(panel_->HScroll1->value())));
    clearPlace_ = panel_->Command3->geometry();
    exitPlace_ = panel_->Command2->geometry();
    fitLowerButtons();

    state_.DrawMode = Pen;
    state_.DrawColor = 0;
    // From here on what the canvas shows is the child's picture.
    startKeeping();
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
    if (clearPlace_.isValid())
        fitLowerButtons();
}

// "Clear" and "EXIT" at their usual places, unless on this screen those cover
// the draw-size controls; the panel grows if they need more room below.
void Main::fitLowerButtons()
{
    QPushButton *clear = panel_->Command3;
    QPushButton *exit = panel_->Command2;
    const int lowestRow = canvas_->height() - panel_->y() - 1;
    const LowerButtons places = placeClearAndExit(panel_->Label2->geometry(), panel_->HScroll1->geometry(),
                                                  clearPlace_, exitPlace_, lowestRow);
    clear->setGeometry(places.clear);
    exit->setGeometry(places.exit);

    // Side by side each has half the width: the caption's type shrinks until
    // both words fit.
    QFont font = buttonFont_;
    if (places.sideBySide) {
        const int room = places.clear.width() - 6;
        auto fits = [&] {
            const QFontMetrics m(font);
            return m.horizontalAdvance(clear->text()) <= room && m.horizontalAdvance(exit->text()) <= room;
        };
        while (!fits() && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    clear->setFont(font);
    exit->setFont(font);

    const int needed = std::max(places.clear.bottom(), places.exit.bottom()) + 1;
    if (needed > panel_->height())
        panel_->resize(panel_->width(), needed);
}
