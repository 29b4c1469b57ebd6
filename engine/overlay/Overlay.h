#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Node;
class SheetView;
struct InputEvent;

/// A modal dialog over the game.
struct Sheet {
    std::string title;
    std::vector<std::string> lines;   ///< A tab splits a line into a left and a right column.
    std::vector<std::string> buttons; ///< Enter presses the first.

    bool operator==(const Sheet&) const = default;
};

/// What the host shows over the game, in the same window.
class Overlay {
public:
    static constexpr int Cancelled = -1;

    Overlay();
    ~Overlay();

    /// Shows for about two seconds, in place of any earlier toast: low on the screen, but off any text, button or
    /// picture of the running scene that it would hide, and moved off one that comes under it; where there is no
    /// such place, where it hides least.
    void showToast(const std::string& text);
    /// Where the toast is, in design units; none when there is none.
    std::optional<Rect> getToastBox() const;

    /// Shows the sheet, or changes the one that is up. It takes all input and holds the game still.
    void showSheet(const Sheet& sheet);
    void closeSheet();
    bool isSheetUp() const;
    /// Whether it shows nothing that moves by itself.
    bool isStill() const;
    /// Once for each press: the index of the button, or Cancelled for the back key. The sheet stays up.
    std::optional<int> takeSheetChoice();

    // Driven by the engine.

    void step(float dt);
    /// True when the overlay took the event.
    bool handle(const InputEvent& event);
    void draw(Canvas& canvas);

private:
    void handleTouch(const InputEvent& event);
    /// Where it hides nothing, or else least; moved again when it comes to hide more where it is, or `afresh`.
    void placeToast(bool afresh);
    Rect toastBoxAt(float y) const;

    Ref<Node> m_toast;
    Size m_toastSize;
    float m_toastAge = 0;
    float m_toastHides = 0; ///< Of the screen under it, in square design units, where it was placed.

    Sheet m_sheet;
    Ref<SheetView> m_view;
    std::optional<int> m_held; ///< The button on which the current touch began.
    std::optional<int> m_choice;
};

} // namespace engine
