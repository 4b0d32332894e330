/*
 * Prints each known set as two lines: the name padded to 16 columns before its description, then
 * an indented line with its layout, estimated size and target folder.
 */
#include "AudioSets.h"
#include "Commands.h"
#include "Progress.h"

int ListSets(QTextStream& out) {
    for (const AudioSet& set : AudioSets()) {
        const QString layout = set.layout == AudioLayout::PerSurah
                                   ? QStringLiteral("one file per surah")
                                   : QStringLiteral("one file per ayah");
        out << set.name.leftJustified(16) << set.description << '\n'
            << QString(16, ' ') << layout << ", about " << SizeText(set.estimatedBytes) << ", into "
            << set.folder << '\n';
    }
    out << "\nzirvan-audio get SET fetches a set into the reader's data folder.\n";
    return 0;
}
