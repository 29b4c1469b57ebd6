#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
struct InputEvent;

/// A modal dialog over the game.
struct Sheet {
    std::string title;
    std::vector<std::string> lines; ///< A tab splits a line into a left and a right column.
    std::vector<std::string> buttons;
};

/// What the host shows over the game, in the same window.
class Overlay {
public:
    static constexpr int Cancelled = -1;

    /// Shows for about two seconds, in place of any earlier toast.
    void showToast(const std::string& text);

    /// Shows the sheet, or changes the one that is up. It takes all input and holds the game still.
    void showSheet(const Sheet& sheet);
    void closeSheet();
    bool isSheetUp() const;
    /// Once for each press: the index of the button, or Cancelled for the back key. The sheet stays up.
    std::optional<int> takeSheetChoice();

    // Driven by the engine.

    void step(float dt);
    /// True when the overlay took the event.
    bool handle(const InputEvent& event);
    void draw(Canvas& canvas);
};

} // namespace engine
