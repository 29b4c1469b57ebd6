#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A face at a size in design units. Either kind shapes complex scripts and falls back on other fonts for them.
struct Font {
    enum class Kind {
        System,   ///< A family of the system, or the family of the font asset with this name.
        TrueType, ///< A font file among the assets.
    };

    Kind kind = Kind::System;
    std::string name;
    float size = 0;

    static Font system(std::string_view name, float size) { return {Kind::System, std::string(name), size}; }
    static Font trueType(std::string_view file, float size) { return {Kind::TrueType, std::string(file), size}; }

    bool operator==(const Font&) const = default;
};

enum class TextAlign { Left, Centre, Right };

/// How much of the room that a text leaves over lies to its left.
constexpr float shareOfSlack(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

} // namespace engine
