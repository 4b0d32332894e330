#include "IndoPakText.h"

#include "AyahKeys.h"
#include "AyahText.h"
#include "BuildError.h"
#include "Credits.h"
#include "InputFile.h"

#include <QFileInfo>

namespace {

bool IsPrivateUse(QChar c) {
    return c.category() == QChar::Other_PrivateUse;
}

bool IsPauseSign(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0614 || u == 0x0615 || (u >= 0x06D6 && u <= 0x06DC);
}

int CountPrivateUse(const QString& text) {
    return int(std::count_if(text.begin(), text.end(), IsPrivateUse));
}

}  // namespace

QString CleanIndoPak(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (!IsPrivateUse(c)) {
            kept += c;
        }
    }
    QString out;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c == QChar(0x200B)) {
            qsizetype next = i + 1;
            while (next < kept.size() && kept[next] == u' ') {
                ++next;
            }
            if (next == kept.size() || !IsPauseSign(kept[next])) {
                continue;
            }
        }
        if (c == u' ' && (out.isEmpty() || out.back() == u' ')) {
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

int ApplyIndoPak(Content& content, const QString& path) {
    const QStringList lines = ReadInputLines(path);
    AyahKeys keys(content);
    int removed = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNo = int(n) + 1;
        const QStringList f = lines[n].split(u'\t');
        if (n == 0 && f[0] == "surah") {
            continue;
        }
        bool okSurah = false, okAyah = false;
        const int surah = f[0].toInt(&okSurah);
        const int ayah = f.size() == 3 ? f[1].toInt(&okAyah) : 0;
        if (f.size() != 3 || !okSurah || !okAyah) {
            FailInput(path, lineNo, "expected surah<TAB>ayah<TAB>text");
        }
        const QString text = CleanIndoPak(f[2]);
        if (text.isEmpty()) {
            FailInput(path, lineNo, "empty text");
        }
        removed += CountPrivateUse(f[2]);
        AyahRow& row = content.ayahs[keys.Take(surah, ayah, path, lineNo)];
        row.Ayah1 = NumberedAyah(text, ayah, DigitSet::ExtendedArabicIndic);
        row.Ayah1Simple = SimpleAyah(text);
    }
    keys.RequireAll(path);
    SetSource(content, {"indopak", "Indo-Pak text",
                        "Indo-Pak text from " + QFileInfo(path).fileName(), "not stated"});
    return removed;
}
