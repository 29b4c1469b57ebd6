#pragma once

#include "core/popup/PopUpManager.h"

namespace quillo {

/// What pop-ups mean to one kind of screen: how it pauses for them, what their results do, and how it resumes.
/// The manager passes on no result, key or tap while a pop-up is closing.
class PopUpRules {
public:
    explicit PopUpRules(PopUpManager& manager) : m_manager(manager) {}
    virtual ~PopUpRules() = default;
    PopUpRules(const PopUpRules&) = delete;
    PopUpRules& operator=(const PopUpRules&) = delete;

    virtual void CreateUpdateCoinEvent() = 0;
    virtual void LoadOtherPopUpWithDelay(float delay, std::string_view name) = 0;
    virtual void setPlayEnabled(bool /*enabled*/) {}

    virtual void onOpening() {}
    /// A slide has ended.
    virtual void onSettled() {}
    /// A result that does not mean the same on every screen.
    virtual void onResult(std::string_view name) = 0;
    /// The pop-up of this type has gone, and the manager is empty.
    virtual void onRemoved(PopUpType type) = 0;

    virtual void onBackKey() = 0;
    virtual bool onTouchBegan(Vec2 point) = 0;
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded() {}

protected:
    PopUpType type() const { return m_manager.getPopUpType(); }
    void slideOut() { m_manager.PopUpTransitionAnimation(PopUpTransitionType::Out); }
    bool isDismissingTap(Vec2 point) const { return m_manager.mayDismiss() && m_manager.isOutside(point); }
    /// The free-coins hub and the prize roll listen for the host's answers; after them the screen polls again.
    static void restorePolling(PopUpType closed);

    PopUpManager& m_manager;
};

/// Rules that know their screen by its class.
template <class Screen>
class ScreenRules : public PopUpRules {
public:
    ScreenRules(PopUpManager& manager, Layer& owner) : PopUpRules(manager), m_screen(static_cast<Screen&>(owner)) {}

    void CreateUpdateCoinEvent() final { m_screen.CreateUpdateCoinEvent(); }

    void LoadOtherPopUpWithDelay(float delay, std::string_view name) final
    {
        m_screen.LoadOtherPopUpWithDelay(delay, name);
    }

protected:
    Screen& m_screen;
};

std::unique_ptr<PopUpRules> makeMenuRules(PopUpManager& manager, Layer& owner);
std::unique_ptr<PopUpRules> makeCareerRules(PopUpManager& manager, Layer& owner);
std::unique_ptr<PopUpRules> makeRushRules(PopUpManager& manager, Layer& owner);
std::unique_ptr<PopUpRules> makeSpecialRules(PopUpManager& manager, Layer& owner);

} // namespace quillo
