/*
 * Parses the command line into Options. Each option takes exactly one following value. Path
 * options go to their member through a table of member pointers, and --credit and --licence fill
 * slot maps. The required and paired options are checked after the whole list is read, and every
 * failure carries the usage text.
 */
#include "Options.h"

#include "BuildError.h"

// Appended to every parse error so the user sees the full option list.
const char* const kUsage =
    "usage: zirvan-content --npm DIR --out FILE [sources]\n"
    "  --npm DIR          folder with the unpacked npm packages quran-json and quran-meta\n"
    "  --out FILE         the content database to write (replaced only when complete and "
    "checked)\n"
    "sources (each optional; .xz files are unpacked with xz):\n"
    "  --indopak FILE     Indo-Pak text, surah<TAB>ayah<TAB>text, or for FILE.json a whole-\n"
    "                     edition {\"quran\": [{chapter, verse, text}]}, into Ayah1, Ayah1Simple\n"
    "  --ur1 FILE         Tanzil XML Urdu translation into UT1 (the commentary's translation)\n"
    "  --ur2 FILE         Tanzil XML Urdu translation into UT (the searched one)\n"
    "  --en1 FILE         Tanzil XML English translation into ET (the searched one)\n"
    "  --en2 FILE         Tanzil XML English translation into ET1\n"
    "  --tafseer FILE     Urdu commentary, JSON lines {surah, ayah_from, ayah_to, text},\n"
    "                     or a folder of per-surah files N.json {\"ayahs\": [{ayah, surah, "
    "text}]}\n"
    "  --smarker FILE     recitation timings, surah<TAB>ayah<TAB>from_ms[<TAB>...], or a\n"
    "                     folder of per-surah files N.json {\"audio_files\": [{verse_timings}]}\n"
    "  --umarker FILE     spoken translation timings, same formats\n"
    "  --hadith FILE      hadith, JSON array {hadith_number, section_name_en, "
    "section_name_ur, text_en, text_ur}\n"
    "  --hadith-ur FILE, --hadith-en FILE  the Urdu and English editions of one collection\n"
    "                     {metadata: {sections, section_details}, hadiths: [...]}, joined by "
    "number\n"
    "  --subjects FILE    subject index, JSON array {category, subcategory, surah, verse}\n"
    "  --subject-list FILE  curated subjects for the generated topic indexes (default: the\n"
    "                     list built into the program)\n"
    "  --report FILE      write how many ayahs each subject matched\n"
    "  --credit SLOT=TEXT, --licence SLOT=TEXT  credit or licence of a t_source slot\n";

namespace {

// Maps an option name to its QString member through a pointer-to-member table. It returns nullptr
// for any name not listed, which includes --credit and --licence.
QString* ValueOption(Options& o, const QString& name) {
    const struct {
        const char* name;
        QString Options::*field;
    } table[] = {
        {"--npm", &Options::npmDir},
        {"--out", &Options::outPath},
        {"--indopak", &Options::indopak},
        {"--ur1", &Options::ur1},
        {"--ur2", &Options::ur2},
        {"--en1", &Options::en1},
        {"--en2", &Options::en2},
        {"--tafseer", &Options::tafseer},
        {"--smarker", &Options::smarker},
        {"--umarker", &Options::umarker},
        {"--hadith", &Options::hadith},
        {"--hadith-ur", &Options::hadithUr},
        {"--hadith-en", &Options::hadithEn},
        {"--subjects", &Options::subjects},
        {"--subject-list", &Options::subjectList},
        {"--report", &Options::report},
    };
    for (const auto& entry : table) {
        if (name == entry.name) {
            return &(o.*entry.field);
        }
    }
    return nullptr;
}

// Splits at the first '=', so the text may itself hold '='. For example, "t1=A=B" gives slot "t1"
// and text "A=B". eq is -1 with no '=' and 0 with an empty slot, and both are rejected. A repeated
// slot keeps its last text.
void SetSlotText(QMap<QString, QString>& map, const QString& option, const QString& value) {
    const qsizetype eq = value.indexOf(u'=');
    if (eq <= 0) {
        throw BuildError(option + " needs SLOT=TEXT\n" + kUsage);
    }
    map[value.left(eq)] = value.mid(eq + 1);
}

}  // namespace

Options ParseOptions(const QStringList& args) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        QString* target = ValueOption(o, name);
        // --credit and --licence are the only names accepted besides the value options.
        if (!target && name != "--credit" && name != "--licence") {
            throw BuildError("unknown option " + name + "\n" + kUsage);
        }
        if (i + 1 >= args.size()) {
            throw BuildError(name + " needs a value\n" + kUsage);
        }
        // The next argument is taken as the value even if it looks like an option, so "--out
        // --npm" sets outPath to "--npm". A repeated option keeps its last value.
        const QString& value = args[++i];
        if (target) {
            *target = value;
        } else {
            SetSlotText(name == "--credit" ? o.credits : o.licences, name, value);
        }
    }
    // Checked only after all arguments are read, so --npm and --out may come in any order.
    if (o.npmDir.isEmpty() || o.outPath.isEmpty()) {
        throw BuildError(QString("--npm and --out are required\n") + kUsage);
    }
    // The two hadith editions are joined by number, so exactly one of them alone is refused.
    if (o.hadithUr.isEmpty() != o.hadithEn.isEmpty()) {
        throw BuildError(QString("--hadith-ur and --hadith-en go together\n") + kUsage);
    }
    return o;
}
