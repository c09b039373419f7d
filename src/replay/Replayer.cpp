#include "replay/Replayer.h"

#include "drawing/Brushes.h"
#include "keeping/PictureStore.h"
#include "platform/SafeOpen.h"
#include "replay/SegmentState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {
QString translated(const char *text)
{
    return QCoreApplication::translate("Recipe", text);
}
} // namespace

std::unique_ptr<Replayer> Replayer::fromBytes(const QByteArray &bytes, const StampImages &stamps, QString *why)
{
    std::optional<recipe::Parsed> parsed = recipe::parse(bytes, why);
    if (!parsed)
        return nullptr;
    return std::make_unique<Replayer>(std::move(*parsed), stamps);
}

std::unique_ptr<Replayer> Replayer::fromFile(const QString &path, const StampImages &stamps, QString *why,
                                             QByteArray *bytesOut)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return nullptr;
    };
    // The reader's own words speak of pictures; a recipe's reasons are said
    // here, the same way as the rest of its refusals.
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "its recipe is missing")));
    if (info.isFile() && info.size() > recipe::kMaxFileBytes)
        return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "the recipe is far too big to be a drawing's")));
    QFile file;
    QString reason;
    if (!safeopen::openRegularFile(path, file, recipe::kMaxFileBytes, &reason)) {
        // Swapped for something else between the look and the open: the
        // reader's words are all there is.
        if (!info.isFile())
            return refuse(translated(QT_TRANSLATE_NOOP("Recipe", "its recipe is not a plain file")));
        return refuse(reason);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    if (bytesOut)
        *bytesOut = bytes;
    return fromBytes(bytes, stamps, why);
}

std::unique_ptr<Replayer> Replayer::forPicture(const QString &picturePath, const StampImages &stamps, QString *why,
                                               QByteArray *bytesOut)
{
    QByteArray bytes;
    std::unique_ptr<Replayer> replay = fromFile(PictureStore::recipeOf(picturePath), stamps, why, &bytes);
    if (!replay)
        return nullptr;
    // A recipe of format 1 names no picture: it replays as ever.
    if (const std::optional<std::uint32_t> belongsTo = replay->recipe_.pictureChecksum) {
        const std::optional<std::uint32_t> picture = recipe::pictureChecksum(picturePath, why);
        if (!picture)
            return nullptr;
        if (*picture != *belongsTo) {
            if (why)
                *why = translated(QT_TRANSLATE_NOOP("Recipe", "its recipe belongs to an earlier drawing"));
            return nullptr;
        }
    }
    if (bytesOut)
        *bytesOut = std::move(bytes);
    return replay;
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
    if (!session_) {
        session_ = std::make_unique<DrawingSession>(
            DrawingSession::Sheet{s.client, s.image, recipe_.twipsPerPixel, recipe_.devicePixelRatio}, random_, stamps_);
        // Plain paper of the sheet's colour: whatever came before is wiped by
        // the sheet's first event.
        DrawingSurface &surface = session_->picture().surface();
        if (s.backColor != surface.BackColor())
            surface.setBackColor(s.backColor);
    }
    segmentstate::restore(s, session_->picture().surface(), session_->state(), random_);
    session_->segmentBegun();
}

void Replayer::apply(const recipe::Event &e)
{
    using namespace recipe;
    DrawingSession *session = session_.get();
    switch (e.op) {
    case OpSegment: beginSegment(recipe_.segments[e.value]); break;
    case OpTicks: break; // run by runTicksUntil
    case OpPress: session->press(e.buttons, 0, e.x, e.y); break;
    case OpMove: session->move(e.buttons, 0, e.x, e.y); break;
    case OpContact: {
        const auto phase = ContactPhase(e.buttons);
        const bool mouseAnimates = (e.a & kMouseAnimates) != 0;
        if (e.value == kPenSlot)
            session->penAt(phase, (e.a & kEraserEnd) != 0, e.b, mouseAnimates, e.x, e.y);
        else
            session->touchAt(phase, int(e.value), mouseAnimates, e.x, e.y);
        break;
    }
    case OpBrush: session->brush(std::int16_t(e.a), e.value, e.b); break;
    case OpSize: session->size(std::int32_t(e.value)); break;
    case OpBack: session->back(e.value); break;
    case OpClear: session->clear(); break;
    case OpUndo: session->undo(); break;
    case OpRedo: session->redo(); break;
    case OpPut: {
        // Decoded only now, and let go once on the canvas: a recipe holding
        // many big pictures never holds more than one of them decoded.
        const std::optional<QImage> put = recipe::decodePicture(recipe_.pictures[e.value], &failure_);
        if (put)
            session->putPicture(*put, nullptr);
        break;
    }
    case OpClient: session->picture().surface().setClientSize(QSize(e.a, e.b)); break;
    }
    // Ticks come from the recipe, never from a clock: the timer the
    // brushes arm is never left running.
    if (session_)
        session_->timer().setEnabled(false);
}

