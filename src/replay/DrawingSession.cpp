#include "replay/DrawingSession.h"

#include "drawing/Brushes.h"
#include "keeping/Keeping.h"
#include "replay/Recorder.h"
#include "tools/StepNames.h"

DrawingSession::DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps)
    : stamps_(stamps)
    , timer_(10)
    , picture_(std::make_unique<Picture>(sheet.client, sheet.image, sheet.twipsPerPixel, sheet.devicePixelRatio))
    , brushes_(std::make_unique<BrushContext>(BrushContext{picture_->surface(), state_, timer_, random, stamps_}))
    , random_(random)
{
    timer_.onTick([this] { tick(); });
}

DrawingSession::DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps, Panel panel)
    : DrawingSession(sheet, random, stamps)
{
    panelContext_ = std::make_unique<PanelContext>(
        PanelContext{picture_->surface(), state_, panel.prompts, std::move(panel.setSizeCaption)});
}

DrawingSession::~DrawingSession()
{
    // The recorder goes before the picture and its keeper: the keeper must
    // not ask it for a recipe on the way out.
    if (keeping_)
        keeping_->setRecipes(nullptr);
    recorder_.reset();
}

void DrawingSession::startKeeping(PictureStore *store)
{
    auto keeping = std::make_unique<Keeping>(*picture_, store);
    keeping_ = keeping.get();
    picture_->setKeeper(std::move(keeping));
    recorder_ = std::make_unique<Recorder>(*picture_, state_, random_);
    recorder_->start();
    keeping_->setRecipes(recorder_.get());
}

void DrawingSession::press(std::int16_t buttons, std::int16_t shift, float x, float y)
{
    if (buttons == LeftButton) {
        picture_->beginStep(pressStepName(state_.DrawMode));
        sounds_.pressed(state_.DrawMode);
    }
    if (recorder_)
        recorder_->press(buttons, x, y);
    MouseDown(*brushes_, buttons, shift, x, y);
}

void DrawingSession::move(std::int16_t buttons, std::int16_t shift, float x, float y)
{
    if (recorder_)
        recorder_->move(buttons, x, y);
    MouseMove(*brushes_, buttons, shift, x, y);
}

void DrawingSession::tick()
{
    if (recorder_)
        recorder_->tick();
    CircleTimer_Timer(*brushes_);
    sounds_.ticked(state_.DrawMode);
}

void DrawingSession::resized()
{
    if (recorder_)
        recorder_->resized();
}

template <class Paint, class Record>
void DrawingSession::wipe(const char *stepName, Paint paint, Record record)
{
    picture_->beginWipe(stepName);
    paint();
    if (recorder_)
        ((*recorder_).*record)();
}

void DrawingSession::swatch(std::int16_t index)
{
    wipe(kSwatchStep, [&] { Command1_Click(*panelContext_, index); }, &Recorder::backChosen);
    sounds_.play(Sound::Splash);
}

void DrawingSession::back(std::uint32_t colour)
{
    wipe(
        kSwatchStep,
        [&] {
            picture_->surface().setBackColor(colour);
            picture_->surface().Refresh();
        },
        &Recorder::backChosen);
}

void DrawingSession::clear()
{
    // "Clear" is the panel's handler where there is a panel; a replay's
    // canvas is cleared alike.
    wipe(
        kClearStep,
        [&] {
            if (panelContext_)
                Command3_Click(*panelContext_);
            else
                picture_->surface().Cls();
        },
        &Recorder::cleared);
    sounds_.play(Sound::Sweep);
}

bool DrawingSession::chooseEffect(std::int16_t index)
{
    const bool chosen = EffectButton_Click(*panelContext_, index);
    if (chosen && recorder_)
        recorder_->brushChosen();
    return chosen;
}

void DrawingSession::chooseStamp(std::int16_t index)
{
    PicUfo_Click(*panelContext_, index);
    if (recorder_)
        recorder_->brushChosen();
}

void DrawingSession::chooseSize(std::int16_t scrollValue)
{
    HScroll1_Change(*panelContext_, scrollValue);
    if (recorder_)
        recorder_->sizeChosen();
}

void DrawingSession::brush(std::int16_t mode, std::uint32_t colour, std::int32_t scaleMode)
{
    state_.DrawMode = mode;
    state_.DrawColor = colour;
    picture_->surface().setScaleMode(scaleMode);
    if (recorder_)
        recorder_->brushChosen();
}

void DrawingSession::size(std::int32_t drawSize)
{
    state_.DrawSize = drawSize;
    if (recorder_)
        recorder_->sizeChosen();
}

void DrawingSession::undo()
{
    // As a buttonless move would: nothing keeps drawing onto the picture
    // that comes back.
    timer_.setEnabled(false);
    const bool moved = picture_->undo();
    if (recorder_)
        recorder_->undone(moved);
    if (moved)
        sounds_.play(Sound::Blip);
}

void DrawingSession::redo()
{
    timer_.setEnabled(false);
    const bool moved = picture_->redo();
    if (recorder_)
        recorder_->redone(moved);
    if (moved)
        sounds_.play(Sound::Blip);
}

void DrawingSession::putPicture(const QImage &image, const char *stepName)
{
    // A new picture is not drawn over by a brush still animating.
    timer_.setEnabled(false);
    picture_->putPicture(image, stepName);
    if (recorder_)
        recorder_->picturePut();
}
