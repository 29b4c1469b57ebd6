#pragma once

#include "core/Prelude.h"
#include "core/ui/Labels.h"

namespace quillo {

/// A panel that fades in near the middle of the screen: a connection message, or a column of taunts.
class Toasts final : public Node {
public:
    /// The message toast.
    explicit Toasts(std::string_view message);
    /// The message toast with a text of its own, of as many lines as it holds: a notice that the game fills in.
    Toasts(std::string_view message, std::string_view text);
    /// The taunt panel. Its buttons do nothing.
    Toasts();

    /// Shows the new message's display key, untranslated. Does nothing on the taunt panel.
    void setNewString(std::string_view message);
    /// The display key of the message; empty for an unknown one.
    std::string_view OpponentString() const;
    /// The message read as an achievement id.
    std::string_view getDescription() const;
    static std::string_view getTontDescription(int index);

    void AnimateToastsFadeIn();
    void AnimateToasts();
    void ExitAnimation();

    /// Keeps the toast up, taking every touch, until a touch after its fade-in closes it: for a notice that the player
    /// is to read before playing on. It stands where it covers no button and no text, if there is such a place.
    void closeOnTouch(Callback closed = {});
    /// Skips the fade-in.
    void showAtOnce();
    bool onTouchBegan(const Touch& touch) override;

private:
    void addPanel(std::string_view image, Scale scale);
    void addMessage(std::string_view text, LabelStyle style, int mostLines);
    void keepClear();

    std::string m_message;
    Sprite* m_panel = nullptr;
    Label* m_label = nullptr;
    Callback m_closed;
};

} // namespace quillo
