/*
 * Command-line entry: parses the options, reads the manifest built into the program or given on
 * the command line, then either prints the builder arguments of the complete sources or fetches
 * what is missing. Exit status is 0 when all sources are there, 3 when some are missing and 1 on a
 * BuildError. Messages go through the say and status callbacks; on a terminal the status line is
 * redrawn in place.
 */
#include "BuildError.h"
#include "FetchSources.h"
#include "SourcesText.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxyFactory>
#include <algorithm>
#include <cstdio>

namespace {

const char* const kUsage =
    "usage: zirvan-fetch [--to DIR] [--manifest FILE] [--timeout SECONDS] [--jobs N]\n"
    "       zirvan-fetch --build-args [--to DIR] [--manifest FILE]\n"
    "  Fetches the sources of the full content into DIR (default .cache/sources): each\n"
    "  file from the first of its URLs that gives it, resumed where a run left it, and\n"
    "  checked before it takes its name. Exit status 0 when every source is there, 3\n"
    "  when some could not be fetched (each named on one line), 1 on bad usage.\n"
    "  --build-args prints, one per line, the content builder's arguments of the sources\n"
    "  that are complete in DIR, and fetches nothing.\n"
    "  --manifest FILE    the list of sources (default: the one built into the program)\n"
    "  --timeout SECONDS  a host that sends nothing for this long is given up (default 10)\n"
    "  --jobs N           downloads at once (default 4)\n";

struct Arguments {
    QString dir = ".cache/sources";
    QString manifest;
    bool buildArgs = false;
    FetchSettings settings;
};

// Every option except --build-args takes the next argument as its value; an unknown option or a
// missing value throws with the usage text.
Arguments Parse(const QStringList& args) {
    Arguments a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        if (name == "--build-args") {
            a.buildArgs = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw BuildError("unknown option or missing value: " + name + "\n" + kUsage);
        }
        const QString value = args[++i];
        bool ok = true;
        if (name == "--to") {
            a.dir = value;
        } else if (name == "--manifest") {
            a.manifest = value;
        } else if (name == "--timeout") {
            // Fractional seconds are allowed: 1.5 gives 1500 ms, while 0.0004 truncates to 0 and
            // is rejected.
            a.settings.timeoutMs = int(value.toDouble(&ok) * 1000);
            ok = ok && a.settings.timeoutMs > 0;
            // The budget stays at least twice the timeout: --timeout 30 raises it from 20000 to
            // 60000 ms, while --timeout 5 leaves 20000.
            a.settings.budgetMs = std::max(a.settings.budgetMs, 2 * a.settings.timeoutMs);
        } else if (name == "--jobs") {
            a.settings.jobs = value.toInt(&ok);
            ok = ok && a.settings.jobs > 0;
        } else {
            ok = false;
        }
        if (!ok) {
            throw BuildError("bad option " + name + " " + value + "\n" + kUsage);
        }
    }
    return a;
}

// An empty path selects the built-in manifest.
QByteArray ManifestText(const QString& path) {
    if (path.isEmpty()) {
        return QByteArray(kSourcesJson);
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw BuildError(path + ": cannot read: " + f.errorString());
    }
    return f.readAll();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(true);  // http_proxy and the like
    try {
        const Arguments a = Parse(app.arguments().mid(1));
        // The name used in manifest error messages.
        const QString name = a.manifest.isEmpty() ? "sources.json" : a.manifest;
        const std::vector<Source> sources = ReadSourceManifest(ManifestText(a.manifest), name);
        // Made absolute so the paths said and the "{dir}" in builder arguments do not depend on
        // the working directory.
        const QString dir = QDir(a.dir).absolutePath();
        if (a.buildArgs) {
            for (const QString& arg : BuildArguments(sources, dir)) {
                std::printf("%s\n", qPrintable(arg));
            }
            return 0;
        }
        // On a terminal a status line, rewritten in place, shows the transfer going on.
        const bool terminal = isatty(fileno(stdout));
        // Carriage return plus erase-line overwrites the pending status line; output that is not a
        // terminal gets no control codes.
        const char* clear = terminal ? "\r\033[K" : "";
        const auto say = [clear](const QString& line) {
            std::printf("%szirvan-fetch: %s\n", clear, qPrintable(line));
            std::fflush(stdout);
        };
        // No newline, so the next say or status line overwrites it.
        const auto status = [clear](const QString& line) {
            std::printf("%szirvan-fetch: %s", clear, qPrintable(line));
            std::fflush(stdout);
        };
        const int missing = FetchSources(sources, dir, a.settings, say,
                                         terminal ? status : std::function<void(const QString&)>());
        if (missing == 0) {
            std::printf("zirvan-fetch: all %zu sources are in %s\n", sources.size(),
                        qPrintable(dir));
        }
        return missing == 0 ? 0 : 3;
    } catch (const BuildError& e) {
        std::fprintf(stderr, "zirvan-fetch: %s\n", e.what());
        return 1;
    }
}
