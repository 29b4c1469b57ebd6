#include "engine/text/Fonts.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace engine {
namespace {

// Named one by one: left to itself, the system may offer a serif face for a script.
// Lohit comes first for Odia, where Noto sets a vowel sign under some conjuncts a whole letter too far right.
constexpr const char* FallbackFamilies =
    "Liberation Sans,Noto Sans Devanagari,Noto Sans Bengali,Noto Sans Gujarati,Noto Sans Gurmukhi,Noto Sans Kannada,"
    "Noto Sans Malayalam,Lohit Odia,Noto Sans Oriya,Noto Sans Tamil,Noto Sans Telugu,Noto Sans,sans-serif";

PangoFontMap* makeFontMap()
{
    // Else Pango reads the system's font list on a thread, and the first font file that is added reads it again.
    FcInit();
    return pango_cairo_font_map_new();
}

/// Makes a font file known to the system's font matching, and gives what it holds; null if that is no font.
FcPattern* addFontFile(const std::string& path)
{
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    const auto count = [] {
        const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
        return added ? added->nfont : 0;
    };
    const int first = count();
    if (!FcConfigAppFontAddFile(nullptr, file) || count() == first)
        return nullptr;
    return FcConfigGetFonts(nullptr, FcSetApplication)->fonts[first];
}

} // namespace

Fonts& Fonts::shared()
{
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : m_map(makeFontMap()), m_context(pango_font_map_create_context(m_map.get()))
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context.get(), options.get());
    pango_context_set_round_glyph_positions(m_context.get(), false);
    // With no language named, text measures the same under every locale, and one search for faces serves all scripts.
    pango_context_set_language(m_context.get(), pango_language_from_string("und"));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    m_tracer.reset(cairo_create(surface.get()));
    cairo_set_tolerance(m_tracer.get(), Em / 600);
}

Owned<PangoLayout, g_object_unref> Fonts::makeLayout(const Font& font)
{
    auto& description = m_descriptions[font.name];
    if (!description) {
        description.reset(describe(font));
        const char* family = pango_font_description_get_family(description.get());
        const std::string families = family ? std::string(family) + ',' + FallbackFamilies : FallbackFamilies;
        pango_font_description_set_family(description.get(), families.c_str());
        pango_font_description_set_absolute_size(description.get(), Em * PANGO_SCALE);
    }
    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(m_context.get()));
    pango_layout_set_font_description(layout.get(), description.get());
    return layout;
}

PangoFontDescription* Fonts::describe(const Font& font)
{
    const bool isFile = font.kind == Font::Kind::TrueType || font.name.ends_with(".ttf") || font.name.ends_with(".otf");
    if (!isFile)
        return pango_font_description_from_string(font.name.c_str());

    const std::string path = files().assetPath(font.name);
    FcPattern* face = addFontFile(path);
    if (!face) {
        logError("Cannot load the font %s", path.c_str());
        return pango_font_description_new();
    }
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_map.get()));
    return pango_fc_font_description_from_pattern(face, false);
}

const Outline& Fonts::glyph(PangoFont* face, PangoGlyph index)
{
    Face& known = m_faces[face];
    if (!known.font)
        known.font.reset(PANGO_FONT(g_object_ref(face)));
    const auto [entry, isNew] = known.glyphs.try_emplace(index);
    if (isNew)
        entry->second = trace(face, index);
    return entry->second;
}

Outline Fonts::trace(PangoFont* face, PangoGlyph index)
{
    Outline outline;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face));
    if (!scaled)
        return outline;

    const cairo_glyph_t glyph{index, 0, 0};
    cairo_new_path(m_tracer.get());
    cairo_set_scaled_font(m_tracer.get(), scaled);
    cairo_glyph_path(m_tracer.get(), &glyph, 1);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(m_tracer.get()));

    std::vector<Vec2> corners;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t type = path->data[i].header.type;
        if (type == CAIRO_PATH_CLOSE_PATH)
            outline.addPolygon(corners);
        if (type != CAIRO_PATH_LINE_TO)
            corners.clear();
        if (type != CAIRO_PATH_CLOSE_PATH)
            corners.emplace_back(path->data[i + 1].point.x, -path->data[i + 1].point.y);
    }
    return outline;
}

} // namespace engine
