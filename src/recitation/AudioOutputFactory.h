#pragma once

#include <functional>
#include <memory>

#include "platform/AudioOutput.h"

// Makes the output of each media player of the main window: the sound device. Tests put an
// output they drive by a clock in its place before they create the window.
extern std::function<std::unique_ptr<AudioOutput>()> MakeAudioOutput;
