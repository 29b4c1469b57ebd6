#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

class StripCurtain;
class SunRays;

/// The full-screen celebration of a completed special set. Its one button sweeps it away, and then it reports "Home".
class SpecialCompletePopUp final : public PopUp {
public:
    explicit SpecialCompletePopUp(Callback onResult);

private:
    /// A node that rises from below the screen.
    struct Riser {
        Node* node = nullptr;
        float hiddenY = 0;
        float shownY = 0;
    };

    void addText(std::string_view tag, float size, float hiddenY, float shownY);
    void addHomeButton();
    void setEnableMenuItem(bool enable);

    void LoadElement();
    void UnLoadElement();
    void doParticleEffect();

    StripCurtain* m_curtain = nullptr;
    SunRays* m_rays = nullptr;
    Sprite* m_flag = nullptr;
    std::vector<Riser> m_risers;
};

} // namespace quillo
