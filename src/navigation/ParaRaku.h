#pragma once

#include <QListWidgetItem>
#include <QString>

// The first ayah of a ruku (or of a hadith index entry): a surah and an ayah number.
class TParaRaku {
  public:
    TParaRaku(int surahNo, int ayahNo) : iSurahNo(surahNo), iAyahNo(ayahNo) {}
    int iSurahNo;
    int iAyahNo;
};

// A list entry that owns its TParaRaku: the object goes with the entry when the list
// is refilled or destroyed.
class ParaRakuItem : public QListWidgetItem {
  public:
    ParaRakuItem(const QString& text, int surahNo, int ayahNo)
        : QListWidgetItem(text, nullptr, QListWidgetItem::UserType), object_(surahNo, ayahNo) {}
    TParaRaku* Object() { return &object_; }

  private:
    TParaRaku object_;
};

// The object of a list entry, or nullptr for an entry without one.
inline TParaRaku* ParaRakuOf(QListWidgetItem* item) {
    auto* entry = dynamic_cast<ParaRakuItem*>(item);
    return entry != nullptr ? entry->Object() : nullptr;
}
