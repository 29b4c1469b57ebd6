#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace engine {

/// White text, anchored at its centre and rasterised for its size on screen, whatever the scales above it.
///
/// A box of (0, h) does not wrap: the content is as wide as the text, and the text is centred in h. A box of (w, h)
/// wraps at w and is w wide. No box is the text's own size. Blanks at the ends count and line feeds break. The content
/// size is right at once after any change.
class Label : public Node {
public:
    Label(std::string_view text, Font font, Size box = {}, TextAlign align = TextAlign::Centre);

    const std::string& getString() const;
    void setString(std::string_view text);
    const Font& getFont() const;
    /// The size that the text is set in: the font's, or a smaller one where the text shrank to fit.
    float getShownFontSize() const;
    void setFontSize(float size);
    void setBox(Size box);
    void setAlignment(TextAlign align);
    /// The shadow fades with the label.
    void enableShadow(Color color, Vec2 offset);

    /// Sets this and every later text in a smaller size where it would not fit `room` (in the label's own units; a side
    /// of 0 is unlimited). Wrapped text also shrinks rather than break inside a word.
    void shrinkToFit(Size room);
    /// Centres and fits the inked part of the text, not its line: for a lone letter on a tile.
    void setCentredOnInk(bool centred);
    /// Centres the inked part across, and runs the first baseline `drop` below the middle of the content whatever size
    /// the text shrinks to: the letters of labels with the same drop stand on one line. Fits the inked part, as
    /// setCentredOnInk() does. None sets the text in its line again.
    void setBaselineDrop(std::optional<float> drop);
    /// Where the first baseline runs, in the label's own space.
    float getBaseline() const;
    /// The inked part of the text, in the label's own space.
    Rect getInkBox() const;
    /// How many characters no font has a glyph for.
    int countMissingGlyphs() const;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    template <class T>
    void change(T& property, T value);
    void layOut();
    bool fitsRoom() const;
    /// Where the text's bottom-left corner lies in the content.
    Vec2 textOrigin() const;

    std::string m_text;
    Font m_font;
    Size m_box;
    TextAlign m_align = TextAlign::Centre;
    std::optional<Size> m_room;
    bool m_centredOnInk = false;
    std::optional<float> m_baselineDrop;
    Color m_shadowColor{0, 0, 0, 0};
    Vec2 m_shadowOffset;
    TextLayout m_layout;
    float m_shownFontSize = 0;
};

} // namespace engine
