/*
 * Fills each service a Services value leaves null with one owned here, so those objects live as
 * long as this DefaultServices and the returned copy points into it.
 */
#include "app/DefaultServices.h"

#include "app/Services.h"
#include "platform/LoadedSounds.h"
#include "platform/LoadedSpeech.h"
#include "widgets/QtPictureFiles.h"

DefaultServices::DefaultServices() = default;

DefaultServices::~DefaultServices() = default;

Services DefaultServices::fillIn(Services services)
{
    // Only what is left out is made: a program's window that was handed
    // everything makes nothing twice.
    if (!services.fileDialogs) {
        fileDialogs_ = std::make_unique<QtFileDialogs>();
        services.fileDialogs = fileDialogs_.get();
        // One QtFileDialogs serves as both fileDialogs and qtDialogs, and only when fileDialogs
        // was null, whatever qtDialogs held.
        services.qtDialogs = fileDialogs_.get();
    }
    if (!services.pictureFiles) {
        pictureFiles_ = std::make_unique<QtPictureFiles>();
        services.pictureFiles = pictureFiles_.get();
    }
    if (!services.speech) {
        speech_ = std::make_unique<LoadedSpeech>();
        services.speech = speech_.get();
    }
    if (!services.sounds) {
        sounds_ = std::make_unique<LoadedSounds>();
        services.sounds = sounds_.get();
    }
    return services;
}
