/*
 * Keeps all settings in m_values, loaded once from the SettingsFile, and answers each get from
 * there. The setters meet in set(), which records a change in m_values and again in m_pending;
 * flush() commits m_pending, and sync() then has the file wait for the disk. The numeric getters
 * share getNumber(), which turns a stored int, float or text into a double, and each fits that to
 * its own range.
 */
#include "engine/storage/Store.h"

#include "engine/storage/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {

Store::Store(std::string path)
    : m_file(std::make_unique<SettingsFile>(path)), m_values(m_file->load()),
      m_folder(std::filesystem::path(path).parent_path())
{
    // The file may have failed to open although its permissions allow writing. whyUnwritable()
    // then finds nothing, and the fallback carries the default cause.
    if (!m_file->isWritable())
        m_trouble = whyUnwritable(m_folder, path).value_or(Unwritable{.folder = m_folder, .owner = {}});
}

Store::~Store() = default;

bool Store::canSave() const
{
    return m_file->isWritable();
}

std::optional<double> Store::getNumber(std::string_view key) const
{
    const auto entry = m_values.find(key);
    if (entry == m_values.end())
        return std::nullopt;
    if (const int* whole = std::get_if<int>(&entry->second))
        return *whole;
    if (const float* real = std::get_if<float>(&entry->second))
        return *real;

    const auto& text = std::get<std::string>(entry->second);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text must be used up to its end: "12" gives 12, but "12px" gives nothing. The last test
    // turns away "inf" and "nan", which from_chars() accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool Store::getBool(std::string_view key) const
{
    // The number passes through an int, so 0.5 is cut to 0 and reads as false.
    return getInt(key) != 0;
}

int Store::getInt(std::string_view key) const
{
    using Limits = std::numeric_limits<int>;
    const double number = getNumber(key).value_or(0);
    // The limits apply before the cast, which is undefined for a value outside int: a text of
    // 3000000000 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Store::getFloat(std::string_view key) const
{
    using Limits = std::numeric_limits<float>;
    const double number = getNumber(key).value_or(0);
    return static_cast<float>(std::isfinite(number) ? std::clamp<double>(number, -Limits::max(), Limits::max())
                                                    : number);
}

bool Store::holdsNumber(std::string_view key) const
{
    return getNumber(key).has_value();
}

std::string Store::getString(std::string_view key) const
{
    const auto entry = m_values.find(key);
    const std::string* text = entry != m_values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
    // A key that holds a number reads as empty here; it is not turned into text.
    return text ? *text : std::string();
}

void Store::setBool(std::string_view key, bool value)
{
    set(key, value ? 1 : 0);
}

void Store::setInt(std::string_view key, int value)
{
    set(key, value);
}

void Store::setFloat(std::string_view key, float value)
{
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

void Store::set(std::string_view key, StoredValue value)
{
    // Variants of different types are never equal, so replacing the int 1 by the float 1 still
    // counts as a change.
    if (const auto entry = m_values.find(key); entry != m_values.end() && entry->second == value)
        return;
    m_values[std::string(key)] = value;
    m_pending[std::string(key)] = std::move(value);
}

void Store::flush()
{
    if (m_pending.empty() || !m_file->isWritable())
        return;
    if (m_file->commit(m_pending)) {
        // After a failure the keys stay, and the next flush sends them again with any newer
        // values.
        m_pending.clear();
        m_trouble.reset();
    } else if (m_file->isOutOfRoom()) {
        m_trouble = Unwritable{.cause = Unwritable::Cause::DiskFull, .folder = m_folder, .owner = {}};
    }
}

void Store::sync()
{
    // The file is synced even if nothing was pending, since earlier flushes may still await the
    // disk.
    flush();
    m_file->sync();
}

} // namespace engine
