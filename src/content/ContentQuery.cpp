/*
 * Runs a statement and copies every row into memory at Open, so the record count is known at once
 * and walking only moves the index row_ over the copy. SetSQL and Open both close first; Close
 * empties the column names and rows and rewinds. Fields read at the end yield null, which
 * ContentField reads as an empty string or 0.
 */
#include "content/ContentQuery.h"

#include <sqlite3.h>

#include "content/ContentDatabase.h"

QString ContentField::AsString() const {
    return value_.isNull() ? QString() : value_.toString();
}

int ContentField::AsInteger() const {
    // Null reads as 0, and so does text that does not parse as an integer.
    return value_.isNull() ? 0 : value_.toInt();
}

ContentQuery::ContentQuery(ContentDatabase& database) : db_(database) {}

void ContentQuery::SetSQL(const QString& sql) {
    Close();
    sql_ = sql;
}

namespace {

// The type is taken per cell, not per column; any type that is not null, integer or float is read
// as UTF-16 text, and its byte count halved gives the code units.
QVariant ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant::fromValue(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        default: {
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt, column));
            return QString::fromUtf16(text, sqlite3_column_bytes16(stmt, column) / 2);
        }
    }
}

}  // namespace

// Runs the statement and keeps its rows, so that the record count is known at once.
void ContentQuery::Open() {
    Close();
    if (!db_.IsOpen()) {
        throw ContentError("the content database is not open");
    }
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of sql_ is compiled; any text after it is ignored.
    if (sqlite3_prepare16_v2(db_.Handle(), sql_.utf16(), -1, &stmt, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(db_.Handle());
        sqlite3_finalize(stmt);
        throw ContentError(reason);
    }
    const int count = sqlite3_column_count(stmt);
    for (int c = 0; c < count; ++c) {
        columns_ << QString::fromUtf16(
            static_cast<const char16_t*>(sqlite3_column_name16(stmt, c)));
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(count);
        for (int c = 0; c < count; ++c) {
            row.push_back(ColumnValue(stmt, c));
        }
        rows_.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    // A step error drops the rows already read, so active_ stays false and the query reads as
    // empty.
    if (rc != SQLITE_DONE) {
        Close();
        throw ContentError(sqlite3_errmsg(db_.Handle()));
    }
    active_ = true;
}

bool ContentQuery::Eof() const {
    return row_ >= rows_.size();
}

void ContentQuery::Next() {
    if (!Eof()) {
        ++row_;
    }
}

// Names are compared ignoring case, and the first matching column wins.
ContentField ContentQuery::FieldByName(const QString& name) const {
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        if (columns_[column].compare(name, Qt::CaseInsensitive) == 0) {
            return ContentField(Eof() ? QVariant() : rows_[row_][column]);
        }
    }
    throw ContentError("no field named " + name.toStdString());
}

ContentField ContentQuery::Fields(int number) const {
    if (number < 1 || number > columns_.size()) {
        throw ContentError("no field number " + std::to_string(number));
    }
    // Numbers are 1-based: Fields(1) reads column 0 of the current row.
    return ContentField(Eof() ? QVariant() : rows_[row_][number - 1]);
}

int ContentQuery::RecordCount() const {
    return static_cast<int>(rows_.size());
}

void ContentQuery::Close() {
    columns_.clear();
    rows_.clear();
    row_ = 0;
    active_ = false;
}

// For example, O'Neil becomes O''Neil.
QString ContentQuery::Quote(const QString& text) {
    QString quoted = text;
    return quoted.replace('\'', QStringLiteral("''"));
}
