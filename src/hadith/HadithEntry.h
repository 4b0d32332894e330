#pragma once

#include <QListWidgetItem>
#include <memory>

#include "navigation/ParaRaku.h"

// An entry of the hadith index with the record it owns: the hadith's number in
// iSurahNo, 0 in iAyahNo. The record goes when the entry goes; it is held by a shared
// pointer only so that an observer can tell when that happened.
class THadithEntry : public QListWidgetItem {
  public:
    static constexpr int EntryType = QListWidgetItem::UserType + 1;

    THadithEntry(const QString& text, int hadithId)
        : QListWidgetItem(text, nullptr, EntryType),
          Record(std::make_shared<TParaRaku>(hadithId, 0)) {}

    std::shared_ptr<TParaRaku> Record;
};
