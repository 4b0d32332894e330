#pragma once

#include "Content.h"

#include <vector>

// Finds the t_ayah row of a surah and ayah number, and tracks which ayahs an
// ayah-keyed source has given, so that a source missing or repeating one is refused.
class AyahKeys {
  public:
    explicit AyahKeys(const Content& content);

    // Index into content.ayahs, or -1 when there is no such ayah.
    int Index(int surah, int ayah) const;

    // Marks the ayah as given; FailInput when unknown or given before.
    int Take(int surah, int ayah, const QString& file, int line);

    // FailInput unless every ayah was given.
    void RequireAll(const QString& file) const;

  private:
    std::vector<int> first_;  // index of ayah 1 of each surah, then the total
    std::vector<bool> taken_;
};
