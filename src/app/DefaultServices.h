#pragma once
// The real file dialogs, picture files, speech and sounds, made here and nowhere
// else: the program hands them to its window, and a window made without
// them (a test's, with only the outside world scripted) makes its own here.
#include <memory>

class LoadedSounds;
class LoadedSpeech;
class QtFileDialogs;
class QtPictureFiles;
struct Services;

class DefaultServices
{
public:
    DefaultServices();
    ~DefaultServices();
    DefaultServices(const DefaultServices &) = delete;
    DefaultServices &operator=(const DefaultServices &) = delete;

    // `services` with whatever it left out taken from here.
    Services fillIn(Services services);

private:
    std::unique_ptr<QtFileDialogs> fileDialogs_;
    std::unique_ptr<QtPictureFiles> pictureFiles_;
    std::unique_ptr<LoadedSpeech> speech_;
    std::unique_ptr<LoadedSounds> sounds_;
};
