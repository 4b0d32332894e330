/*
 * Defines SubString for SQL, counting in UTF-16 units: the start is 1-based with anything below 1
 * taken as 1, a negative length counts as 0, and null text gives null.
 */
#include "content/SubString.h"

#include <sqlite3.h>

#include <QString>

namespace {

void SubString(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const int units = sqlite3_value_bytes16(argv[0]) / 2;
    const QString whole = QString::fromUtf16(text, units);
    // For example, ('abcdef', 3, 2) gives 'cd', and ('abcdef', 0, 70) gives the whole text.
    const qsizetype start = qMax<qsizetype>(1, sqlite3_value_int64(argv[1])) - 1;
    const qsizetype length = qMax<qsizetype>(0, sqlite3_value_int64(argv[2]));
    const QString part = whole.mid(start, length);
    sqlite3_result_text16(context, part.utf16(), static_cast<int>(part.size() * 2),
                          SQLITE_TRANSIENT);
}

}  // namespace

void RegisterSubString(sqlite3* db) {
    sqlite3_create_function_v2(db, "SubString", 3, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                               SubString, nullptr, nullptr, nullptr);
}
