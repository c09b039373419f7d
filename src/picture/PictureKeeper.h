#pragma once
// What the picture tells whoever keeps it, at the moments of its life that
// matter for keeping: it changed, a step is about to wipe it, the canvas now
// shows what is kept already, the program is leaving. Keeping itself (when,
// where, in which file) is the keeper's business.
class PictureKeeper
{
public:
    virtual ~PictureKeeper() = default;

    // Something on the canvas changed: called for every figure, up to a
    // thousand times a second, so it must be cheap.
    virtual void changed() = 0;
    // A step is about to replace the whole picture. A drawing not yet kept
    // is kept first, as it stands. Returns whether the picture being
    // replaced is a drawing (so what comes next is a new sheet).
    virtual bool aboutToWipe() = 0;
    // The canvas shows what is kept already (another sheet come back, a
    // picture from a file): only what is drawn on it from here is new.
    virtual void nothingNew() = 0;
    // Hands what is not kept yet over to be kept in the background.
    virtual void keepSoon() = 0;
    // Every change is kept before this returns: for every way out.
    virtual void keepNow() = 0;
};
