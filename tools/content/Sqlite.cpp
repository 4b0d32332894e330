/*
 * Wraps the SQLite C API for the builder. SqliteFile opens one database file for reading and
 * writing, creating it if absent, and closes it on destruction. Statement prepares SQL against
 * that file's handle and finalizes it on destruction. Each failing open, exec, prepare, step or
 * read throws BuildError with SQLite's own message appended. A Statement borrows the file's
 * handle, so the SqliteFile must outlive every Statement made from it.
 */
#include "Sqlite.h"

#include "BuildError.h"

namespace {

// Reads the message of the latest failing call on `db`, so it must run before any other call on
// that handle.
[[noreturn]] void Fail(sqlite3* db, const QString& what) {
    throw BuildError(what + ": " + QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace

SqliteFile::SqliteFile(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that carries the message and must be closed; only
        // when allocation fails is db_ null.
        const QString reason = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : "out of memory";
        // The destructor does not run when a constructor throws, so the handle is closed here;
        // sqlite3_close accepts null.
        sqlite3_close(db_);
        throw BuildError(path + ": cannot open: " + reason);
    }
}

SqliteFile::~SqliteFile() {
    sqlite3_close(db_);
}

void SqliteFile::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Only the first 60 characters of the SQL go into the message.
        Fail(db_, QString("statement failed: ") + QString::fromUtf8(sql).left(60));
    }
}

Statement::Statement(const SqliteFile& file, const char* sql) : db_(file.Handle()) {
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        Fail(db_, QString("cannot prepare: ") + sql);
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int at, int value) {
    sqlite3_bind_int(stmt_, at, value);
    return *this;
}

Statement& Statement::Bind(int at, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `utf8` is destroyed
    // when Bind returns.
    sqlite3_bind_text(stmt_, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int at) {
    sqlite3_bind_null(stmt_, at);
    return *this;
}

void Statement::Step() {
    // Only SQLITE_DONE counts as success, so a statement that yields rows fails here; queries go
    // through Next.
    if (sqlite3_step(stmt_) != SQLITE_DONE) {
        Fail(db_, QString("cannot write: ") + sqlite3_sql(stmt_));
    }
    // Resetting and clearing the bindings lets the same prepared insert run again for the next
    // row, with any unbound parameter then NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::Next() {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Fail(db_, QString("cannot read: ") + sqlite3_sql(stmt_));
    }
    return rc == SQLITE_ROW;
}

int Statement::Int(int column) const {
    return sqlite3_column_int(stmt_, column);
}

QString Statement::Text(int column) const {
    // The byte count is passed, so the text is not cut at an embedded NUL; a NULL column gives an
    // empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                             sqlite3_column_bytes(stmt_, column));
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int QueryInt(const SqliteFile& file, const char* sql) {
    Statement s(file, sql);
    // An empty result also gives 0, the same as a stored 0.
    return s.Next() ? s.Int(0) : 0;
}
