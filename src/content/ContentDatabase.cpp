/*
 * Opens the read-only content either from a plain database file or from an image appended to an
 * executable. For an appended image, the executable is mapped into memory and its last 25 bytes
 * are checked for the mark and an 8-byte big-endian offset. The bytes from that offset up to the
 * trailer are then handed to an in-memory connection. Each open first calls Close, sets the fields
 * only once every check has passed, and registers SubString on the new connection. A failure
 * throws ContentError and leaves the object closed.
 */
#include "content/ContentDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "content/SubString.h"

namespace {

constexpr char kMark[] = "Start-Of-SQLite3-";
constexpr size_t kMarkSize = 17;
// The 25-byte trailer is the 17 bytes of the mark followed by the 8 bytes of the offset.
constexpr size_t kTrailerSize = kMarkSize + 8;

QString Reason(const char* what, const QString& path) {
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(what), path);
}

// Opens a read-only database over `size` bytes at `data`, and checks that it reads.
sqlite3* OpenImage(unsigned char* data, sqlite3_int64 size) {
    // The image is deserialized read-only and without a free-on-close flag, so SQLite reads the
    // mapped bytes in place and never frees them. The schema count makes a damaged image fail here
    // rather than in a later query; on failure the caller unmaps.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    if (sqlite3_deserialize(db, "main", data, size, size, SQLITE_DESERIALIZE_READONLY) !=
            SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

ContentDatabase::~ContentDatabase() {
    Close();
}

void ContentDatabase::OpenAppended(const QString& executablePath) {
    Close();
    const QByteArray path = executablePath.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw ContentError(Reason("cannot read the program file", executablePath).toStdString());
    }
    struct stat st {};
    // A file shorter than the trailer cannot hold content.
    if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kTrailerSize)) {
        ::close(fd);
        throw ContentError(
            Reason("the program file holds no content", executablePath).toStdString());
    }
    const size_t size = static_cast<size_t>(st.st_size);
    // The descriptor can be closed right after mapping, because the mapping stays valid without
    // it.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) {
        throw ContentError(Reason("cannot map the program file", executablePath).toStdString());
    }
    const auto* bytes = static_cast<const unsigned char*>(map);
    const unsigned char* trailer = bytes + size - kTrailerSize;
    if (std::memcmp(trailer, kMark, kMarkSize) != 0) {
        ::munmap(map, size);
        throw ContentError(
            Reason("the program file holds no content", executablePath).toStdString());
    }
    uint64_t offset = 0;
    // The offset is big-endian: for example, the bytes 00 00 00 00 00 00 01 00 give 256.
    for (size_t i = 0; i < 8; ++i) {
        offset = (offset << 8) | trailer[kMarkSize + i];
    }
    // The image must start before the trailer. For a 1000-byte file the trailer begins at 975, so
    // an offset of 975 or more is rejected, and an offset of 100 leaves an 875-byte image.
    if (offset >= size - kTrailerSize) {
        ::munmap(map, size);
        throw ContentError(
            Reason("the content of the program file is damaged", executablePath).toStdString());
    }
    const auto imageSize = static_cast<sqlite3_int64>(size - kTrailerSize - offset);
    sqlite3* db = OpenImage(const_cast<unsigned char*>(bytes) + offset, imageSize);
    if (db == nullptr) {
        ::munmap(map, size);
        throw ContentError(
            Reason("the content of the program file is damaged", executablePath).toStdString());
    }
    db_ = db;
    map_ = map;
    mapSize_ = size;
    RegisterSubString(db_);
}

// Opening a non-database file can succeed, so the schema read is what proves the file is a
// readable database.
void ContentDatabase::OpenFile(const QString& databasePath) {
    Close();
    sqlite3* db = nullptr;
    const QByteArray path = databasePath.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        sqlite3_close(db);
        throw ContentError(Reason("cannot open the content database", databasePath).toStdString());
    }
    db_ = db;
    RegisterSubString(db_);
}

// The connection is closed before the unmap, because it reads straight from the mapped bytes.
void ContentDatabase::Close() {
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (map_ != nullptr) {
        ::munmap(map_, mapSize_);
        map_ = nullptr;
        mapSize_ = 0;
    }
}
