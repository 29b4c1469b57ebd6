#pragma once

#include "engine/storage/StoredValue.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite file behind the Store.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    /// Opens the file and reads all of it. A damaged one is moved aside. One that cannot be opened for writing is
    /// reported, and read if it can be; nothing is written to it after that.
    StoredValues load();
    /// False once a file that cannot be opened for writing has been read.
    bool isWritable() const { return m_database != nullptr || m_unmade; }
    /// Whether the last commit failed for want of room on the disk.
    bool isOutOfRoom() const;
    /// Writes all of the values or none, without waiting for the disk.
    bool commit(const StoredValues& values);
    /// Waits until everything committed is on the disk.
    void sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    bool open(StoredValues& values);
    bool readAll(StoredValues& values);
    void readWithoutWriting(StoredValues& values);
    bool readOnly(const std::string& name, int flags, StoredValues& values);
    bool isDamaged() const;
    void moveAside();
    bool writeAll(const StoredValues& values);
    bool execute(const char* sql);
    Statement prepare(const char* sql);
    void reportFailure(const char* what);

    std::string m_path;
    std::unique_ptr<sqlite3, Closer> m_database;
    bool m_failing = false; ///< A run of failures is reported once.
    bool m_unmade = false;  ///< There is no file yet; the first commit makes it.
    bool m_outOfRoom = false;
    bool m_unsynced = false; ///< Something was committed since the last sync.
};

} // namespace engine
