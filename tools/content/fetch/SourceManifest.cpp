/*
 * Parses the sources manifest with nlohmann::json into Sources, validating each file entry and
 * expanding per-surah entries into one file per surah. Missing or non-string fields read as empty,
 * so the validation catches them and throws BuildError naming the manifest and the source.
 * Validation runs once on an entry before expansion.
 */
#include "SourceManifest.h"

#include "BuildError.h"
#include "OriginCheck.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Empty when the key is missing or its value is not a string.
QString Text(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                 : QString();
}

// Non-string elements become empty strings, so ReadFile's test for an empty URL rejects them.
QStringList Texts(const json& object, const char* key) {
    QStringList list;
    const auto it = object.find(key);
    if (it != object.end() && it->is_array()) {
        for (const json& v : *it) {
            list << (v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString());
        }
    }
    return list;
}

SourceFile ReadFile(const json& f, const QString& where) {
    // The hash is lower-cased so upper-case hex in the manifest compares equal to FileSha256's
    // lower-case output.
    SourceFile file{Text(f, "path"), Texts(f, "urls"), Text(f, "sha256").toLower(),
                    Text(f, "check")};
    static const QRegularExpression hex("^[0-9a-f]{64}$");
    // Rejects absolute paths and any ".." component, e.g. "a/../b", keeping files under the
    // sources folder.
    if (file.path.isEmpty() || file.path.startsWith(u'/') || file.path.split(u'/').contains("..")) {
        throw BuildError(where + ": a file needs a path inside the sources folder");
    }
    if (file.urls.isEmpty() || file.urls.contains(QString())) {
        throw BuildError(where + ": " + file.path + " needs its URLs");
    }
    if (!file.sha256.isEmpty() && !hex.match(file.sha256).hasMatch()) {
        throw BuildError(where + ": " + file.path + ": sha256 is not 64 hex digits");
    }
    // Every file must be verifiable: by a pinned hash, by a known check, or by both.
    if (file.sha256.isEmpty() && !IsOriginKind(file.check)) {
        throw BuildError(where + ": " + file.path + ": needs a sha256 or a known check");
    }
    return file;
}

void AddFiles(const json& f, const QString& where, std::vector<SourceFile>& files) {
    const SourceFile file = ReadFile(f, where);
    // Without "surahs", or with 0 or less, the entry is one file as written; with 3 and path
    // "s/{n}.txt" it becomes s/1.txt, s/2.txt and s/3.txt, with surah 1 to 3.
    const int surahs = f.value("surahs", 0);
    if (surahs <= 0) {
        files.push_back(file);
        return;
    }
    for (int n = 1; n <= surahs; ++n) {
        SourceFile one = file;
        one.surah = n;
        one.path.replace("{n}", QString::number(n));
        for (QString& url : one.urls) {
            url.replace("{n}", QString::number(n));
        }
        files.push_back(one);
    }
}

}  // namespace

std::vector<Source> ReadSourceManifest(const QByteArray& text, const QString& name) {
    json doc;
    try {
        doc = json::parse(text.constData(), text.constData() + text.size());
    } catch (const json::parse_error& e) {
        throw BuildError(name + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("sources") || !doc["sources"].is_array()) {
        throw BuildError(name + ": expected {\"sources\": [...]}");
    }
    std::vector<Source> sources;
    for (const json& s : doc["sources"]) {
        // A missing "build" gives no builder arguments for that source.
        Source source{Text(s, "id"), Text(s, "name"), {}, Texts(s, "build")};
        const QString where = name + ": source " + source.id;
        // A source without files is rejected, since SourceReady would otherwise call it complete.
        if (source.id.isEmpty() || source.name.isEmpty() || !s.contains("files") ||
            !s["files"].is_array() || s["files"].empty()) {
            throw BuildError(where + ": a source needs an id, a name and files");
        }
        for (const json& f : s["files"]) {
            AddFiles(f, where, source.files);
        }
        sources.push_back(std::move(source));
    }
    return sources;
}
