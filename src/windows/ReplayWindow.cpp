#include "windows/ReplayWindow.h"

#include "replay/AnimationSaving.h"
#include "replay/Replayer.h"
#include "replay/SaveAnimation.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Shows the frame at its own size where it fits, otherwise made smaller to
// fit, keeping its shape.
class FrameView final : public QWidget
{
public:
    FrameView(const QImage &frame, QWidget *parent)
        : QWidget(parent)
        , frame_(frame)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x30, 0x30, 0x30));
        if (frame_.isNull())
            return;
        const QSize shown = frame_.size().boundedTo(size()) == frame_.size()
                                ? frame_.size()
                                : frame_.size().scaled(size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), shown), frame_);
    }

private:
    const QImage &frame_;
};

constexpr int kFrameMs = 30;

// The progress of a save, never modal: it stays with the window it was
// asked from, and when that window closes it moves to the one beneath
// (the Picture Book, then the program's window), where Cancel can still
// be pressed.
class SavingProgress final : public QProgressDialog
{
public:
    explicit SavingProgress(QWidget *host)
        : QProgressDialog(host)
    {
        setObjectName(QStringLiteral("AnimationProgress"));
        setWindowTitle(QCoreApplication::translate("ReplayWindow", "Save Animation"));
        setLabelText(QCoreApplication::translate("ReplayWindow", "Making the moving picture..."));
        setCancelButtonText(QCoreApplication::translate("ReplayWindow", "Cancel"));
        setWindowModality(Qt::NonModal);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        setRange(0, animation::kMostFrames);
        // Wide enough for its title on any desktop.
        setMinimumWidth(360);
        follow(host);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == host_ && event->type() == QEvent::Hide && host_->parentWidget()) {
            QWidget *beneath = host_->parentWidget()->window();
            const bool shown = isVisible();
            setParent(beneath, windowFlags());
            follow(beneath);
            if (shown)
                show();
        }
        return QProgressDialog::eventFilter(watched, event);
    }

private:
    void follow(QWidget *host)
    {
        if (host_)
            host_->removeEventFilter(this);
        host_ = host;
        host_->installEventFilter(this);
    }

    QPointer<QWidget> host_;
};

// The outermost window: the program's own, which outlives the book and
// the replay, so a save goes on whichever of them is closed.
QWidget *outermost(QWidget *w)
{
    while (w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}

QString cannotWatch(const QString &why)
{
    return QCoreApplication::translate("ReplayWindow", "This picture cannot be watched again: %1.").arg(why);
}
} // namespace

std::unique_ptr<ReplayWindow> ReplayWindow::open(const QString &picturePath, const StampImages &stamps,
                                                 Prompts &prompts, QWidget *parent)
{
    // The one way in for a recipe: the bounded reader, then the check that
    // it belongs to the picture as it is now.
    QString why;
    QByteArray bytes;
    std::unique_ptr<Replayer> replay = Replayer::forPicture(picturePath, stamps, &why, &bytes);
    if (!replay) {
        prompts.notify(cannotWatch(why));
        return nullptr;
    }
    return std::make_unique<ReplayWindow>(std::move(bytes), std::move(replay), stamps, prompts, parent);
}

