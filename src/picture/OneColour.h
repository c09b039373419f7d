#pragma once
// Whether a picture, or part of one, is one colour all over: how the history
// keeps a tile nobody has drawn on as a single colour, and how the program
// tells a page with nothing drawn on it from a drawing.
#include <QImage>
#include <QRect>
#include <QRgb>

// Every pixel of `area`, which lies within a 32-bit image, the same; that
// pixel, when they are, goes to `colour` if given. An empty area is one
// colour, and leaves `colour` as it was.
bool isOneColour(const QImage &image, const QRect &area, QRgb *colour = nullptr);
// A whole picture of any format; a null one has nothing on it, so it is.
bool isOneColour(const QImage &picture);
