/*
 * The default factory: each call returns a new QtAudioOutput, owned by the caller.
 */
#include "recitation/AudioOutputFactory.h"

#include "platform/QtAudioOutput.h"

std::function<std::unique_ptr<AudioOutput>()> MakeAudioOutput = [] {
    return std::make_unique<QtAudioOutput>();
};
