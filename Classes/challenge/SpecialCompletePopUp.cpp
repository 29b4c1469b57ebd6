/*
 * Builds its parts hidden, brings them in with timed actions and takes them out again the same
 * way. Each text and the button are listed in m_risers with a hidden and a shown height, so one
 * loop lifts them and another lowers them. The button is off while things move. The result is
 * reported from the curtain's callback, as the last step.
 */
#include "challenge/SpecialCompletePopUp.h"

#include "core/ui/Kit.h"
#include "core/ui/StarBurst.h"
#include "core/ui/StripCurtain.h"
#include "core/ui/SunRays.h"

namespace quillo {

namespace {

constexpr Vec2 FlagCentre{384, 705};
constexpr float MoveSeconds = 0.5;

Action glideTo(float y)
{
    // The horizontal target is fixed at the centre, so whatever rises this way must also be placed
    // there.
    return act::easeSineInOut(act::moveTo(MoveSeconds, {DesignCentre.x, y}));
}

void playSound()
{
    playEffect(sound::LevelUp);
}

} // namespace

SpecialCompletePopUp::SpecialCompletePopUp(Callback onResult) : PopUp(std::move(onResult), {0, 0})
{
    host().PostAnalyticsScreen("LevelComplete");

    m_curtain = addChild(make<StripCurtain>());
    m_rays = add(make<SunRays>(), {.at = FlagCentre});
    // Starts at scale 0, from which LoadElement lets it grow.
    m_flag = add(make<Sprite>("Flag.png"), {.at = FlagCentre, .scale = 0, .z = 1});
    addText("SpecialTitle", 35, -405, 370);
    addText("SpecialContent", 35, -350, 315);
    addText("SpecialWish", languageIs({"KANNADA", "TAMIL"}) ? 45 : 50, -312, 252);
    addHomeButton();

    // Stays off until the last action of LoadElement; a tap before that would set the parts
    // falling while they are still due to rise.
    setEnableMenuItem(false);
    LoadElement();
}

void SpecialCompletePopUp::addText(std::string_view tag, float size, float hiddenY, float shownY)
{
    Label* label = add(systemLabel(translate(tag), {.size = size, .fit = {720, 0}}),
                       {.at = {DesignCentre.x, hiddenY}, .scale = upright(), .z = 1});
    m_risers.push_back({label, hiddenY, shownY});
}

void SpecialCompletePopUp::addHomeButton()
{
    // Hidden at the mirrored height: it waits at -144 and rises to 144.
    constexpr float ShownY = 144;
    auto* button = addButton(makeButton(buttonSize::Long, method(this, &SpecialCompletePopUp::UnLoadElement)),
                             {.at = {DesignCentre.x, -ShownY}, .scale = upright()});
    const float faceY = faceOf(*button).y;
    button->addCustomChild(systemLabel(translate("Home"), {.size = 60, .fit = {300, 88}}),
                           {.at = {185, faceY}, .z = 1});
    button->addCustomChild(make<Sprite>(image::PlayIcon),
                           {.at = {button->getContentSize().width - 30, faceY}, .anchor = edge::Right, .z = 1});
    m_risers.push_back({button, -ShownY, ShownY});
}

void SpecialCompletePopUp::setEnableMenuItem(bool enable)
{
    m_pMenu->setEnabled(enable);
}

void SpecialCompletePopUp::LoadElement()
{
    constexpr float FlagDelay = 0.5;
    constexpr float RiseDelay = 1.1;

    m_rays->grow(FlagDelay);
    // The flag waits 0.5 seconds and grows for 0.5, so the sound and the star burst come at 1.0,
    // just before the texts set off at 1.1.
    m_flag->runAction(act::sequence({
        act::delay(FlagDelay),
        act::easeElasticOut(act::scaleTo(MoveSeconds, upright())),
        act::call(playSound),
        act::call(method(this, &SpecialCompletePopUp::doParticleEffect)),
    }));
    for (const Riser& riser : m_risers)
        riser.node->runAction(act::sequence({act::delay(RiseDelay), glideTo(riser.shownY)}));
    // Matches the end of the rise: 1.1 + 0.5 = 1.6 seconds. A longer delay or move above carries
    // over to this line by itself.
    runAction(act::after(RiseDelay + MoveSeconds, [this] { setEnableMenuItem(true); }));
}

void SpecialCompletePopUp::doParticleEffect()
{
    add(makeStarBurst(), {.at = FlagCentre});
}

void SpecialCompletePopUp::UnLoadElement()
{
    playClickSound();
    // Switched off first, so a second tap cannot start the exit twice.
    setEnableMenuItem(false);

    m_rays->shrink();
    m_flag->runAction(act::easeElasticIn(act::scaleTo(MoveSeconds, 0)));
    for (const Riser& riser : m_risers)
        riser.node->runAction(glideTo(riser.hiddenY));
    m_curtain->sweepOut([this] { closeWith(result::Home); });
}

} // namespace quillo
