#pragma once

#include <QObject>
#include <functional>

// The start sound from the resources, played while the reader loads. BeginStartSound hands
// the whole sound to the default output and returns at once. AfterStartSound runs `then`
// (in the event loop, while `context` lives) once the sound has been played, or at most a
// few seconds after it began, and frees the output; with nothing playing it runs `then` at
// once. StopStartSound stops it and drops what waits for it. Without a sound output the
// start is silent.
void BeginStartSound();
bool StartSoundPlaying();
void AfterStartSound(QObject* context, const std::function<void()>& then);
void StopStartSound();
