#include "Options.h"

#include "BuildError.h"

const char* const kUsage =
    "usage: zirvan-content --npm DIR --out FILE\n"
    "  --npm DIR   folder with the unpacked npm packages quran-json and quran-meta\n"
    "  --out FILE  the content database to write (replaced only when complete and checked)\n";

Options ParseOptions(const QStringList& args) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        QString* target = name == "--npm" ? &o.npmDir : name == "--out" ? &o.outPath : nullptr;
        if (!target) {
            throw BuildError("unknown option " + name + "\n" + kUsage);
        }
        if (i + 1 >= args.size()) {
            throw BuildError(name + " needs a value\n" + kUsage);
        }
        *target = args[++i];
    }
    if (o.npmDir.isEmpty() || o.outPath.isEmpty()) {
        throw BuildError(QString("--npm and --out are required\n") + kUsage);
    }
    return o;
}
