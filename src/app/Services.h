#pragma once
// What the main window needs of the world outside it, in one struct:
// the program hands in the real ones, tests scripted ones.
#include "platform/FileDialogs.h"
#include "platform/PicturePrinter.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/Sounds.h"
#include "platform/Speech.h"
#include "platform/UrlOpener.h"

class PictureFiles;
class PictureStore;
class QtFileDialogs;

// The outside world the main window talks to; tests hand in scripted ones.
struct Services
{
    RandomSource &random;
    Prompts &prompts;
    UrlOpener &urlOpener;
    PicturePrinter &printer;
    // Left out, the real file dialogs and picture files are used (see
    // DefaultServices).
    FileDialogs *fileDialogs = nullptr;
    PictureFiles *pictureFiles = nullptr;
    // Left out, pictures are kept in the user's data folder.
    PictureStore *pictureStore = nullptr;
    // Left out, the speech module beside the program speaks, if it can.
    Speech *speech = nullptr;
    // Left out, the sounds module beside the program plays, if it can.
    Sounds *sounds = nullptr;
    // The real dialogs, when they are the ones above: their folders follow
    // the settings.
    QtFileDialogs *qtDialogs = nullptr;
    // How long after the window is up speech and sounds are looked for:
    // below zero, the moment the program waits so that its first frame is
    // not held up. Tests of the toggles need not wait that long.
    int modulesAfterMs = -1;
};
