/*
 * Adjusts each row's style option before the base delegate paints it, asking the stored callback
 * for the row's look. The callback is consulted at every paint, so its answer follows whatever
 * state it captures.
 */
#include "navigation/CurrentEntryDelegate.h"

CurrentEntryDelegate::CurrentEntryDelegate(LookOf lookOf, QObject* parent)
    : QStyledItemDelegate(parent), lookOf_(std::move(lookOf)) {}

void CurrentEntryDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    switch (lookOf_(index.row())) {
        case Look::Highlighted:
            // Selected and active: the style fills with Highlight and writes HighlightedText.
            option->state |= QStyle::State_Selected | QStyle::State_Active;
            break;
        case Look::Plain:
            // Plain drops the selection flag and fills with the Base brush, so a selected row is
            // painted as if unselected.
            option->state &= ~QStyle::State_Selected;
            option->backgroundBrush = option->palette.brush(QPalette::Base);
            break;
        case Look::Default:
            break;
    }
}
