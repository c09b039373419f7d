#include "windows/ReplayWindow.h"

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
// Far more than sixteen times a 1 ms brush draws in a frame.
constexpr std::uint64_t kMostTicksAFrame = 20000;
} // namespace

std::unique_ptr<ReplayWindow> ReplayWindow::open(const QString &recipePath, const StampImages &stamps,
                                                 Prompts &prompts, QWidget *parent)
{
    QString why;
    QFile file(recipePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        why = file.errorString();
    std::unique_ptr<Replayer> replay = why.isEmpty() ? Replayer::fromBytes(bytes, stamps, &why) : nullptr;
    if (!replay) {
        prompts.notify(QCoreApplication::translate("ReplayWindow", "This picture cannot be watched again: %1.")
                           .arg(why));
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
        b->setAccessibleName(tr("%1 times as fast").arg(times));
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
    pause_->setText(paused ? tr("&Continue") : tr("&Pause"));
    sinceStep_.restart();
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
    replay_->advanceTo(std::int64_t(atMs_), kMostTicksAFrame);
    // Held back by the most a frame may draw: time waits for the drawing.
    if (replay_->nowMs() < std::int64_t(atMs_))
        atMs_ = double(replay_->nowMs());
    showFrame();
    if (finished())
        pause_->setText(tr("&Again"));
}

void ReplayWindow::startAgain()
{
    QString why;
    if (auto fresh = Replayer::fromBytes(recipe_, stamps_, &why))
        replay_ = std::move(fresh);
    atMs_ = 0;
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
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == label)
            b->setEnabled(savingAllowed());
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

bool ReplayWindow::saveAnimationTo(const QString &path)
{
    const bool wasPaused = paused_;
    setPaused(true);
    QString why;
    const std::unique_ptr<AnimationWriter> writer = animation::load(&why, modulePath_);
    QByteArray bytes;
    bool cancelled = false;
    if (writer) {
        QProgressDialog progress(tr("Making the moving picture..."), tr("Cancel"), 0, animation::kMostFrames, this);
        progress.setObjectName(QStringLiteral("AnimationProgress"));
        progress.setWindowTitle(tr("Save Animation"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        bytes = animation::make(
            recipe_, stamps_, *writer,
            [&](int done, int total) {
                progress.setMaximum(total);
                progress.setValue(done);
                QApplication::processEvents();
                cancelled = progress.wasCanceled();
                return !cancelled;
            },
            &why);
    }
    setPaused(wasPaused);
    if (cancelled)
        return false; // nothing was written: the file is only made at the end
    QSaveFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (why.isEmpty())
        why = file.errorString();
    prompts_.notify(tr("The moving picture could not be saved: %1.").arg(why));
    return false;
}
