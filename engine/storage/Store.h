#pragma once

#include "engine/storage/StoredValue.h"
#include "engine/storage/Unwritable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsFile;

/// Settings that outlive the process, in an SQLite file.
///
/// A set is in memory only, and seen by the next get. An absent key reads false, 0 or empty, and a key may change type.
class Store {
public:
    /// A damaged file is moved aside and the store starts empty. If none can be opened for writing, the store says so
    /// and works in memory, from what the file holds if it can be read.
    explicit Store(std::string path);
    /// Does not flush: what was not flushed is lost, as in a crash.
    ~Store();

    /// A number beyond an int stops at its limit, and a text reads as the number that it holds as a whole, if any.
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    /// Whether the key is set to a number, or to a text that is one. A value set by hand may be anything.
    bool holdsNumber(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Commits all pending keys in one transaction, so that they survive a kill. It never waits for the disk. Keys that
    /// could not be written stay pending.
    void flush();
    /// Flushes and waits for the disk, so that everything survives a power cut too.
    void sync();
    /// False for a file that could not be opened for writing, such as one of another user: nothing set is saved.
    bool canSave() const;
    /// Why what is set is not being saved: for a file that cannot be opened for writing, or since a flush that failed
    /// for want of room until one succeeds. Nothing while the store saves.
    const std::optional<Unwritable>& trouble() const { return m_trouble; }

private:
    void set(std::string_view key, StoredValue value);
    std::optional<double> getNumber(std::string_view key) const;

    std::unique_ptr<SettingsFile> m_file;
    StoredValues m_values;
    StoredValues m_pending;
    std::string m_folder;
    std::optional<Unwritable> m_trouble;
};

/// The running engine's store.
Store& store();

} // namespace engine
