#pragma once

// Checked reading of JSON: no file, however damaged, reaches one of RapidJSON's assertions through these.

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillo::json {

using rapidjson::Document;
using rapidjson::Value;

/// Reads the first value of the text and ignores what follows. An error is logged and leaves `document` null.
bool parse(std::string_view text, Document& document);
/// Likewise for an asset; a missing one is logged too.
bool parseAsset(std::string_view name, Document& document);

/// Null unless `object` is an object with that member. Lookups chain, as `object` may be null.
const Value* member(const Value* object, std::string_view name);
/// Nothing unless `value` is a string.
std::optional<std::string_view> text(const Value* value);

} // namespace quillo::json
