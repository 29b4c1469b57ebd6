#include "core/Json.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace quillo::json {

bool parse(std::string_view text, Document& document)
{
    // Iterative, so that deep nesting cannot overflow the stack.
    constexpr unsigned Flags = rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag;

    Document parsed;
    const bool succeeded = !parsed.Parse<Flags>(text.data(), text.size()).HasParseError();
    if (!succeeded)
        engine::logInfo("GetParseError %u\n", static_cast<unsigned>(parsed.GetParseError()));
    document.Swap(parsed);
    return succeeded;
}

bool parseAsset(std::string_view name, Document& document)
{
    const auto content = engine::files().readAsset(name);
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
        if (text(&entry.name) == name)
            return &entry.value;
    }
    return nullptr;
}

std::optional<std::string_view> text(const Value* value)
{
    if (!value || !value->IsString())
        return std::nullopt;
    return std::string_view(value->GetString(), value->GetStringLength());
}

} // namespace quillo::json