std::uint64_t Replayer::canvasWork() const
{
    const DrawingSurface &s = session_->picture().surface();
    const QSize image = s.imageRect().size().expandedTo(s.clientSize());
    const double dpr = s.devicePixelRatio();
    return std::uint64_t(std::ceil(image.width() * dpr) * std::ceil(image.height() * dpr));
}

// The pixels the brush of now may touch in one tick or one press or move,
// by what its figure is: filled figures their area, lines and rings of
// dots their length. Generous rather than exact; never more than the canvas.
std::uint64_t Replayer::figureWork() const
{
    const DrawingSurface &s = session_->picture().surface();
    const double dpr = s.devicePixelRatio();
    // The pen may draw bigger than the brush's size.
    const double n = session_->largestDrawSize();
    const double px = std::max(s.pixelsPerUnitX(), s.pixelsPerUnitY()) * dpr;
    const double stamp = 2.0 * 64 * 64 * dpr * dpr;
    double pixels = 0;
    switch (session_->state().DrawMode) {
    case Bubbles:
    case RainbowRings: pixels = std::pow(2 * n * px + 4, 2); break;
    case Blocks:
    case Eraser: pixels = std::pow(n * px + 4, 2); break;
    case Pen: pixels = std::pow(n / 2 * px + 4, 2); break;
    case ThickBurst: pixels = 5 * 5 * (4 * n * px + 4); break;
    case ThinBurst:
    case Triangles: pixels = 5 * (4 * n * px + 4); break;
    case Hoops: pixels = 4 * (4 * n * px + 4) + std::pow(n * px + 4, 2) / 8; break;
    case Spray: pixels = 30 * 8; break;
    default: pixels = stamp; break;
    }
    if (!std::isfinite(pixels))
        return canvasWork();
    return std::min(std::uint64_t(pixels), canvasWork());
}

std::uint64_t Replayer::workOf(const recipe::Event &e) const
{
    using namespace recipe;
    switch (e.op) {
    case OpPress:
    case OpMove:
    case OpContact: return kEventWork + figureWork();
    case OpBack:
    case OpClear:
    case OpUndo:
    case OpRedo:
    case OpClient:
    case OpSegment: return kEventWork + canvasWork();
    // Decoded, then drawn.
    case OpPut: return kEventWork + 2 * canvasWork();
    default: return kEventWork;
    }
}

bool Replayer::afford(std::uint64_t work, std::uint64_t &left)
{
    // The first step of an advance is always taken: a replay never stands still.
    if (spentAny_ && work > left)
        return false;
    left -= std::min(work, left);
    spentAny_ = true;
    workDone_ += work;
    lastAdvanceWork_ += work;
    return true;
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
    // Ticks change neither the brush nor its size: one price for them all,
    // for the mouse's brush and each finger's.
    const std::uint64_t work =
        ticksDone_ < due ? kEventWork + figureWork() * std::uint64_t(1 + session_->contactsDown()) : 0;
    for (; ticksDone_ < due; ++ticksDone_, --ticksLeft_) {
        if (!afford(work, budget)) {
            heldBack_ = true;
            return;
        }
        session_->tick();
    }
}

void Replayer::advanceTo(std::int64_t ms, std::uint64_t mostWork)
{
    std::uint64_t budget = mostWork;
    heldBack_ = false;
    spentAny_ = false;
    lastAdvanceWork_ = 0;
    while (next_ < recipe_.events.size() && failure_.isEmpty()) {
        const recipe::Event &e = recipe_.events[next_];
        if (e.op == recipe::OpTicks) {
            runTicksUntil(ms, budget);
            if (ticksLeft_ > 0)
                break;
        } else if (at_[next_] > ms) {
            break;
        } else if (!afford(workOf(e), budget)) {
            heldBack_ = true;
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
    // Out of work: the moment reached is the last one drawn.
    if (heldBack_)
        ms = std::min(ms, next_ > 0 ? at_[next_ - 1] : 0);
    nowMs_ = std::max(nowMs_, std::min(ms, totalMs_));
}

QImage Replayer::frame() const
{
    return session_->picture().snapshot();
}

QSize Replayer::frameSize() const
{
    const DrawingSurface &s = session_->picture().surface();
    return (QSizeF(s.clientSize()) * s.devicePixelRatio()).toSize().boundedTo(s.imageRect().size() * s.devicePixelRatio());
}
