#pragma once

#include "core/Prelude.h"

namespace quillo {

/// What the answer slots and the option tiles have alike: a picture with an amber face on it, and on that a letter.
/// A tile has scale 0 until it appears.
class LetterTile : public Sprite {
public:
    Label* getLetterLabel() const { return m_pLabel; }

    /// A hint has settled this tile for the rest of the puzzle.
    bool isHintLocked() const { return m_bHintLocked; }
    void lockForHint() { m_bHintLocked = true; }

protected:
    /// `room` is what the letter may fill; a wider or taller one is set smaller.
    LetterTile(std::string_view image, float fontSize, Size room);

    /// `offset` counts from the middle of the picture.
    void placeLetter(Vec2 offset);
    /// Grows to `peak` after the delay, and settles at `resting`.
    void appear(float delay, Scale peak, Scale resting);
    /// Replaces whatever the face and the letter were doing, so that the latest move always shows.
    void animateLetter(Action ofGlow, Action ofLabel);
    void setTileLetterFilledAndVisible();
    void setTileLetterEmptyAndInvisble();
    /// Like animateLetter(), for a letter that shrinks away: it is hidden when the face has gone.
    void animateLetterAway(Action ofGlow, Action ofLabel);

    /// Dips, swells and fades away.
    static Action burst(float dipSeconds, float swellSeconds);

    Sprite* m_pGlow = nullptr;
    Label* m_pLabel = nullptr;

private:
    bool m_bHintLocked = false;
};

} // namespace quillo
