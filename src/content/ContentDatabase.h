#pragma once

#include <QString>
#include <stdexcept>

struct sqlite3;

// Raised for a content image that is missing or damaged, and for a failing statement.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The read-only content database. The reader opens the image appended to its own
// executable (the trailer of SQLite's append VFS: "Start-Of-SQLite3-" and the
// big-endian offset of the image); tools and tests may open a plain database file.
class ContentDatabase {
  public:
    ContentDatabase() = default;
    ~ContentDatabase();
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    void OpenAppended(const QString& executablePath);  // throws ContentError
    void OpenFile(const QString& databasePath);        // throws ContentError
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
};
