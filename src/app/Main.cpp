#include "app/Main.h"

#include "app/DefaultServices.h"
#include "app/ExitPolicy.h"
#include "app/Menus.h"
#include "app/SoundsToggle.h"
#include "app/SpeechToggle.h"
#include "app/SwitchScan.h"
#include "app/WindowCover.h"
#include "drawing/BrushCatalogue.h"
#include "drawing/Brushes.h"
#include "keeping/Keeping.h"
#include "platform/DuckingSpeech.h"
#include "platform/ExitSignals.h"
#include "platform/Screen.h"
#include "tools/PanelLayout.h"
#include "tools/StepNames.h"
#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QSessionManager>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr int kDesignClientWidth = 7455; // twips, before the window opens maximised
constexpr int kDesignClientHeight = 7095;
// Speech and sounds are looked for this long after start-up, once the
// window is drawn: loading them, and perhaps starting a speech service,
// never delays the first picture.
constexpr int kSpeechAfterStartMs = 1500;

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
    , defaults_(std::make_unique<DefaultServices>())
    , services_(defaults_->fillIn(services))
    , stamps_(loadStamps())
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("QuorvelDraw"));
    setWindowIcon(programIcon());
    // A close box only: no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const double tpp = screen::twipsPerPixel();
    const QSize designClient(int(kDesignClientWidth / tpp), int(kDesignClientHeight / tpp));
    const QSize screenPixels = (screen::sizeInTwips() / tpp).toSize();
    session_ = std::make_unique<DrawingSession>(
        DrawingSession::Sheet{designClient, screenPixels.expandedTo(designClient), tpp, screen::devicePixelRatio()},
        services_.random, stamps_,
        DrawingSession::Panel{services_.prompts, [this](const QString &text) { panel_->setSizeCaption(text); }});
    // The real dialogs open over this window.
    if (services_.qtDialogs)
        services_.qtDialogs->setParent(this);

    canvas_ = new CanvasWidget(picture().surface(), this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    // Named for screen readers; taking the focus first at start-up keeps
    // focus marks off the panel until Tab goes there.
    canvas_->setAccessibleName(QCoreApplication::translate("Panel", kCanvasName));
    canvas_->setAccessibleDescription(QCoreApplication::translate("Panel", kCanvasHow));
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->resize(designClient);
    setCentralWidget(canvas_);

    panel_ = new ToolPanel(tpp, stamps_.picture, canvas_);
    layout_ = std::make_unique<PanelLayout>(*panel_, *canvas_, picture().surface());
    wireCanvas();
    wirePanel();
    scan_ = new SwitchScan(*panel_, *canvas_, *this);

    menus_ = new Menus(*this, picture().history(),
                       {[this] { mnuOpen_Click(); }, [this] { mnuSave_Click(); }, [this] { mnuPictureBook_Click(); },
                        [this] { mnuPrint_Click(); }, [this] { mnuExit_Click(); }, [this] { mnuUndo_Click(); },
                        [this] { mnuRedo_Click(); }, [this] { mnuAbout_Click(); }, [this] { mnuPreferences_Click(); }});
    // The drawing's sounds play through the program's; a spoken name
    // quietens them.
    session_->sounds().setSounds(services_.sounds);
    duckingSpeech_ = std::make_unique<DuckingSpeech>(*services_.speech, *services_.sounds);
    speechToggle_ = new SpeechToggle(menus_->speakNames(), *duckingSpeech_, this);
    soundsToggle_ = new SoundsToggle(menus_->sounds(), *services_.sounds, session_->sounds(), this);
    // The toggle's choice is one of the settings: kept where they are, and
    // never over an administrator's lock.
    soundsToggle_->setRemember([this](bool on) {
        QString why;
        settings_.change(QString::fromLatin1(settings::kSounds), on ? QStringLiteral("true") : QStringLiteral("false"),
                         &why);
    });
    cover_ = new WindowCover(*this);
    exit_ = std::make_unique<ExitPolicy>(settings_, services_.prompts,
                                         ExitPolicy::Window{*this, [this] { picture().keepSoon(); },
                                                            [this] { keepPictureNow(); },
                                                            [this] { session_->sounds().play(Sound::Fanfare); }});
    // The size the window returns to should a window manager let the user
    // take it out of its maximised state.
    resize(designClient.width(), designClient.height() + menuBar()->sizeHint().height());
}

// The toggles listen to the whole program through the speech and sounds
// they were given: they go before those do.
Main::~Main()
{
    delete speechToggle_;
    delete soundsToggle_;
}

// What the user does on the canvas and the panel goes to the session, which
// begins each step, lets the handler draw and records it.
void Main::wireCanvas()
{
    canvas_->onMouseDown([this](std::int16_t b, std::int16_t s, float x, float y) { session_->press(b, s, x, y); });
    canvas_->onMouseMove([this](std::int16_t b, std::int16_t s, float x, float y) { session_->move(b, s, x, y); });
    canvas_->onTouch([this](ContactPhase phase, int id, float x, float y) { session_->touch(phase, id, x, y); });
    canvas_->onKeyStep([this] { return session_->state().DrawSize; });
    // F6 goes between the canvas and the panel, as in other programs' panes.
    auto *pane = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(pane, &QShortcut::activated, this, [this] {
        if (canvas_->hasFocus())
            focusNextChild();
        else
            canvas_->setFocus(Qt::ShortcutFocusReason);
    });
    canvas_->onStuck([this](bool down) {
        if (speechToggle_->names().isOn())
            services_.speech->say(down ? QCoreApplication::translate("Main", "Brush down")
                                       : QCoreApplication::translate("Main", "Brush up"));
    });
    canvas_->onPen([this](ContactPhase phase, bool eraserEnd, float pressure, float x, float y) {
        session_->pen(phase, eraserEnd, pressure, x, y);
    });
    canvas_->onResized([this] {
        layout_->layOut();
        session_->resized();
    });
}

