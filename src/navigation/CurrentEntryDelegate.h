#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Paints one row of a report list in the highlight colours whatever the selection
// (the current surah or para), and may paint another row plain even while selected.
class CurrentEntryDelegate : public QStyledItemDelegate {
  public:
    enum class Look { Default, Highlighted, Plain };
    using LookOf = std::function<Look(int row)>;

    CurrentEntryDelegate(LookOf lookOf, QObject* parent);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    LookOf lookOf_;
};
