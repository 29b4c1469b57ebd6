/*
 * Converts the statistics between JSON text and StatsDocument. Reading and writing both walk the
 * forEachMember lists, so a record's member added there is handled in both directions. One lenient
 * reader serves both parse functions: it drops what it cannot use and notes the fact in a Reading,
 * which parseWhole then checks and parse ignores. Counters and flags follow the tables in the
 * header, by index.
 */
#include "progress/StatsDocument.h"

#include "core/Json.h"
#include "core/Languages.h"

#include <rapidjson/writer.h>

namespace quillo {

namespace {

using json::member;
using json::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr const char* Root = "Stats";
constexpr const char* CareerRecords = "LanguageStats";
constexpr const char* RushRecords = "RushLanguageStats";

// Each of these lists the members of a record once, for reading and for writing alike.

void forEachTime(auto& times, auto visit)
{
    visit("ShortestTime", times.shortest);
    visit("LongestTime", times.longest);
    visit("TotalTime", times.total);
}

// The visitor gets a reference to the field, so a reader can assign to it; the field's type, int
// or float, picks the matching read or write overload.
void forEachMember(LanguageStats& record, auto visit)
{
    visit("PuzzleCount", record.puzzleCount);
    visit("HintsUsed", record.hintsUsed);
    forEachTime(record.times, visit);
}

void forEachMember(RushLanguageStats& record, auto visit)
{
    visit("SessionCount", record.sessionCount);
    visit("BestScore", record.bestScore);
    visit("WordCount", record.wordCount);
    visit("HintsUsed", record.hintsUsed);
    forEachTime(record.times, visit);
}

/// Notes whether every member that a text has could be taken.
struct Reading {
    // Once false it stays false, so a single bad member anywhere marks the text.
    bool whole = true;

    template <class T>
    std::optional<T> take(const Value* value, std::optional<T> read)
    {
        // An absent member (null) is no damage; one that is present but gave no value is.
        whole = whole && (!value || read);
        return read;
    }
};

std::optional<int> readCount(const Value* value, int least = 0, int most = std::numeric_limits<int>::max())
{
    // IsInt also turns down fractions and numbers too large for an int. With the limits of
    // "StarsCount", 1 to 10000, both 0 and 10001 give nothing.
    if (!value || !value->IsInt() || value->GetInt() < least || value->GetInt() > most)
        return std::nullopt;
    return value->GetInt();
}

std::optional<float> readTime(const Value* value)
{
    // The range is checked as a double, before the cast, because converting a double beyond
    // float's range is undefined. Whole numbers are accepted too, so 5 reads as 5.0.
    if (!value || !value->IsNumber() || value->GetDouble() < 0 ||
        value->GetDouble() > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value->GetDouble());
}

void read(const Value* value, int& count, Reading& reading)
{
    // Without a usable value the field keeps its default, so a record lacking "PuzzleCount" has 1.
    count = reading.take(value, readCount(value)).value_or(count);
}

void read(const Value* value, float& time, Reading& reading)
{
    time = reading.take(value, readTime(value)).value_or(time);
}

const Value* readObject(const Value* value, Reading& reading)
{
    const bool isObject = value && value->IsObject();
    reading.whole = reading.whole && (!value || isObject);
    return isObject ? value : nullptr;
}

template <class Record>
std::vector<Record> readRecords(const Value* byLanguage, Reading& reading)
{
    std::vector<Record> records;
    // Goes by the game's languages and not by the text's members: records come out in table order,
    // and an entry for an unknown language is passed over without marking the text as damaged.
    for (const Language& language : Languages) {
        const Value* entry = readObject(member(byLanguage, language.key), reading);
        if (!entry)
            continue;
        // The name is a view of the language table's key and not of the JSON, which is destroyed
        // when parseNoting returns.
        Record& record = records.emplace_back(Record{.language = language.key});
        forEachMember(record, [&](const char* name, auto& field) { read(member(entry, name), field, reading); });
    }
    return records;
}

std::optional<StatsDocument> parseNoting(std::string_view text, Reading& reading)
{
    json::Document root;
    json::parse(text, root);
    const Value* stats = member(&root, Root);
    if (!stats || !stats->IsObject())
        return std::nullopt;

    StatsDocument document;
    document.career = readRecords<LanguageStats>(readObject(member(stats, CareerRecords), reading), reading);
    document.rush = readRecords<RushLanguageStats>(readObject(member(stats, RushRecords), reading), reading);
    for (std::size_t i = 0; i < StatsCounters.size(); ++i) {
        const Mirrored<int>& counter = StatsCounters[i];
        const Value* value = member(stats, counter.member);
        // A missing counter stays empty here; whenMissing is not applied, so the caller can tell
        // absent from zero.
        document.counters[i] = reading.take(value, readCount(value, counter.least, counter.most));
    }
    for (std::size_t i = 0; i < StatsFlags.size(); ++i) {
        const Value* flag = member(stats, StatsFlags[i].member);
        document.flags[i] = reading.take(flag, flag && flag->IsBool() ? std::optional(flag->GetBool()) : std::nullopt);
    }
    return document;
}

bool write(Writer& writer, const char* name, int count)
{
    return writer.Key(name) && writer.Int(count);
}

bool write(Writer& writer, const char* name, float time)
{
    // rapidjson refuses NaN and infinity and returns false, which is how an unwritable time makes
    // toText give nothing.
    return writer.Key(name) && writer.Double(time);
}

template <class Record>
bool writeRecords(Writer& writer, const char* name, const std::vector<Record>& records)
{
    bool written = writer.Key(name) && writer.StartObject();
    // Each record is copied because forEachMember needs one it may modify, and these are const.
    for (Record record : records) {
        // A string_view need not end in a null character, which Key expects of a plain pointer.
        writer.Key(std::string(record.language).c_str());
        writer.StartObject();
        // The write stands before `&& written` so that it still runs after an earlier failure, and
        // the failure is remembered.
        forEachMember(record, [&](const char* field, auto value) { written = write(writer, field, value) && written; });
        writer.EndObject();
    }
    return writer.EndObject() && written;
}

} // namespace

std::optional<StatsDocument> StatsDocument::parse(std::string_view text)
{
    Reading reading;
    return parseNoting(text, reading);
}

std::optional<StatsDocument> StatsDocument::parseWhole(std::string_view text)
{
    Reading reading;
    auto document = parseNoting(text, reading);
    // A text without "Stats" leaves `whole` true, but the document is then already empty, so the
    // result is nothing as well.
    return reading.whole ? document : std::nullopt;
}

std::optional<std::string> StatsDocument::toText() const
{
    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    writer.Key(Root);
    writer.StartObject();
    if (!writeRecords(writer, CareerRecords, career) || !writeRecords(writer, RushRecords, rush))
        return std::nullopt;
    for (std::size_t i = 0; i < StatsCounters.size(); ++i) {
        // Empty counters and flags are left out, so they read back as missing and not as zero or
        // false.
        if (counters[i])
            write(writer, StatsCounters[i].member, *counters[i]);
    }
    for (std::size_t i = 0; i < StatsFlags.size(); ++i) {
        if (flags[i] && writer.Key(StatsFlags[i].member))
            writer.Bool(*flags[i]);
    }
    writer.EndObject();
    writer.EndObject();
    return text.GetString();
}

} // namespace quillo
