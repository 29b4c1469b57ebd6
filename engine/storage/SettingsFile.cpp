#include "engine/storage/SettingsFile.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A commit appends to the write-ahead log, which a killed process leaves intact. SQLite waits for the disk only when it
// starts a log or folds it back into the file; both are kept for the launch and for sync(). The exclusive lock does
// away with the shared-memory file, so that a full disk can still be read.
constexpr const char* SetUp = "PRAGMA locking_mode = EXCLUSIVE;"
                              "PRAGMA journal_mode = WAL;"
                              "PRAGMA synchronous = NORMAL;"
                              "PRAGMA wal_autocheckpoint = 0;"
                              "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);";

std::string textAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue valueAt(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
        // A whole number beyond what the game counts in, as one set by hand, stops at its limit.
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return textAt(row, column);
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value)
{
    if (const int* whole = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *whole);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(statement, index, *real);
    else
        bindText(statement, index, std::get<std::string>(value));
}

/// Names the file for SQLite as one that nothing changes, so that it makes no file beside it.
std::string unchangingUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned char>(c));
            uri += escaped.data();
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void SettingsFile::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)) {}

StoredValues SettingsFile::load()
{
    StoredValues values;
    // A new file is made by the first commit, so that a start that fails before it leaves nothing behind.
    const std::string folder = std::filesystem::path(m_path).parent_path();
    if (access(m_path.c_str(), F_OK) != 0 && errno == ENOENT && access(folder.c_str(), W_OK) == 0) {
        m_unmade = true;
        return values;
    }
    bool opened = open(values);
    if (!opened && isDamaged()) {
        moveAside();
        opened = open(values);
    }
    if (!opened) {
        // Of a file that it may only read, SQLite names a later fault, not the permission.
        const bool writable = access(m_path.c_str(), W_OK) == 0 || errno == ENOENT;
        logError("cannot open %s (%s); settings will not be saved", m_path.c_str(),
                 writable ? sqlite3_errmsg(m_database.get()) : std::strerror(errno));
        readWithoutWriting(values);
    }
    return values;
}

void SettingsFile::readWithoutWriting(StoredValues& values)
{
    // A file that may be read but not written, such as one of another user, still holds the player's settings. Reading
    // it makes the log and the index beside it, which go again unless they were there before.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!std::filesystem::exists(m_path + suffix))
            made.push_back(m_path + suffix);
    }
    // In a folder that may not be written, those cannot be made: the file is then read as it stands, without what a
    // log beside it may hold.
    if (!readOnly(m_path, SQLITE_OPEN_READONLY, values) &&
        !readOnly(unchangingUri(m_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values))
        values.clear();
    for (const std::string& path : made)
        std::remove(path.c_str());
}

bool SettingsFile::readOnly(const std::string& name, int flags, StoredValues& values)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    m_database.reset(database);
    const bool read = readAll(values);
    m_database.reset();
    return read;
}

bool SettingsFile::open(StoredValues& values)
{
    std::error_code error;
    const std::uintmax_t logSize = std::filesystem::file_size(m_path + "-wal", error);
    const bool foldsLog = m_unmade || (!error && logSize > 0);
    sqlite3* database = nullptr;
    const int status = sqlite3_open(m_path.c_str(), &database);
    m_database.reset(database);
    if (status != SQLITE_OK || !execute(SetUp) || !readAll(values))
        return false;
    // A log that a kill left is folded in now. A file that was closed cleanly is left as it is, so that a start that
    // fails changes nothing: its first commit starts the log.
    m_unsynced = foldsLog;
    sync();
    return true;
}

bool SettingsFile::readAll(StoredValues& values)
{
    values.clear();
    const Statement select = prepare("SELECT key, value FROM settings");
    if (!select)
        return false;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW)
        values[textAt(select.get(), 0)] = valueAt(select.get(), 1);
    if (status != SQLITE_DONE)
        return false;

    // A damaged index would not show in the reading above, but would make every write fail.
    const Statement check = prepare("PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && textAt(check.get(), 0) == "ok";
}

bool SettingsFile::isDamaged() const
{
    // SQLITE_OK here is a failed integrity check, and SQLITE_ERROR a table of another shape.
    const int status = sqlite3_errcode(m_database.get());
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR || status == SQLITE_OK;
}

void SettingsFile::moveAside()
{
    m_database.reset();
    const std::string aside = m_path + ".damaged";
    std::rename(m_path.c_str(), aside.c_str());
    std::rename((m_path + "-wal").c_str(), (aside + "-wal").c_str());
    logError("%s is damaged; it was moved to %s", m_path.c_str(), aside.c_str());
}

bool SettingsFile::commit(const StoredValues& values)
{
    if (m_unmade) {
        StoredValues none;
        if (!open(none)) {
            m_outOfRoom = sqlite3_errcode(m_database.get()) == SQLITE_FULL;
            reportFailure("create");
            m_database.reset();
            for (const char* suffix : {"", "-wal"})
                std::remove((m_path + suffix).c_str());
            return false;
        }
        m_unmade = false;
    }
    if (!m_database)
        return false;
    if (execute("BEGIN") && writeAll(values) && execute("COMMIT")) {
        m_unsynced = true;
        m_failing = false;
        m_outOfRoom = false;
        return true;
    }
    m_outOfRoom = sqlite3_errcode(m_database.get()) == SQLITE_FULL;
    reportFailure("save");
    execute("ROLLBACK");
    return false;
}

bool SettingsFile::writeAll(const StoredValues& values)
{
    const Statement upsert = prepare("INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    if (!upsert)
        return false;
    for (const auto& [key, value] : values) {
        bindText(upsert.get(), 1, key);
        bindValue(upsert.get(), 2, value);
        if (sqlite3_step(upsert.get()) != SQLITE_DONE)
            return false;
        sqlite3_reset(upsert.get());
    }
    return true;
}

bool SettingsFile::isOutOfRoom() const
{
    return m_outOfRoom;
}

void SettingsFile::sync()
{
    // The idle write starts the next log now, so that no later commit has to. Without a commit since the last sync
    // there is nothing to wait for, and nothing is written.
    if (!m_database || !std::exchange(m_unsynced, false))
        return;
    if (!execute("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version = 1"))
        reportFailure("sync");
}

bool SettingsFile::execute(const char* sql)
{
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SettingsFile::Statement SettingsFile::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

void SettingsFile::reportFailure(const char* what)
{
    if (!m_failing)
        logError("cannot %s %s: %s", what, m_path.c_str(), sqlite3_errmsg(m_database.get()));
    m_failing = true;
}

} // namespace engine
