#pragma once
// A replay made into a moving picture: a few hundred frames at most, taken
// at even moments of the replay, at a size that keeps the file reasonable,
// the last frame (the finished picture) holding for two seconds.
#include "drawing/DrawingState.h"
#include "replay/AnimationWriter.h"

#include <QByteArray>
#include <QSize>
#include <functional>

namespace animation {

inline constexpr int kMostFrames = 240;
inline constexpr int kFewestFrames = 12;
inline constexpr int kHoldLastMs = 2000;
// Every frame fits in this, keeping the canvas's shape.
inline constexpr QSize kLargest{800, 600};

struct Plan
{
    int frames = 0;
    int frameMs = 0; // how long each frame shows, but the last
    QSize size;
};
// For a replay of that length (see Replayer) of a canvas of that size: the
// moving picture plays at about four times the pace, for three to twenty
// seconds, at about 25 frames a second.
Plan planFor(std::int64_t replayMs, QSize canvas);

// Told how many frames are done out of how many, at least once for every
// slice of the replay's work (see Replayer::kSliceWork); false stops the work.
using Progress = std::function<bool(int done, int total)>;

// The whole file from a recipe's bytes; empty with the reason in *why when
// it could not be made, and empty with no reason when progress said stop.
QByteArray make(const QByteArray &recipe, const StampImages &stamps, AnimationWriter &writer,
                const Progress &progress, QString *why, Plan *plan = nullptr);

} // namespace animation
