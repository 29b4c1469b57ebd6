#pragma once

#include "engine/base/Owned.h"
#include "engine/render/Outline.h"
#include "engine/text/Font.h"

#include <cairo.h>
#include <pango/pango.h>

#include <map>

namespace engine {

/// The program's faces and their glyphs. All text is shaped at one size, unhinted, and scaled from there, so a face is
/// loaded once and text keeps its proportions at every size.
class Fonts {
public:
    /// The size at which text is shaped and glyphs are given.
    static constexpr float Em = 256;

    static Fonts& shared();

    /// An empty layout in the font, with fallback faces of the same weight. A missing font file is logged once.
    Owned<PangoLayout, g_object_unref> makeLayout(const Font& font);
    /// With the origin on the baseline and y running up. It lives as long as the program.
    const Outline& glyph(PangoFont* face, PangoGlyph index);

private:
    struct Face {
        Owned<PangoFont, g_object_unref> font;
        std::map<PangoGlyph, Outline> glyphs;
    };

    Fonts();

    /// The family and the weight; the caller frees it.
    PangoFontDescription* describe(const Font& font);
    Outline trace(PangoFont* face, PangoGlyph index);

    Owned<PangoFontMap, g_object_unref> m_map;
    Owned<PangoContext, g_object_unref> m_context;
    Owned<cairo_t, cairo_destroy> m_tracer;
    std::map<std::string, Owned<PangoFontDescription, pango_font_description_free>> m_descriptions;
    std::map<PangoFont*, Face> m_faces;
};

} // namespace engine
