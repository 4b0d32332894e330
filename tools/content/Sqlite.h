#pragma once

#include <sqlite3.h>
#include <QString>

// A database file written by the builder; every failure raises BuildError.
class SqliteFile {
  public:
    explicit SqliteFile(const QString& path);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Exec(const char* sql);
    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// One prepared statement: Bind… by position from 1, then Step (insert) or Next (select).
class Statement {
  public:
    Statement(const SqliteFile& file, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int at, int value);
    Statement& Bind(int at, const QString& text);
    Statement& BindNull(int at);
    void Step();  // runs an insert and resets the statement for the next row
    bool Next();  // moves to the next result row; false at the end
    int Int(int column) const;
    QString Text(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The integer in the first column of the first row of `sql`.
int QueryInt(const SqliteFile& file, const char* sql);
