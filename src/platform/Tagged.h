#pragma once

#include <utility>

// A widget that carries a free integer, as the controls of the reader keep
// small pieces of state (the surah last shown, a player's state, a tree's mode).
template <typename W>
class Tagged : public W {
  public:
    template <typename... Args>
    explicit Tagged(Args&&... args) : W(std::forward<Args>(args)...) {}
    int Tag = 0;
};
