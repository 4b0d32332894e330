/*
 * Greys out or hides single entries of a QComboBox. Hiding also disables the entry. The casts
 * assume Qt's default QStandardItemModel model and QListView view.
 */
#include "views/ChooserEntries.h"

#include <QComboBox>
#include <QListView>
#include <QStandardItemModel>

void DisableEntry(QComboBox* chooser, int index) {
    static_cast<QStandardItemModel*>(chooser->model())->item(index)->setEnabled(false);
}

void HideEntry(QComboBox* chooser, int index) {
    DisableEntry(chooser, index);
    static_cast<QListView*>(chooser->view())->setRowHidden(index, true);
}

bool EntryEnabled(const QComboBox* chooser, int index) {
    const auto* model = static_cast<const QStandardItemModel*>(chooser->model());
    // Out-of-range indexes, including -1, count as not enabled before the model is touched.
    return index >= 0 && index < chooser->count() && model->item(index)->isEnabled();
}
