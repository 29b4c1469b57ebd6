#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/text/Font.h"

#include <memory>
#include <vector>

struct _PangoGlyphItem;

namespace engine {

class Canvas;
class Outline;

/// A text, shaped and broken into evenly spaced lines. It spans (0, 0) to its size; tall marks may reach beyond.
class TextLayout {
public:
    /// Reads the system's font list ahead of the first text. Any thread may call this.
    static void prepareFonts();
    /// Whether the text is well-formed UTF-8.
    static bool isValid(std::string_view text);

    TextLayout() = default;
    /// A `wrapWidth` of 0 does not wrap. Invalid UTF-8 is shown as replacement characters.
    TextLayout(std::string_view text, const Font& font, float wrapWidth, TextAlign align);

    /// As wide as the widest line.
    Size size() const { return m_size; }
    Rect inkBox() const;
    /// The height of the first line's baseline.
    float baseline() const { return m_lines.empty() ? 0 : m_lines.front().middle.y; }
    int missingGlyphs() const { return m_missingGlyphs; }
    /// Whether a word was too long for a line.
    bool breaksInsideWord() const { return m_breaksInsideWord; }

    void draw(Canvas& canvas, const Transform& toWorld, Color color) const;

private:
    struct Glyph {
        const Outline* outline = nullptr;
        Vec2 at; ///< From the start of the baseline.
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        Vec2 middle; ///< Of the baseline. A line is snapped to pixels there, so that it stays put while it pulses.
        mutable std::shared_ptr<const Outline> outline; ///< Around `middle`; made when first needed.
    };

    void append(const _PangoGlyphItem& run, Line& line);
    void arrange(float fontSize, float linePitch, TextAlign align);
    const std::shared_ptr<const Outline>& outlineOf(const Line& line) const;

    std::vector<Line> m_lines;
    float m_glyphScale = 0;
    Size m_size;
    int m_missingGlyphs = 0;
    bool m_breaksInsideWord = false;
};

} // namespace engine
