#pragma once

// Audio modes (values of iRecitation) and player states (a player's Tag).
enum RecitationMode { rmBoth = 1, rmRecitation = 2, rmTranslation = 3, rmNone = 4 };
enum PlayerState { psIdle = 0, psPlaying = 1, psPaused = 2 };

// The two sides of an ayah's audio: the recitation (mp1) and the spoken translation (mp2).
enum class AudioSide { Recitation, Translation };