void Main::wirePanel()
{
    panel_->setEvents({
        [this](std::int16_t i) { session_->swatch(i); },
        [this] { session_->clear(); },
        [this](std::int16_t i) { return session_->chooseEffect(i); },
        [this](std::int16_t i) { session_->chooseStamp(i); },
        [this](std::int16_t v) { session_->chooseSize(v); },
        [this] { Command2_Click(); },
    });
}

void Main::Load()
{
    services_.random.seedFromClock();
    // The size a parent chose for the start stands on the scroll bar as if
    // it had been designed so.
    {
        const QSignalBlocker quiet(panel_->HScroll1);
        panel_->HScroll1->setValue(settings_.drawSize());
    }

    // The scroll bar holds at most 200, so ten times it always fits 16 bits.
    session_->state().DrawSize = std::int32_t(std::int16_t(panel_->HScroll1->value() * 10));

    // A unit in which the canvas spans the screen's size in twips.
    const QSizeF screenTwips = screen::sizeInTwips();
    picture().surface().setScaleHeight(float(screenTwips.height()));
    picture().surface().setScaleWidth(float(screenTwips.width()));

    cover_->setFullScreen(settings_.fullScreen());
    cover_->start();
    layout_->atStartUp(screen::sizeInTwips().height());

    session_->state().DrawMode = Pen;
    session_->state().DrawColor = 0;
    applyStartSettings();
    // From here on what the canvas shows is the child's picture.
    startKeeping();
    // The menus and keeping follow the settings themselves from here on.
    menus_->follow(settings_);
    if (Keeping *keeping = session_->keeping())
        keeping->follow(settings_);
    applySettings();
    // In the interface's language, which the default locale is set to (see
    // Languages.h), whatever LANG says.
    const int modulesAfterMs = services_.modulesAfterMs < 0 ? kSpeechAfterStartMs : services_.modulesAfterMs;
    QTimer::singleShot(modulesAfterMs, this, [this] {
        speechToggle_->start(QLocale());
        soundsToggle_->start();
    });
}

void Main::setSettings(settings::Settings settings)
{
    settings_ = std::move(settings);
    // The toggle's choice is one of the settings: kept where they are, and
    // never over an administrator's lock.
    speechToggle_->setRemember([this](bool on) {
        QString why;
        settings_.change(QString::fromLatin1(settings::kSpeakNames), on ? QStringLiteral("true") : QStringLiteral("false"),
                         &why);
    });
}

void Main::applyStartSettings()
{
    // Chosen as a click on its button would choose it: framed, in the
    // button's unit. A button that asks for a colour first is not pressed:
    // that is the pen, the start as designed, colour dialog and all left out.
    const QByteArray chosen = settings_.startEffect().toLatin1();
    const Brush *brush = brushOfWord(std::string_view(chosen.constData(), std::size_t(chosen.size())));
    if (!brush || brush->asksColour)
        return;
    const auto index = std::size_t(brush->button.index);
    (brush->button.kind == PanelButton::Stamp ? panel_->PicUfo[index] : panel_->EffectButton[index])->click();
}

void Main::applySettings()
{
    if (services_.qtDialogs) {
        services_.qtDialogs->setPicturesFolder(settings_.picturesFolder());
        services_.qtDialogs->setExportFolder(settings_.exportFolder());
        services_.qtDialogs->setFoldersOutside(settings_.foldersOutside());
    }
    // Full screen holds the keyboard and pointer when asked to, and always
    // when an administrator locked it: a lock the desktop's keys undo is none.
    cover_->setHoldInput(settings_.grab() || settings_.locked(QString::fromLatin1(settings::kFullScreen)));
    cover_->setFullScreen(settings_.fullScreen());
    speechToggle_->follow(settings_.speakNames(), settings_.locked(QString::fromLatin1(settings::kSpeakNames)));
    soundsToggle_->follow(settings_.sounds(), settings_.locked(QString::fromLatin1(settings::kSounds)));
    session_->setPenPressure(settings_.penPressure());
    canvas_->setStickyClicks(settings_.stickyClicks());
    scan_->setOn(settings_.switchScan(), int(settings_.scanSeconds() * 1000));
    layout_->setScale(settings_.panelScale());
}

void Main::setGrownUpGate(std::function<bool(const QString &why)> gate)
{
    exit_->setGrownUpGate(std::move(gate));
}

void Main::setCoverGraceMs(int ms)
{
    cover_->setGraceMs(ms);
}

void Main::startKeeping()
{
    session_->startKeeping(services_.pictureStore);
    // The ways out that do not pass through the window: "OK" of the
    // promotion screen ends the event loop, a desktop that logs out asks to
    // save (and then tells the program to end) or sends a signal.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keepPictureNow(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { keepPictureNow(); });
    exit_->endWithTheSession();
    exitsignals::install(this, [this](int) { keepPictureNow(); });
}

void Main::keepPictureNow()
{
    picture().keepNow();
}
