#include "engine/storage/Store.h"

#include "engine/storage/SettingsFile.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace engine {

Store::Store(std::string path)
    : m_file(std::make_unique<SettingsFile>(path)), m_values(m_file->load()),
      m_folder(std::filesystem::path(path).parent_path())
{
    if (!m_file->isWritable())
        m_trouble = whyUnwritable(m_folder, path).value_or(Unwritable{.folder = m_folder, .owner = {}});
}

Store::~Store() = default;

bool Store::canSave() const
{
    return m_file->isWritable();
}

template <class Number>
Number Store::getNumber(std::string_view key) const
{
    const auto entry = m_values.find(key);
    if (entry == m_values.end())
        return 0;
    if (const int* whole = std::get_if<int>(&entry->second))
        return static_cast<Number>(*whole);
    if (const float* real = std::get_if<float>(&entry->second))
        return std::is_floating_point_v<Number> || std::abs(*real) < 0x1p31F ? static_cast<Number>(*real) : 0;

    const auto& text = std::get<std::string>(entry->second);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool Store::getBool(std::string_view key) const
{
    return getInt(key) != 0;
}

int Store::getInt(std::string_view key) const
{
    return getNumber<int>(key);
}

float Store::getFloat(std::string_view key) const
{
    return getNumber<float>(key);
}

std::string Store::getString(std::string_view key) const
{
    const auto entry = m_values.find(key);
    const std::string* text = entry != m_values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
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
        m_pending.clear();
        m_trouble.reset();
    } else if (m_file->isOutOfRoom()) {
        m_trouble = Unwritable{.cause = Unwritable::Cause::DiskFull, .folder = m_folder, .owner = {}};
    }
}

void Store::sync()
{
    flush();
    m_file->sync();
}

} // namespace engine
