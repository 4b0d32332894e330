#pragma once

#include <QListWidget>
#include <QTreeWidget>

// The index of a list's selected entry, or -1 when none is selected.
inline int SelectedEntry(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

inline int SelectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}
