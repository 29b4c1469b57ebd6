#include "economy/MiniRollPopUp.h"

#include "core/ui/ButtonFace.h"
#include "core/ui/CScale.h"
#include "core/ui/Kit.h"
#include "economy/PrizeTable.h"

namespace quillo {

namespace {

constexpr Scale OfferStretch{4.159, 1.059};
constexpr Vec2 OfferPlace{384, 270};
constexpr Size OfferCaptionRoom{248, 62};

constexpr float TitleGrown = 1.25; ///< At the height of the tutorial's pulse.

Action titlePulse()
{
    constexpr float Time = 0.35;
    return act::repeatForever(act::sequence({
        act::spawn({ScaleX::create(Time, TitleGrown), act::easeOut(ScaleY::create(Time, TitleGrown), 0.175)}),
        act::spawn({act::easeIn(ScaleX::create(Time, 1), 0.35), ScaleY::create(Time, 1)}),
    }));
}

} // namespace

void MiniRollPopUp::buildFrame()
{
    addPanel(DesignCentre, UsualPanelHeight);
    m_pPrizeTable = add(make<PrizeTable>(), {.at = {0, 0}, .z = 1});
    // The shade lies over the prizes, and under all that the player is to look at.
    if (m_bIsTutorial) {
        m_pTutorialShade = add(makeRoundedPanel({PanelWidth, UsualPanelHeight}, palette::Dim, frame::Corner),
                               {.at = DesignCentre, .opacity = 0, .z = 1});
    }
    // Only a tutorial pulses the title: then it leaves room to grow.
    m_pTitleLabel = addHeader(UsualHeaderY, translate("StopClock"), image::WatchIcon, m_bIsTutorial ? TitleGrown : 1);
    m_pCounterLabel = add(trueTypeLabel("", {.size = 75}), {.at = {DesignCentre.x, 760}, .z = 1});
    addCloseButton(UsualHeaderY);
}

void MiniRollPopUp::buildStartButton()
{
    m_pStartButton = addButton(getButtonMade(method(this, &MiniRollPopUp::OnStartButtonPressed), {.face = tone::Green}),
                               {.at = {DesignCentre.x, 288}});
    m_pStartLabel =
        stretchWithFace(*m_pStartButton, StartButtonStretch)->addChild(systemLabel("", {.size = 36, .fit = {290, 72}}));
}

void MiniRollPopUp::setStartCaption(std::string_view text, Color color)
{
    m_pStartLabel->setString(text);
    m_pStartLabel->setColor(color);
    // White needs a shadow on the bright face, and dark letters are only smeared by one.
    m_pStartLabel->enableShadow(color == colors::White ? palette::TextShadow : Color{0, 0, 0, 0}, {2, -2});
}

void MiniRollPopUp::buildRefillOffers()
{
    // A figure, not a button: a row of the panel, as the prizes are.
    m_pTimerPanel = add(make<Node>(), {.at = {DesignCentre.x, 353}, .z = 1});
    m_pTimerPanel->addChild(makeRoundedBand({OfferStretch.x * SquareSide, OfferStretch.y * SquareSide}));
    m_pTimerLabel = m_pTimerPanel->addChild(systemLabel("", {.size = 30, .fit = OfferCaptionRoom}));

    m_pFreeRollButton =
        addButton(getButtonMade(method(this, &MiniRollPopUp::OnFreeRollButtonPressed), {.face = tone::Green}),
                  {.at = OfferPlace});
    stretchWithFace(*m_pFreeRollButton, OfferStretch)
        ->addChild(systemLabel(translate("FreeRoll"), {.size = 30, .fit = OfferCaptionRoom, .shadow = NoShadow}),
                   {.tint = palette::DarkGreen});

    m_pBuyButton = addButton(getButtonMade(method(this, &MiniRollPopUp::OnBuyButtonPressed), {}), {.at = OfferPlace});
    const std::string offer = translate("BuyRoll") + '\n' + host().getCurrencyType() + ' ' + host().getInAppForID(1);
    stretchWithFace(*m_pBuyButton, OfferStretch)->addChild(systemLabel(offer, {.size = 23, .fit = OfferCaptionRoom}));
}

void MiniRollPopUp::beginTutorial()
{
    m_pTutorialShade->runAction(act::fadeTo(0.7, 230));
    m_pTitleLabel->runAction(titlePulse());
}

void MiniRollPopUp::RemoveAlphaBg()
{
    if (m_pTutorialShade) {
        Node* shade = std::exchange(m_pTutorialShade, nullptr);
        shade->stopAllActions();
        shade->runAction(act::sequence({act::fadeOut(0.2), act::removeSelf()}));
    }
}

} // namespace quillo
