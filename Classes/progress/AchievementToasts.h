#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A banner for one achievement, which drops in from the top edge and springs back out of sight.
class AchievementToasts final : public Node {
public:
    explicit AchievementToasts(std::string_view id);

    std::string_view getDescription() const;
    void AnimateToasts();

private:
    std::string m_strToastAchievementId;
    Sprite* m_pToastBackground = nullptr;
};

} // namespace quillo
