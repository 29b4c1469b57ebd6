#pragma once

#include "core/Prelude.h"
#include "engine/storage/Unwritable.h"

#include <optional>

namespace engine {
struct Duty;
}

namespace quillo {

class Toasts;

/// Tells the player in the window that the game cannot save, why, and what mends it: from the first menu of a launch
/// whose store cannot be written, and from the first flush that fails for want of room until a flush succeeds. The
/// notice is a message toast over the running scene, and goes along into the next one until the player touches it.
class SavingNotice {
public:
    static SavingNotice& get();

    /// The first menu is up: from here on the notice shows.
    void allow();
    /// Once a step: raises the notice, carries it into a new scene, or takes it down once the store saves again.
    void update();
    /// Whether the notice is up, or is to come up as soon as it may.
    bool isDue() const;

    /// What the notice says of that trouble, in the player's language.
    static std::string textFor(const engine::Unwritable& trouble);

private:
    void show(bool fadeIn);
    void takeDown();

    std::optional<engine::Unwritable> m_trouble; ///< What it tells of.
    bool m_allowed = false;
    bool m_closed = false; ///< The player touched it.
    Ref<engine::Duty> m_shown;
    Toasts* m_notice = nullptr; ///< Valid while m_shown is active.
};

} // namespace quillo
