/*
 * Keeps per-ayah sets of different reciters from mixing in one folder by using a note file inside
 * that folder. SetConflict reads the note and refuses a different per-ayah set only while
 * six-digit ayah files are still present. RecordSet overwrites the note with the set's name.
 * Per-surah sets neither conflict nor write a note.
 */
#include "SetRecord.h"

#include <QFile>

namespace {

QString RecordPath(const QDir& root, const AudioSet& set) {
    return root.filePath(set.folder + QStringLiteral("/.zirvan-audio-set"));
}

QString RecordedSet(const QDir& root, const AudioSet& set) {
    QFile record(RecordPath(root, set));
    // A missing or unreadable note gives an empty name, which SetConflict treats as a folder that
    // takes any set.
    return record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()).trimmed()
                                            : QString();
}

bool HoldsAyahFiles(const QDir& root, const AudioSet& set) {
    const QDir folder(root.filePath(set.folder));
    // Only six-digit names such as "002005.mp3" match. Per-surah files like "002.mp3" and the note
    // itself are not counted.
    return !folder.entryList({QStringLiteral("[0-9][0-9][0-9][0-9][0-9][0-9].mp3")}, QDir::Files)
                .isEmpty();
}

}  // namespace

QString SetConflict(const QDir& root, const AudioSet& set) {
    const QString held = RecordedSet(root, set);
    // Once the old set's ayah files have been moved away, a foreign note no longer blocks the new
    // set, and RecordSet can overwrite it.
    if (set.layout != AudioLayout::PerAyah || held.isEmpty() || held == set.name ||
        !HoldsAyahFiles(root, set)) {
        return {};
    }
    return QStringLiteral(
               "%1 already holds the per-ayah files of %2, with the same names as "
               "those of %3; move those files away first, or fetch %3 with --to into "
               "another folder")
        .arg(QDir::toNativeSeparators(root.filePath(set.folder)), held, set.name);
}

bool RecordSet(const QDir& root, const AudioSet& set) {
    if (set.layout != AudioLayout::PerAyah) {
        return true;
    }
    QFile record(RecordPath(root, set));
    // Truncate replaces any earlier name. The write counts as done when at least one byte is
    // written.
    return record.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           record.write(set.name.toUtf8() + '\n') > 0;
}
