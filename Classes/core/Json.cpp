/*
 * Parses text into a RapidJSON document and reads it through lookups that check the type before
 * each access. The reader passes numbers on as raw text, which Builder converts. Failure travels
 * as a null document, null pointer or empty optional, so callers can chain member and text and
 * test only the end.
 */
#include "core/Json.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <charconv>

namespace quillo::json {

namespace {

/// Converts numbers itself: RapidJSON's own conversion reads out of bounds on an exponent near -2^31.
struct Builder : Document {
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/)
    {
        // Text that is wholly an int stays one; 1.5 and 3000000000 become doubles. A number beyond
        // the range of double, such as 1e999, becomes null.
        const char* end = digits + length;
        if (int whole = 0; std::from_chars(digits, end, whole) == std::from_chars_result{end, {}})
            return Int(whole);
        double real = 0;
        return std::from_chars(digits, end, real).ec == std::errc() ? Double(real) : Null();
    }
};

} // namespace

bool parse(std::string_view text, Document& document)
{
    // Iterative, so that deep nesting cannot overflow the stack.
    constexpr unsigned Flags =
        rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

    // The length is passed along because a string_view need not end in a zero byte. The encoded
    // stream skips a UTF-8 byte order mark.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    rapidjson::Reader reader;
    Builder parsed;
    // The reader gets `parsed`, not the Document& argument: handler calls are not virtual, so
    // through the base type Builder's RawNumber would be bypassed.
    auto readAll = [&](Document&) { return !reader.Parse<Flags>(input, parsed).IsError(); };
    parsed.Populate(readAll);
    document.Swap(parsed);

    if (reader.HasParseError())
        engine::logInfo("GetParseError %u\n", static_cast<unsigned>(reader.GetParseErrorCode()));
    return !reader.HasParseError();
}

bool parseAsset(std::string_view name, Document& document)
{
    const auto content = engine::files().readAsset(name);
    // A missing asset is parsed as empty text, which fails and so leaves `document` null as well.
    if (parse(content.value_or(""), document))
        return true;
    engine::logError("%s is %s", std::string(name).c_str(), content ? "damaged" : "missing");
    return false;
}

const Value* member(const Value* object, std::string_view name)
{
    if (!object || !object->IsObject())
        return nullptr;
    for (const auto& entry : object->GetObject()) {
        // With duplicate names the first one wins.
        if (text(&entry.name) == name)
            return &entry.value;
    }
    return nullptr;
}

std::optional<std::string_view> text(const Value* value)
{
    if (!value || !value->IsString())
        return std::nullopt;
    // The view points into the value and must not outlive its document.
    return std::string_view(value->GetString(), value->GetStringLength());
}

} // namespace quillo::json
