/*
 * Lays out the coin shop with one row and one buy button for each pack in the table, and a button
 * to the free coins below. A press hands the pack to the base class, which waits for the host,
 * credits the coins and then calls back here to show them.
 */
#include "economy/BuyCoinsPopUp.h"

#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr int FreeCoinsTag = 2;
constexpr float HeaderY = 928;
constexpr float TipsY = 239;

} // namespace

BuyCoinsPopUp::BuyCoinsPopUp(Callback onResult) : CoinStorePopUp(std::move(onResult), "BuyQuillo")
{
    host().PostAnalyticsScreen("BuyQuillo");
    PlayTransitionSound();

    buildFrame();
    for (const CoinPack& pack : CoinPackTable) {
        // The second pack costs 3 steps: 480 * 100 / (150 * 3) is 106 in whole numbers, so its
        // badge says 6%. The first pack comes to 0 and gets no badge.
        addRow(rowOf(pack), pack.coins, pack.pile, extraPercentOf(pack));
        addBuyButton(pack);
    }
    addTipsBox(TipsY);
    setNativeAdCentre({DesignCentre.x, TipsY});
    addFreeCoinsButton();
}

void BuyCoinsPopUp::buildFrame()
{
    addPanel(DesignCentre, 904);
    addHeader(HeaderY, translate("BuyQuillo"), "cart.png");
    addCloseButton(HeaderY);
}

void BuyCoinsPopUp::addBuyButton(const CoinPack& pack)
{
    // The handler outlives this call and holds the pack by reference, so the pack has to be an
    // entry of the table and not a local copy.
    const auto buy = [this, &pack](MenuItem&) { OnBuyButtonPressed(pack); };
    CMenuItemImage* button = addButton(getButtonMade(buy), {.at = {ButtonColumn, rowOf(pack)}});
    Node* face = stretchWithFace(*button, {3, 1.175});
    face->addChild(trueTypeLabel(priceOf(pack), {.size = 35, .fit = {166, 0}}));
    if (!pack.bestOffer)
        return;

    Node* ribbon = face->addChild(make<Node>(), {.at = {46, -37}, .rotation = -6});
    ribbon->addChild(makePanel(palette::Plum, {1.95, 0.42}));
    doAlertAnimation(*ribbon->addChild(systemLabel(translate("BestOffer"), {.size = 18, .fit = {118, 27}})));
}

void BuyCoinsPopUp::addFreeCoinsButton()
{
    CMenuItemImage* button = addButton(getButtonMade(reporter(FreeCoinsTag, result::FreeQuillo), {.face = tone::Green}),
                                       {.at = {DesignCentre.x, 122.5}, .tag = FreeCoinsTag});
    Node* face = stretchWithFace(*button, {5.837, 1.312});
    face->addChild(make<Sprite>(image::FreeCoinsIcon), {.at = {-136, -4}, .scale = 0.9});
    face->addChild(systemLabel(translate("FreeQuillo"), {.size = 40, .fit = {260, 76}, .shadow = NoShadow}),
                   {.at = {38, 0}, .tint = palette::DarkGreen});
}

void BuyCoinsPopUp::OnBuyButtonPressed(const CoinPack& pack)
{
    playClickSound();
    requestPurchase(pack);
}

void BuyCoinsPopUp::onPackBought(const CoinPack& pack)
{
    // The coins are credited by now, so this only shows them.
    queueFlyUp({ButtonColumn, rowOf(pack)}, pack.coins);
}

float BuyCoinsPopUp::rowOf(const CoinPack& pack)
{
    // Numbers start at 1, so the first row is at 821 and the fifth at 821 - 4 * 114 = 365.
    return 821 - RowPitch * static_cast<float>(pack.number - 1);
}

} // namespace quillo
