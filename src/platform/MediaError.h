#pragma once

#include <stdexcept>

// Raised when a sound file cannot be opened or played, or no sound output device is available.
class MediaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