ReplayWindow::ReplayWindow(QByteArray recipe, std::unique_ptr<Replayer> replay, const StampImages &stamps,
                           Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , recipe_(std::move(recipe))
    , replay_(std::move(replay))
    , stamps_(stamps)
    , prompts_(prompts)
{
    setObjectName(QStringLiteral("Replay"));
    setWindowTitle(tr("Watch It Again"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    view_ = new FrameView(frame_, this);
    view_->setObjectName(QStringLiteral("ReplayView"));
    view_->setAccessibleName(tr("The drawing, drawn again"));
    layout->addWidget(view_, 1);

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(tr("How far the drawing has come"));
    layout->addWidget(progress_);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 6, 0);
    pause_ = new QPushButton(tr("&Pause"), this);
    connect(pause_, &QPushButton::clicked, this, [this] {
        if (finished())
            startAgain();
        else
            setPaused(!paused_);
    });
    row->addWidget(pause_);
    const std::pair<int, const char *> speeds[] = {{1, QT_TR_NOOP("&1\u00D7")}, {4, QT_TR_NOOP("&4\u00D7")},
                                                   {16, QT_TR_NOOP("1&6\u00D7")}};
    for (const auto &[times, label] : speeds) {
        auto *b = new QPushButton(tr(label), this);
        b->setCheckable(true);
        // "1 times as fast" reads wrong in every language: the first speed
        // has a name of its own, the others a count in the language's
        // plural forms.
        b->setAccessibleName(times == 1 ? tr("At the speed it was drawn")
                                        //: The replay's speed buttons, %n being 4 or 16.
                                        : tr("%Ln times as fast", nullptr, times));
        connect(b, &QPushButton::clicked, this, [this, n = times] { setSpeed(n); });
        row->addWidget(b);
        speeds_.push_back(b);
    }
    row->addStretch(1);
    auto *save = new QPushButton(tr("&Save Animation..."), this);
    connect(save, &QPushButton::clicked, this, [this] { saveAnimation(); });
    row->addWidget(save);
    auto *close = new QPushButton(tr("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    layout->addLayout(row);

    setSpeed(1);
    showFrame();
    fitScreen();
    ticker_.setInterval(kFrameMs);
    connect(&ticker_, &QTimer::timeout, this, [this] { step(); });
    sinceStep_.start();
    ticker_.start();
}

ReplayWindow::~ReplayWindow() = default;

// As big as the canvas was, where the screen has room; smaller otherwise.
void ReplayWindow::fitScreen()
{
    const QScreen *s = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                   : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize controls(0, layout()->sizeHint().height());
    const QSize room = area.size() - QSize(16, 48);
    resize((replay_->lastFrameSize() + controls).boundedTo(room).expandedTo(QSize(480, 320)));
    move(area.center() - rect().center());
}

void ReplayWindow::setSpeed(int times)
{
    speed_ = times;
    const int chosen[] = {1, 4, 16};
    for (std::size_t i = 0; i < speeds_.size(); ++i)
        speeds_[i]->setChecked(chosen[i] == times);
}

void ReplayWindow::setPaused(bool paused)
{
    paused_ = paused;
    showButton();
    sinceStep_.restart();
}

QString ReplayWindow::buttonText() const
{
    return pause_->text();
}

// Whatever was pressed or saved meanwhile, a finished replay offers to
// start again, and the button does what it says.
void ReplayWindow::showButton()
{
    pause_->setText(finished() ? tr("&Again") : paused_ ? tr("&Continue") : tr("&Pause"));
}

bool ReplayWindow::finished() const
{
    return replay_->atEnd();
}

void ReplayWindow::step()
{
    const qint64 elapsed = sinceStep_.restart();
    if (paused_ || finished())
        return;
    atMs_ += double(elapsed) * speed_;
    // One slice of bounded work a frame, whatever the recipe asks for: the
    // window, and the signals that end the program, answer between slices.
    replay_->advanceTo(std::int64_t(atMs_), Replayer::kSliceWork);
    // Held back by the most a frame may draw: time waits for the drawing.
    if (replay_->nowMs() < std::int64_t(atMs_))
        atMs_ = double(replay_->nowMs());
    showFrame();
    if (finished())
        showButton();
    if (!replay_->failure().isEmpty() && !failureShown_) {
        failureShown_ = true;
        prompts_.notify(cannotWatch(replay_->failure()));
    }
}

void ReplayWindow::startAgain()
{
    QString why;
    if (auto fresh = Replayer::fromBytes(recipe_, stamps_, &why))
        replay_ = std::move(fresh);
    atMs_ = 0;
    failureShown_ = false;
    setPaused(false);
    showFrame();
}

void ReplayWindow::showFrame()
{
    frame_ = replay_->frame();
    const std::int64_t total = std::max<std::int64_t>(replay_->totalMs(), 1);
    progress_->setValue(finished() ? 1000 : int(std::min<std::int64_t>(1000, replay_->nowMs() * 1000 / total)));
    view_->update();
}

void ReplayWindow::setFileDialogs(FileDialogs *dialogs)
{
    dialogs_ = dialogs;
    showSaving();
}

void ReplayWindow::setSavingAllowed(bool allowed)
{
    savingAllowed_ = allowed;
    showSaving();
}

// The button is found by its text: the window's layout is built elsewhere.
void ReplayWindow::showSaving()
{
    const QString label = tr("&Save Animation...");
    const bool busy = saving_ && !saving_->done();
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == label)
            b->setEnabled(savingAllowed() && !busy);
}

void ReplayWindow::saveAnimation()
{
    // The button is greyed then, but a key or a caller could still get here.
    if (!savingAllowed())
        return;
    const QString suggested =
        tr("Drawing %1.webp").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    QString path = dialogs_->askAnimationPath(suggested);
    if (path.isEmpty())
        return;
    // The dialog refuses such names already; nothing else that answers for
    // it may have a file named "*.webp" written either.
    if (const QString why = nameProblem(QFileInfo(path).fileName()); !why.isEmpty()) {
        prompts_.notify(why);
        return;
    }
    // Only a name ending in .webp opens as a moving picture everywhere.
    if (QFileInfo(path).suffix().compare(QLatin1String("webp"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".webp");
    saveAnimationTo(path);
}

AnimationSaving *ReplayWindow::saving() const
{
    return saving_;
}

bool ReplayWindow::saveAnimationTo(const QString &path)
{
    // One save at a time from a window; the button says so by being greyed.
    if (saving_ && !saving_->done())
        return false;
    QString why;
    std::unique_ptr<AnimationSaving> job = AnimationSaving::start(path, recipe_, stamps_, modulePath_, &why);
    if (!job) {
        prompts_.notify(tr("The moving picture could not be saved: %1.").arg(why));
        return false;
    }
    saving_ = job.release();
    saving_->setParent(outermost(this));
    auto *progress = new SavingProgress(this);
    connect(progress, &QProgressDialog::canceled, saving_, &AnimationSaving::cancel);
    connect(saving_, &AnimationSaving::progressed, progress, [progress](int done, int total) {
        progress->setMaximum(total);
        progress->setValue(done);
    });
    connect(saving_, &AnimationSaving::finished, progress, &QObject::deleteLater);
    // The prompts belong to the program and outlive this window.
    Prompts *prompts = &prompts_;
    AnimationSaving *job_ = saving_;
    connect(saving_, &AnimationSaving::finished, saving_, [prompts, job_](bool saved) {
        if (!saved && !job_->failure().isEmpty())
            prompts->notify(tr("The moving picture could not be saved: %1.").arg(job_->failure()));
        job_->deleteLater();
    });
    connect(saving_, &AnimationSaving::finished, this, [this] { showSaving(); });
    progress->setValue(0);
    progress->show();
    showSaving();
    return true;
}
