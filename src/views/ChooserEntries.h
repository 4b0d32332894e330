#pragma once

class QComboBox;

// Entries of a chooser that the content cannot fill: a disabled entry stays listed, greyed;
// a hidden one is not listed at all. Both keep the indexes of the entries after them.
void DisableEntry(QComboBox* chooser, int index);
void HideEntry(QComboBox* chooser, int index);
bool EntryEnabled(const QComboBox* chooser, int index);
