#pragma once
// One drawing as it goes on: the picture with its history, the drawing
// state, the effect timer, the contexts the brush and panel handlers
// receive, and, for the child's own drawing, the recorder and the keeping.
//
// Every input reaches the picture through here, and each does the same
// three things in one place: begin its undo step, let the handler draw,
// tell the recorder. The main window drives a session from the canvas, the
// panel and the menus; a replay drives one from a recipe's events, so what
// is recorded and what is replayed are the same steps.
#include "drawing/BrushContext.h"
#include "drawing/BrushSounds.h"
#include "drawing/Contacts.h"
#include "picture/Picture.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "tools/PanelHandlers.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

class Keeping;
class PictureStore;
class Recorder;

class DrawingSession
{
public:
    // The canvas a session draws on: its size now, the largest it can take
    // (logical pixels), and the screen's measures.
    struct Sheet
    {
        QSize client;
        QSize image;
        double twipsPerPixel = 15;
        double devicePixelRatio = 1;
    };
    // What the panel's handlers need besides the drawing: whom to ask (the
    // pen's colour dialog) and where the draw size is shown.
    struct Panel
    {
        Prompts &prompts;
        std::function<void(const QString &)> setSizeCaption;
    };

    // A replay's session: no panel, nothing recorded, nothing kept.
    DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps);
    // The child's session, with the tool panel's handlers.
    DrawingSession(const Sheet &sheet, RandomSource &random, const StampImages &stamps, Panel panel);
    ~DrawingSession();
    DrawingSession(const DrawingSession &) = delete;
    DrawingSession &operator=(const DrawingSession &) = delete;

    Picture &picture() { return *picture_; }
    DrawingState &state() { return state_; }
    Timer &timer() { return timer_; }
    BrushContext &brushes() { return *brushes_; }
    // Only in the child's session.
    PanelContext &panelContext() { return *panelContext_; }
    // The sounds the drawing makes; silent until something plays them (the
    // child's window attaches the program's sounds, a replay none).
    BrushSounds &sounds() { return sounds_; }
    // The picture's keeper, once keeping started; null before.
    Keeping *keeping() { return keeping_; }

    // From here on what the canvas shows is the child's picture: it is kept,
    // and how it is drawn is recorded. store: null for the user's own folder.
    void startKeeping(PictureStore *store);

    // The canvas: a press (a left one begins a step named by the effect it
    // draws with), a move, a tick of the effect timer, a new size.
    void press(std::int16_t buttons, std::int16_t shift, float x, float y);
    void move(std::int16_t buttons, std::int16_t shift, float x, float y);
    void tick();
    void resized();

    // Fingers on a touchscreen, each a brush of its own (see Contacts); id is
    // the device's name for the touch point. The first finger down begins a
    // step, and all the fingers draw into it until the last one lifts.
    void touch(ContactPhase phase, int id, float x, float y);
    // A tablet's pen, which draws as the mouse does but lifts like a finger:
    // with the eraser while its eraser end is used, and at a draw size its
    // pressure (0 to 1; below 0 when the device gives none) scales between
    // half and whole for the brushes that draw lines or rub out, when
    // setPenPressure is on.
    void pen(ContactPhase phase, bool eraserEnd, float pressure, float x, float y);
    void setPenPressure(bool on) { penPressure_ = on; }
    // What a recipe holds of them: a finger by its slot, the pen with the
    // size it drew at; mouseAnimates: whether the mouse's brush was still
    // animating when it was pressed.
    void touchAt(ContactPhase phase, int slot, bool mouseAnimates, float x, float y);
    void penAt(ContactPhase phase, bool eraserEnd, std::int32_t drawSize, bool mouseAnimates, float x, float y);
    int contactsDown() const { return contacts_->downCount(); }
    // The biggest size anything down draws at: the brush's, or the pen's.
    std::int32_t largestDrawSize() const;
    // A replay comes to a segment: no finger is down there, and the mouse's
    // brush animates whenever ticks come before anything else.
    void segmentBegun();

    // The panel. A swatch and "Clear" each begin a step that replaces the
    // whole picture; the brush and its size change what the next press draws.
    void swatch(std::int16_t index);
    void clear();
    // False when nothing was chosen (the pen's colour dialog was cancelled).
    bool chooseEffect(std::int16_t index);
    void chooseStamp(std::int16_t index);
    void chooseSize(std::int16_t scrollValue);

    // What a recipe holds for those panel choices: the colour a swatch gave
    // the canvas, the brush as it stood after a choice, the draw size.
    void back(std::uint32_t colour);
    void brush(std::int16_t mode, std::uint32_t colour, std::int32_t scaleMode);
    void size(std::int32_t drawSize);

    // Undo and redo, and a picture put on the canvas (opened, or brought
    // back from the Picture Book) as one step; nothing a brush still
    // animates draws on what comes.
    void undo();
    void redo();
    void putPicture(const QImage &image, const char *stepName);

private:
    // Begins a step that replaces the whole canvas, paints, and records.
    template <class Paint, class Record>
    void wipe(const char *stepName, Paint paint, Record record);
    // A finger or the pen, once its slot is known, as touchAt and penAt
    // record it.
    void contact(ContactPhase phase, int slot, const DrawingState &brush, float x, float y);
    // Another picture comes: every finger and the pen lift, and the timer
    // stops unless the mouse's brush is still animating.
    void liftContacts();
    std::int32_t penSize(std::int16_t drawMode, float pressure) const;
    // Whether the mouse's brush goes on animating as a finger or the pen
    // comes down; the recipe keeps the answer.
    bool mouseAnimating() const;

    StampImages const &stamps_;
    DrawingState state_;
    Timer timer_;
    std::unique_ptr<Picture> picture_;
    std::unique_ptr<BrushContext> brushes_;
    std::unique_ptr<PanelContext> panelContext_;
    // How each sheet is drawn, for the Picture Book to replay; only once
    // keeping starts.
    std::unique_ptr<Recorder> recorder_;
    Keeping *keeping_ = nullptr;
    RandomSource &random_;
    BrushSounds sounds_;
    std::unique_ptr<Contacts> contacts_;
    // The last mouse event had no left button: the timer's ticks are the
    // fingers' and the pen's alone. False at first, so that a drawing made
    // with the mouse alone ticks exactly as it always has.
    bool mouseIdle_ = false;
    bool penPressure_ = true;
};
