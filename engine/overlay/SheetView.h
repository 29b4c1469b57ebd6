#pragma once

#include "engine/overlay/Overlay.h"
#include "engine/scene/Node.h"

namespace engine {

/// The panel of a sheet, anchored at its centre.
class SheetView final : public Node {
public:
    explicit SheetView(const Sheet& sheet);

    /// `point` is in the view's own space.
    std::optional<int> buttonAt(Vec2 point) const;
    void showPressed(std::optional<int> button);

private:
    struct Button {
        Rect area;
        Node* face = nullptr;
    };

    // The panel is built from the bottom up; these take the height reached so far, and give the new one.
    float buildButtons(const std::vector<std::string>& captions, float bottom);
    float buildLines(const std::vector<std::string>& lines, float bottom);
    float buildColumns(std::string_view left, std::string_view right, float fontSize, float bottom, bool striped);
    float buildTitle(std::string_view title, float bottom);

    void buildButton(std::string_view caption, const Rect& area, Color color, Color captionColor);
    void buildPanel(float height);

    std::vector<Button> m_buttons;
};

} // namespace engine
