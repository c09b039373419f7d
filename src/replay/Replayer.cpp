#include "replay/Replayer.h"

#include "drawing/Brushes.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace {
// Far more than any drawing's recipe; a bigger file is not read.
constexpr qint64 kMaxRecipeBytes = qint64(512) << 20;
} // namespace

std::unique_ptr<Replayer> Replayer::fromBytes(const QByteArray &bytes, const StampImages &stamps, QString *why)
{
    std::optional<recipe::Parsed> parsed = recipe::parse(bytes, why);
    if (!parsed)
        return nullptr;
    return std::make_unique<Replayer>(std::move(*parsed), stamps);
}

std::unique_ptr<Replayer> Replayer::fromFile(const QString &path, const StampImages &stamps, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return nullptr;
    }
    if (file.size() > kMaxRecipeBytes) {
        if (why)
            *why = QCoreApplication::translate("Recipe", "the recipe is far too big to be a drawing's");
        return nullptr;
    }
    return fromBytes(file.readAll(), stamps, why);
}

Replayer::Replayer(recipe::Parsed recipe, const StampImages &stamps)
    : recipe_(std::move(recipe))
    , stamps_(stamps)
{
    std::int64_t t = 0;
    at_.reserve(recipe_.events.size());
    QSize client;
    for (const recipe::Event &e : recipe_.events) {
        t += std::min<std::int64_t>(e.dtMs, kLongestPauseMs);
        at_.push_back(t);
        if (e.op == recipe::OpSegment)
            client = recipe_.segments[e.value].client;
        else if (e.op == recipe::OpClient)
            client = QSize(e.a, e.b);
    }
    lastFrameSize_ = (QSizeF(client) * recipe_.devicePixelRatio).toSize();
    totalMs_ = t;
    // The first event is a segment (the parser sees to it): it makes the canvas.
    apply(recipe_.events.front());
    next_ = 1;
    if (next_ < recipe_.events.size() && recipe_.events[next_].op == recipe::OpTicks)
        ticksLeft_ = recipe_.events[next_].value;
}

Replayer::~Replayer() = default;

void Replayer::beginSegment(const recipe::State &s)
{
    if (!picture_) {
        picture_ = std::make_unique<Picture>(s.client, s.image, recipe_.twipsPerPixel, recipe_.devicePixelRatio);
        timer_ = std::make_unique<Timer>(10);
        ctx_ = std::make_unique<BrushContext>(BrushContext{picture_->surface(), state_, *timer_, random_, stamps_});
        // Plain paper of the sheet's colour: whatever came before is wiped by
        // the sheet's first event.
        if (s.backColor != picture_->surface().BackColor())
            picture_->surface().setBackColor(s.backColor);
    }
    DrawingSurface &surface = picture_->surface();
    surface.setClientSize(s.client);
    if (s.userWidth > 0 && s.userHeight > 0) {
        surface.setScaleWidth(s.userWidth);
        surface.setScaleHeight(s.userHeight);
    }
    surface.setScaleMode(s.scaleMode);
    surface.DrawWidth = s.drawWidth;
    surface.FillStyle = s.fillStyle;
    surface.FillColor = s.fillColor;
    surface.CurrentX = s.currentX;
    surface.CurrentY = s.currentY;
    surface.Smooth = s.smooth;
    state_.DrawMode = s.drawMode;
    state_.DrawColor = s.drawColor;
    state_.DrawSize = s.drawSize;
    state_.LastX = s.lastX;
    state_.LastY = s.lastY;
    random_.seed(s.randomSeed);
}

void Replayer::apply(const recipe::Event &e)
{
    using namespace recipe;
    switch (e.op) {
    case OpSegment: beginSegment(recipe_.segments[e.value]); break;
    case OpTicks: break; // run by runTicksUntil
    case OpPress:
        if (e.buttons == LeftButton)
            picture_->beginStep(nullptr);
        MouseDown(*ctx_, e.buttons, 0, e.x, e.y);
        break;
    case OpMove: MouseMove(*ctx_, e.buttons, 0, e.x, e.y); break;
    case OpBrush:
        state_.DrawMode = std::int16_t(e.a);
        state_.DrawColor = e.value;
        picture_->surface().setScaleMode(e.b);
        break;
    case OpSize: state_.DrawSize = std::int32_t(e.value); break;
    case OpBack:
        picture_->beginWipe(nullptr);
        picture_->surface().setBackColor(e.value);
        picture_->surface().Refresh();
        break;
    case OpClear:
        picture_->beginWipe(nullptr);
        picture_->surface().Cls();
        break;
    case OpUndo: picture_->undo(); break;
    case OpRedo: picture_->redo(); break;
    case OpPut: picture_->putPicture(recipe_.pictures[e.value], nullptr); break;
    case OpClient: picture_->surface().setClientSize(QSize(e.a, e.b)); break;
    }
    // Ticks come from the recipe, never from a clock: the timer the
    // brushes arm is never left running.
    if (timer_)
        timer_->setEnabled(false);
}

void Replayer::runTicksUntil(std::int64_t ms, std::uint64_t &budget)
{
    const recipe::Event &e = recipe_.events[next_];
    const std::int64_t from = next_ > 0 ? at_[next_ - 1] : 0;
    const std::int64_t span = at_[next_] - from;
    std::uint32_t due = e.value;
    if (ms < at_[next_] && span > 0)
        due = std::uint32_t(std::uint64_t(e.value) * std::uint64_t(std::max<std::int64_t>(ms - from, 0)) /
                            std::uint64_t(span));
    for (; ticksDone_ < due && budget > 0; ++ticksDone_, --ticksLeft_, --budget)
        CircleTimer_Timer(*ctx_);
}

void Replayer::advanceTo(std::int64_t ms, std::uint64_t mostTicks)
{
    std::uint64_t budget = mostTicks;
    while (next_ < recipe_.events.size()) {
        const recipe::Event &e = recipe_.events[next_];
        if (e.op == recipe::OpTicks) {
            runTicksUntil(ms, budget);
            if (ticksLeft_ > 0) {
                if (budget == 0) // out of ticks: the moment reached is the last one drawn
                    ms = std::min(ms, at_[next_ - 1]);
                break;
            }
        } else if (at_[next_] > ms) {
            break;
        } else {
            apply(e);
        }
        ++next_;
        ticksDone_ = 0;
        ticksLeft_ = next_ < recipe_.events.size() && recipe_.events[next_].op == recipe::OpTicks
                         ? recipe_.events[next_].value
                         : 0;
    }
    nowMs_ = std::max(nowMs_, std::min(ms, totalMs_));
}

QImage Replayer::frame() const
{
    return picture_->snapshot();
}

QSize Replayer::frameSize() const
{
    const DrawingSurface &s = picture_->surface();
    return (QSizeF(s.clientSize()) * s.devicePixelRatio()).toSize().boundedTo(s.imageRect().size() * s.devicePixelRatio());
}
