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

std::optional<int> readCount(const Value* value, int least = 0, int most = std::numeric_limits<int>::max())
{
    if (!value || !value->IsInt() || value->GetInt() < least || value->GetInt() > most)
        return std::nullopt;
    return value->GetInt();
}

void read(const Value* value, int& count)
{
    count = readCount(value).value_or(count);
}

void read(const Value* value, float& time)
{
    if (value && value->IsNumber() && value->GetDouble() >= 0 &&
        value->GetDouble() <= std::numeric_limits<float>::max())
        time = static_cast<float>(value->GetDouble());
}

template <class Record>
std::vector<Record> readRecords(const Value* byLanguage)
{
    std::vector<Record> records;
    for (const Language& language : Languages) {
        const Value* entry = member(byLanguage, language.key);
        if (!entry || !entry->IsObject())
            continue;
        Record& record = records.emplace_back(Record{.language = language.key});
        forEachMember(record, [entry](const char* name, auto& field) { read(member(entry, name), field); });
    }
    return records;
}

bool write(Writer& writer, const char* name, int count)
{
    return writer.Key(name) && writer.Int(count);
}

bool write(Writer& writer, const char* name, float time)
{
    return writer.Key(name) && writer.Double(time);
}

template <class Record>
bool writeRecords(Writer& writer, const char* name, const std::vector<Record>& records)
{
    bool written = writer.Key(name) && writer.StartObject();
    for (Record record : records) {
        writer.Key(std::string(record.language).c_str());
        writer.StartObject();
        forEachMember(record, [&](const char* field, auto value) { written = write(writer, field, value) && written; });
        writer.EndObject();
    }
    return writer.EndObject() && written;
}

} // namespace

std::optional<StatsDocument> StatsDocument::parse(std::string_view text)
{
    json::Document root;
    json::parse(text, root);
    const Value* stats = member(&root, Root);
    if (!stats || !stats->IsObject())
        return std::nullopt;

    StatsDocument document;
    document.career = readRecords<LanguageStats>(member(stats, CareerRecords));
    document.rush = readRecords<RushLanguageStats>(member(stats, RushRecords));
    for (std::size_t i = 0; i < StatsCounters.size(); ++i) {
        const Mirrored<int>& counter = StatsCounters[i];
        document.counters[i] = readCount(member(stats, counter.member), counter.least, counter.most);
    }
    for (std::size_t i = 0; i < StatsFlags.size(); ++i) {
        if (const Value* flag = member(stats, StatsFlags[i].member); flag && flag->IsBool())
            document.flags[i] = flag->GetBool();
    }
    return document;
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
