/*
 * Reads a whole-edition JSON file into verses in file order. Each entry's position is kept and
 * added to any field error.
 */
#include "QuranEdition.h"

#include "BuildError.h"
#include "JsonInput.h"

std::vector<EditionVerse> ReadQuranEdition(const QString& path) {
    const nlohmann::json doc = ReadJsonDocument(path);
    auto list = doc.is_object() ? doc.find("quran") : doc.end();
    if (doc.is_object() && list == doc.end()) {
        // The "chapter" key is tried only when "quran" is absent.
        list = doc.find("chapter");
    }
    if (!doc.is_object() || list == doc.end() || !list->is_array() || list->empty()) {
        FailInput(path, 0, "expected {\"quran\": [{\"chapter\", \"verse\", \"text\"}, ...]}");
    }
    std::vector<EditionVerse> verses;
    for (const nlohmann::json& v : *list) {
        // The 1-based place in the array, fixed before the push so a failing entry is numbered
        // too.
        const int entry = int(verses.size()) + 1;
        try {
            verses.push_back({JsonInt(v, "chapter", path, 0), JsonInt(v, "verse", path, 0),
                              JsonText(v, "text", path, 0), entry});
        } catch (const BuildError& e) {
            throw BuildError(e.what() + QString(" (entry %1)").arg(entry));
        }
    }
    return verses;
}
