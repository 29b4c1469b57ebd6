#pragma once

#include "core/popup/ResultNames.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"

namespace quillo {

/// The base of every dialog. A pop-up is built whole in its constructor, and reports what the player chose by setting
/// its result name and calling back. It never removes itself.
///
///     ExitPopUp::ExitPopUp(Callback onResult) : PopUp(std::move(onResult))
///     {
///         addPanel(DesignCentre, UsualPanelHeight);
///         addHeader(UsualHeaderY, translate("Exit"));
///         addCloseButton(UsualHeaderY);
///         addButton(getButtonMade(reporter(YesTag, result::Yes)), {.at = {250, 400}, .tag = YesTag});
///     }
class PopUp : public Node {
public:
    /// The scale of a pop-up that slides in, on a 3:4 frame.
    static constexpr float OpenScale = 1.05;

    std::string_view getResultName() const { return m_resultName; }
    /// Whether a result that ends the pop-up has been reported, or the pop-up is being closed from outside.
    bool isLatched() const { return m_latched; }
    /// Called as the pop-up starts to leave: from then on it takes no touch and reports nothing.
    virtual void onClosing();

    /// How long after it appears a pop-up takes no touch: a tap that was meant for what lay under it must not press it.
    static constexpr float FirstTouchSeconds = 0.3;
    /// Set while the pop-up slides in, during which it takes no touch either.
    void setArriving(bool arriving);
    /// Whether its buttons take a touch now.
    bool takesTouches() const { return !m_isNew && !m_arriving && !m_closing; }

    /// The handler of the buttons that end the pop-up: clicks, latches and reports the result named for the sender's
    /// tag. An unknown tag reports "None" and does not latch.
    virtual void OnButtonPressed(MenuItem& sender);
    /// Asks the host to lay a native ad over the place given to setNativeAdCentre(), if any, or to take it away.
    virtual void setNativeAdsVisible(bool visible);
    /// The dialog in the pop-up's own space; a tap outside it may close the pop-up.
    virtual Rect getPopUpContentRect() const;

protected:
    static constexpr int CloseTag = 1;
    static constexpr float PanelWidth = 549.952;
    /// The panel that most pop-ups stand on, and where its header is.
    static constexpr float UsualPanelHeight = 776;
    static constexpr float UsualHeaderY = 864;
    static constexpr float CloseButtonX = 623;

    /// `origin` is the design point on which the open pop-up stands: (0, 0) for one that fills the screen.
    explicit PopUp(Callback onResult, Vec2 origin = DesignCentre);

    // Layout. Positions given to these are design points.

    Vec2 toLocal(Vec2 designPoint) const { return designPoint - m_origin; }
    Placement toLocal(Placement placement) const;

    template <class T>
    T* add(Ref<T> child, const Placement& placement)
    {
        return addChild(std::move(child), toLocal(placement));
    }
    /// Adds a button to m_pMenu.
    template <class T>
    T* addButton(Ref<T> button, const Placement& placement)
    {
        return m_pMenu->addChild(std::move(button), toLocal(placement));
    }

    /// The dialog's ground, which also becomes its content rectangle. Every pop-up has the same frame: this panel on
    /// its rim, and the header band along its top.
    Node* addPanel(Vec2 centre, float height);
    /// The header band along the top of the panel, with its icon and its title, which is kept clear of the close
    /// button. A title that pulses up to `pulse` times its size keeps clear of the icon and the close button at its
    /// largest. Without a title the icon stands in the middle.
    Label* addHeader(float y, std::string_view title, std::string_view icon, float pulse = 1);
    /// The cross at the right end of a header.
    MenuItem* addCloseButton(float y, std::string_view resultName = result::Close);
    /// A translucent band across the panel, `scaleY` plain squares high.
    Sprite* addBand(float y, float scaleY);
    /// A band with a text that is wrapped and fitted to it.
    void addNotice(float y, float scaleY, std::string_view text);
    /// A notice with the next game tip.
    void addTipsBox(float y, float scaleY = 2);
    void setContentRect(const Rect& rect) { m_contentRect = rect; }
    void setNativeAdCentre(Vec2 designPoint) { m_nativeAdCentre = designPoint; }

    // Results. Names are the constants of ResultNames.h.

    /// Names the result of a tag and gives OnButtonPressed() as a handler, for a button that gets that tag.
    MenuItem::Handler reporter(int tag, std::string_view resultName);
    /// Latches and reports. Does nothing once latched.
    void closeWith(std::string_view resultName);
    /// Reports without latching.
    void report(std::string_view resultName);

    /// While the host has a request, the menu is off and neither the back key nor an outside tap closes the pop-up.
    void setWaitingForHost(bool waiting);

    Menu* m_pMenu = nullptr; ///< At z 2.

private:
    Callback m_onResult;
    Vec2 m_origin;
    Rect m_contentRect;
    std::optional<Vec2> m_nativeAdCentre;
    std::vector<std::pair<int, std::string_view>> m_resultOfTag;
    std::string_view m_resultName = result::None;
    bool m_latched = false;
    bool m_isNew = true;
    bool m_arriving = false;
    bool m_closing = false;
};

} // namespace quillo
