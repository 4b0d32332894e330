/*
 * Turns the tool's argument list into a Command: the command word, the get options laid over
 * caller-supplied defaults, or an error message. ParseCommand registers the five options and lets
 * QCommandLineParser split options from positional words. It then accepts only "list" alone or
 * "get" with one set name. ReadGetOptions checks the get options in turn and returns the first
 * problem it finds. Options given with list are parsed but not used.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

const char* const Usage =
    "Usage: zirvan-audio list\n"
    "       zirvan-audio get SET [--surahs A[-B]] [--to DIR] [--mirror URL]\n"
    "                            [--content FILE] [--timeout SECONDS]\n"
    "\n"
    "list      names the audio sets, their sizes and the folders they go to\n"
    "get SET   fetches a set into DIR/recite_dorsam or DIR/trans_urdu\n"
    "  --surahs A[-B]     only these surahs (default: all, 1-114)\n"
    "  --to DIR           the folder to fetch into (default: the reader's data folder)\n"
    "  --mirror URL       fetch from this scheme and host, keeping every file's path\n"
    "  --content FILE     the reader program or content database that gives the ayah counts\n"
    "                     and markers (default: the zirvan program beside this one)\n"
    "  --timeout SECONDS  give up when the server has not answered for this long (default 20)\n";

namespace {

// Each option takes a value, named by the third argument, and has no description text.
const QCommandLineOption Surahs(QStringLiteral("surahs"), QString(), QStringLiteral("A[-B]"));
const QCommandLineOption To(QStringLiteral("to"), QString(), QStringLiteral("DIR"));
const QCommandLineOption Mirror(QStringLiteral("mirror"), QString(), QStringLiteral("URL"));
const QCommandLineOption Content(QStringLiteral("content"), QString(), QStringLiteral("FILE"));
const QCommandLineOption Timeout(QStringLiteral("timeout"), QString(), QStringLiteral("SECONDS"));

// Fills `options` from the parsed line; returns what is wrong, or "".
QString ReadGetOptions(const QCommandLineParser& parser, GetOptions& options) {
    // Checks stop at the first error, and `options` may already be partly filled when they do, for
    // example surahs set before a bad --mirror. Callers must look at the error before using the
    // options.
    if (parser.isSet(Surahs) && !ParseSurahRange(parser.value(Surahs), options.surahs)) {
        return QStringLiteral(
            "--surahs takes a surah or a range of surahs from 1 to 114, such "
            "as 2 or 1-2");
    }
    if (parser.isSet(Mirror)) {
        options.mirror = QUrl(parser.value(Mirror));
        // A bare word such as "mirror" parses as a valid relative URL with no host, so the host
        // test is what rejects it.
        if (!options.mirror.isValid() || options.mirror.host().isEmpty()) {
            return QStringLiteral("--mirror takes a URL such as https://mirror.example.org");
        }
    }
    if (parser.isSet(Timeout)) {
        bool ok = false;
        // toInt rejects "2.5" and "", while 0 and negative numbers parse and are then refused by
        // the lower bound.
        options.timeoutSeconds = parser.value(Timeout).toInt(&ok);
        if (!ok || options.timeoutSeconds < 1) {
            return QStringLiteral("--timeout takes a number of seconds");
        }
    }
    // Paths are taken as given, without checking that they exist.
    options.to = parser.isSet(To) ? parser.value(To) : options.to;
    options.content = parser.isSet(Content) ? parser.value(Content) : options.content;
    return {};
}

}  // namespace

bool ParseSurahRange(const QString& text, SurahRange& range) {
    // Each group allows at most three digits, so "0114" and "1-2-3" fail to match. The optional
    // second group makes a range.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})(?:-(\\d{1,3}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
    // Worked cases: "7" gives 7 to 7, "3-2" fails as reversed, "0" fails the lower bound and "115"
    // the upper. On any failure `range` is left untouched.
    if (first < 1 || last > 114 || first > last) {
        return false;
    }
    range = {first, last};
    return true;
}

// QCommandLineParser::parse takes the first element as the program name, so `arguments` must
// include it. Unknown options make parse fail, and its error text is returned.
Command ParseCommand(const QStringList& arguments, const GetOptions& defaults) {
    QCommandLineParser parser;
    parser.addOptions({Surahs, To, Mirror, Content, Timeout});
    Command command;
    command.get = defaults;
    if (!parser.parse(arguments)) {
        command.error = parser.errorText();
        return command;
    }
    const QStringList words = parser.positionalArguments();
    command.name = words.value(0);
    // A list command with extra words, such as "list all", falls through to the not-a-command
    // error.
    if (command.name == QLatin1String("list") && words.size() == 1) {
        return command;
    }
    if (command.name == QLatin1String("get") && words.size() == 2) {
        command.get.set = words[1];
        command.error = ReadGetOptions(parser, command.get);
        return command;
    }
    if (command.name == QLatin1String("get") && words.size() == 1) {
        command.error = QStringLiteral("get needs the name of a set; zirvan-audio list names them");
        return command;
    }
    // Joining every word shows the whole rejected line; for example "get a b" is reported as "get
    // a b" is not a command.
    command.error = words.isEmpty()
                        ? QStringLiteral("a command is missing")
                        : QStringLiteral("\"%1\" is not a command").arg(words.join(' '));
    return command;
}
