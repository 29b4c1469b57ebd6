/*
 * Shapes a text with Pango at the fixed size Fonts::Em and turns it into lines of glyph outlines
 * at the font's own size. The constructor works in a fixed order: shape() repairs, wraps and lays
 * out the text, append() places the glyphs of each run and adds up the line's width, and arrange()
 * sets the lines out once their widths are known. The Pango layout is then dropped, and the lines
 * keep pointers to outlines that Fonts owns. inkBox() and draw() join these into one outline per
 * line on first use.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Canvas.h"
#include "engine/text/Fonts.h"

#include <algorithm>

namespace engine {
namespace {

// In ems. The Indian faces ask for up to two ems a line, each for another amount, which no layout has room for.
constexpr float LatinPitch = 1.15f;
constexpr float TallPitch = 1.4f;
constexpr float BaselineBelowMiddle = 0.347f;

// One run for which this holds gives the tall pitch to the whole text, Latin lines included.
bool isTall(const PangoItem& item)
{
    const auto script = static_cast<GUnicodeScript>(item.analysis.script);
    return script != G_UNICODE_SCRIPT_LATIN && script != G_UNICODE_SCRIPT_COMMON;
}

Owned<PangoAttrList, pango_attr_list_unref> attributesFor(std::string_view text)
{
    Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    // Blanks come from the main face: those of some fallback faces are too narrow to part two words.
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        PangoAttribute* mainFace = pango_attr_fallback_new(false);
        // A new attribute covers the whole text, so it is narrowed to the one byte of the blank;
        // the list then owns it.
        mainFace->start_index = static_cast<guint>(at);
        mainFace->end_index = mainFace->start_index + 1;
        pango_attr_list_insert(attributes.get(), mainFace);
    }
    return attributes;
}

Owned<PangoLayout, g_object_unref> shape(std::string_view text, const Font& font, float wrapWidth)
{
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    Owned<PangoLayout, g_object_unref> layout = Fonts::shared().makeLayout(font);
    pango_layout_set_text(layout.get(), valid.get(), -1);
    // The offsets must be those of the repaired text: a bad byte becomes a three-byte U+FFFD, so
    // in "a", 0xFF, blank, "b" the blank moves from byte 2 to byte 4.
    pango_layout_set_attributes(layout.get(), attributesFor(valid.get()).get());
    if (wrapWidth > 0) {
        constexpr float Widest = 1e9f;
        // A width of 320 at size 32 is 10 ems, or 2,621,440 Pango units. The cap keeps the cast to
        // int from overflowing.
        const float width = std::min(wrapWidth / font.size * Fonts::Em * PANGO_SCALE, Widest);
        pango_layout_set_width(layout.get(), static_cast<int>(width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

bool startsInsideWord(const PangoLayoutLine& line)
{
    if (line.is_paragraph_start)
        return false;
    const char* text = pango_layout_get_text(line.layout);
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(line.layout, nullptr);
    // Pango's attributes are counted in characters but start_index in bytes: after two Devanagari
    // letters of three bytes, byte 6 is character 2.
    return !characters[g_utf8_pointer_to_offset(text, text + line.start_index)].is_line_break;
}

} // namespace

void TextLayout::prepareFonts()
{
    Fonts::shared();
}

bool TextLayout::isValid(std::string_view text)
{
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

TextLayout::TextLayout(std::string_view text, const Font& font, float wrapWidth, TextAlign align)
{
    // Written this way round, the test stops NaN too; the layout then has no lines and draws
    // nothing.
    if (!(font.size > 0))
        return;
    m_glyphScale = font.size / Fonts::Em;

    const auto layout = shape(text, font, wrapWidth);
    bool tall = false;
    for (const GSList* lines = pango_layout_get_lines_readonly(layout.get()); lines; lines = lines->next) {
        const auto& shaped = *static_cast<const PangoLayoutLine*>(lines->data);
        m_breaksInsideWord |= startsInsideWord(shaped);
        Line& line = m_lines.emplace_back();
        for (const GSList* runs = shaped.runs; runs; runs = runs->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(runs->data);
            tall |= isTall(*run.item);
            append(run, line);
        }
    }
    arrange(font.size, tall ? TallPitch : LatinPitch, align);
}

void TextLayout::append(const PangoGlyphItem& run, Line& line)
{
    const auto toUnits = [&](int length) { return static_cast<float>(length) / PANGO_SCALE * m_glyphScale; };
    for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        const bool missing = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
        m_missingGlyphs += missing ? 1 : 0;
        if (info.glyph != PANGO_GLYPH_EMPTY && run.item->analysis.font) {
            // Glyph 0 of every face is its sign for a character that it lacks.
            const Outline& outline = Fonts::shared().glyph(run.item->analysis.font, missing ? 0 : info.glyph);
            const Vec2 at(line.width + toUnits(info.geometry.x_offset), -toUnits(info.geometry.y_offset));
            line.glyphs.push_back({&outline, at});
        }
        // Empty glyphs add their width as well, so the space they stand for is kept.
        line.width += toUnits(info.geometry.width);
    }
}

void TextLayout::arrange(float fontSize, float linePitch, TextAlign align)
{
    const float pitch = fontSize * linePitch;
    // The maximum needs at least one line, which Pango gives even for an empty text.
    m_size = {std::ranges::max(m_lines, {}, &Line::width).width, pitch * static_cast<float>(m_lines.size())};

    // With y running up, the first line is the highest. Two Latin lines at size 10 have a pitch of
    // 11.5 and a height of 23, so their baselines lie at 13.78 and 2.28.
    float baseline = m_size.height - pitch / 2 - fontSize * BaselineBelowMiddle;
    for (Line& line : m_lines) {
        line.middle = {(m_size.width - line.width) * shareOfSlack(align) + line.width / 2, baseline};
        baseline -= pitch;
    }
}

const std::shared_ptr<const Outline>& TextLayout::outlineOf(const Line& line) const
{
    // Kept after the first call, so later draws hand the canvas the same outline. Positions are
    // already at the font's size; only the glyph shapes still need scaling.
    if (!line.outline) {
        Outline joined;
        for (const Glyph& glyph : line.glyphs)
            joined.add(*glyph.outline, {m_glyphScale, 0, 0, m_glyphScale, glyph.at.x - line.width / 2, glyph.at.y});
        line.outline = std::make_shared<const Outline>(std::move(joined));
    }
    return line.outline;
}

Rect TextLayout::inkBox() const
{
    Outline boxes;
    for (const Line& line : m_lines) {
        if (const Outline& outline = *outlineOf(line); !outline.isEmpty())
            boxes.add(Outline::rectangle(outline.bounds()), Transform::translation(line.middle));
    }
    // Text without ink, such as blanks alone, gives an empty box at the centre of the layout.
    return boxes.isEmpty() ? Rect{m_size.centre(), {}} : boxes.bounds();
}

void TextLayout::draw(Canvas& canvas, const Transform& toWorld, Color color) const
{
    for (const Line& line : m_lines) {
        if (!line.glyphs.empty()) {
            canvas.fill({.toWorld = toWorld * Transform::translation(line.middle),
                         .outline = outlineOf(line),
                         .snapped = true,
                         .color = color});
        }
    }
}

} // namespace engine
