#pragma once

#include "core/Prelude.h"

#include <array>

namespace quillo {

enum eShutterAnimationType { SHUTTER_OPEN = 1, SHUTTER_CLOSE = 2 };

/// The curtain over the board: two panels, and a band over their seam that carries the title or a line of text, as the
/// SessionManager's shutter message type says. It is built open; add it at (0, 0).
class ShutterAnimation final : public Node {
public:
    ShutterAnimation();

    /// An opening waits 0.4 s and is done after 1.2 s; a closing starts at once and is done after 0.7 s. `done` may be
    /// empty. A move that is still running gives way, but its `done` is called all the same.
    void doShutterAnimation(eShutterAnimationType type, Callback done = {});
    /// Snaps shut, without a sound.
    void CloseShutter();
    /// Takes the band's text from the session.
    void UpdateShutterMessage();

    void setUpShutterColor(Color color);
    void setShutterStripColor(Color color);
    void setDownShutterColor(Color color);

private:
    /// A node that travels between two heights.
    struct Part {
        Node* node = nullptr;
        float openY = 0;
        float closedY = 0;
    };

    Part addPart(Ref<Node> node, float openY, float closedY);
    std::array<const Part*, 5> parts() const;
    /// Of the title and the text, only one comes down.
    float heightWhenClosed(const Part& part) const;
    void open(Callback done);
    void close(Callback done);
    void changeFontSize(float size);
    static void AnimateShutterSprites(Node& node, float delay, float y, float seconds);

    Part m_upper;
    Part m_lower;
    Part m_band;
    Part m_title;
    Part m_text;
    Label* m_pMessageLabel = nullptr;
};

} // namespace quillo
