#pragma once

// Plays the start sound from the resources and returns when it has ended (at most a
// few seconds). Without a sound output the start is silent.
void PlayStartSound();
