#include "Engine/Platform/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// The file's own content is at fault, rather than the disk or its permissions.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

StoreFault faultOf(sqlite3* database, int result) {
    switch (result & 0xFF) {
        case SQLITE_FULL: return StoreFault::diskFull;
        case SQLITE_READONLY: return StoreFault::readOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::inUse;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM: break;
        default: return StoreFault::other;
    }
    // The database does not always keep the system's reason for a failed write.
    if (const int systemError = sqlite3_system_errno(database); systemError != 0) return storeFaultOf(systemError);
    const char* file = sqlite3_db_filename(database, "main");
    return file != nullptr && *file != '\0' ? storeFaultOfLostWrite(file) : StoreFault::other;
}

/// Our statements are fixed, so one that the database rejects has met a table that is not ours.
int checked(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string reason = sqlite3_errmsg(database);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damage(reason);
    throw StoreFailure(reason, faultOf(database, result));
}

void execute(sqlite3* database, const char* sql) {
    checked(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        checked(database, sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, std::int64_t value) { checked(_database, sqlite3_bind_int64(_handle, index, value)); }
    void bind(int index, double value) { checked(_database, sqlite3_bind_double(_handle, index, value)); }
    void bind(int index, const std::string& value) {
        checked(_database, sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Runs on to the next row; false when there is none.
    bool step() { return checked(_database, sqlite3_step(_handle)) == SQLITE_ROW; }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, column));
        if (bytes == nullptr) return {};
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column))};
    }

    PreferenceFile::Value value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(_handle, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(_handle, column);
            default: return text(column);
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _handle = nullptr;
};

/// The database gives its side files the permissions of the main one, so that one has to be private from the start.
/// A folder in which it cannot be made is refused for the reason that the system gives.
void createPrivately(const fs::path& path) {
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly);
    if (file >= 0)
        close(file);
    else if (errno != EEXIST)
        throw StoreFailure(std::strerror(errno), storeFaultOf(errno));
    if (fs::is_regular_file(path)) chmod(path.c_str(), ownerOnly);
}

void checkIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.step() && check.text(0) != "ok") throw Damage(check.text(0));
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(fs::path path) : _path(std::move(path)) {}

PreferenceFile::Values PreferenceFile::open() {
    try {
        return openOrSetAside();
    } catch (const std::runtime_error& error) {
        StoreFault fault = StoreFault::other;
        if (const auto* failure = dynamic_cast<const StoreFailure*>(&error))
            fault = failure->fault;
        else if (const auto* refusal = dynamic_cast<const fs::filesystem_error*>(&error))
            fault = storeFaultOf(refusal->code().value());
        throw StoreFailure(fmt::format("Cannot keep saves in {}: {}.", _path.string(), error.what()), fault);
    }
}

PreferenceFile::Values PreferenceFile::openOrSetAside() {
    try {
        return connectAndRead();
    } catch (const Damage& damage) {
        _setAside = setAside();
        logError("{} is damaged ({}) and was set aside as {}", _path.string(), damage.what(),
                 _setAside.filename().string());
        return connectAndRead();
    }
}

void PreferenceFile::write(const Values& changes) {
    connect();
    sqlite3* database = _database.get();
    try {
        execute(database, "BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            Statement insert(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
            insert.bind(1, key);
            std::visit([&insert](const auto& held) { insert.bind(2, held); }, value);
            insert.step();
        }
        execute(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        _database.reset();
        throw;
    }
    _database.reset();
}

void PreferenceFile::connect() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    _database.reset(database);
    checked(database, result);
    // The database falls back to reading a file that it may not write.
    if (sqlite3_db_readonly(database, "main") == 1)
        throw StoreFailure("the file may not be written", StoreFault::readOnly);
    // Only a connection that has the file to itself keeps the log's index in its own memory. Shared, the index is a
    // mapping of a side file, and a write to it after the disk has stopped taking writes kills the program.
    execute(database, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=FULL");
}

PreferenceFile::Values PreferenceFile::connectAndRead() {
    createPrivately(_path);
    connect();
    sqlite3* database = _database.get();
    checkIntegrity(database);
    execute(database, "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");

    Values values;
    {
        Statement rows(database, "SELECT key, value FROM preferences");
        while (rows.step()) values.emplace(rows.text(0), rows.value(1));
    }
    _database.reset();
    return values;
}

fs::path PreferenceFile::setAside() {
    // Closing would fold the write-ahead log into the damaged file and delete it; it may hold the newest save.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();

    std::string kept;
    int number = 0;
    do kept = fmt::format("{}.damaged-{}", _path.string(), ++number);
    while (fs::exists(kept));

    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const fs::path file = _path.string() + suffix; fs::exists(file)) fs::rename(file, kept + suffix);
    }
    return kept;
}

}  // namespace engine
