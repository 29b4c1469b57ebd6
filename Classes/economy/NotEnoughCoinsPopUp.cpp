/*
 * Builds a pop-up of five rows and turns the answer to a pressed row into coins. The constructor
 * lays the rows out and then subscribes to the share and video answers; a press only sends a
 * request. On success the handler credits the reward, while a bought pack comes in through
 * onPackBought, which adds no coins itself. All these paths end in showRewardAndLeave, which flies
 * the coins up from the row that earned them, and the end of that flight closes the pop-up.
 */
#include "economy/NotEnoughCoinsPopUp.h"

#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr int ShareReward = 50;
constexpr Vec2 FaceMiddle{100, 45}; ///< Of a row's button, above its lip.
constexpr const char* Place = "OnNotEnoughZorbix";
// Both packs are picked by their index in CoinPackTable, so reordering that table changes what is
// sold here.
constexpr const CoinPack& SmallPack = CoinPackTable[2];
constexpr const CoinPack& LargePack = CoinPackTable[3];

/// Marks today's share as used. The flush is left to the payment.
void useUpShare(const char* offerKey, MenuItem& button)
{
    // The key means that the share is still open: buildFreeOffers reads it and dims the button the
    // next time the pop-up is built.
    store().setBool(offerKey, false);
    disableAndDim(button);
}

} // namespace

NotEnoughCoinsPopUp::NotEnoughCoinsPopUp(Callback onResult) : CoinStorePopUp(std::move(onResult), "BuyZorbix")
{
    me_bAds = store().getBool(key::Advertisements);
    me_bIsWhatsAppShare = me_bIsFBShare = false;
    host().PostAnalyticsScreen("NotEnoughZorbix");

    buildFrame();
    buildFreeOffers();
    addBuyButton(SmallPackRow, SmallPack, CoinPile::Hexagon);
    addBuyButton(LargePackRow, LargePack, CoinPile::Octagon);

    // Listening starts once the rows are built, because the share handlers use the button pointers
    // that buildFreeOffers sets.
    listenForVideo(method(this, &NotEnoughCoinsPopUp::OnVideoAdsSucceed));
    listenForAnswer(Request::Share, event::WhatsAppSuccess, method(this, &NotEnoughCoinsPopUp::OnWhatsAppShareSuccess),
                    event::WhatsAppFailed);
    listenForAnswer(Request::Share, event::FBSuccess, method(this, &NotEnoughCoinsPopUp::OnFBShareSuccess),
                    event::FBFailed);
}

void NotEnoughCoinsPopUp::buildFrame()
{
    addPanel(DesignCentre, 904);
    addHeader(928, translate("NotEnoughQuillo"), image::Coin);
    addCloseButton(928);
    // The ad lies over the tips, where it hides no offer.
    constexpr float TipsY = 167;
    addTipsBox(TipsY);
    setNativeAdCentre({DesignCentre.x, TipsY});
}

void NotEnoughCoinsPopUp::buildFreeOffers()
{
    m_pWhatsAppButton = addFreeOffer(WhatsAppRow, ShareReward, image::WhatsAppIcon, "Share",
                                     method(this, &NotEnoughCoinsPopUp::OnWhatsAppShare));
    addFreeOffer(VideoRow, VideoReward, image::VideoIcon, "WatchVideo",
                 method(this, &NotEnoughCoinsPopUp::OnWatchVideoButtonPressed));
    m_pFacebookButton =
        addFreeOffer(FacebookRow, ShareReward, "fb.png", "Share", method(this, &NotEnoughCoinsPopUp::OnFBShare));
    doAlertAnimation(*add(systemLabel(translate("Free"), {.size = 25, .fit = {110, 0}}),
                          {.at = {374, buttonOf(VideoRow).y}, .z = 2}));

    // A used share keeps its row and loses only its button's function, so the other rows stay
    // where they are.
    if (!store().getBool(key::WhatsAppShareOpen))
        disableAndDim(*m_pWhatsAppButton);
    if (!store().getBool(key::FacebookShareOpen))
        disableAndDim(*m_pFacebookButton);
}

CMenuItemImage* NotEnoughCoinsPopUp::addRowButton(Row row, MenuItem::Handler onPressed, const ButtonTone& tone)
{
    return addButton(makeButton(buttonSize::Offer, std::move(onPressed), tone), {.at = buttonOf(row)});
}

CMenuItemImage* NotEnoughCoinsPopUp::addFreeOffer(Row row, int coins, std::string_view icon,
                                                  std::string_view captionTag, MenuItem::Handler onPressed)
{
    addRow(buttonOf(row).y, coins, CoinPile::Triangle);
    // Free, as the packs are not.
    CMenuItemImage* button = addRowButton(row, std::move(onPressed), tone::Green);
    const Color ink = inkOn(tone::Green);
    Sprite* sign = button->addCustomChild(make<Sprite>(icon), {.at = {34, FaceMiddle.y}, .tint = ink, .z = 2});
    // Brings the icon to a width of 40 whatever the size of its texture: a picture 80 wide is
    // scaled by 0.5, one 20 wide by 2.
    sign->setScale(40 / sign->getContentSize().width);
    button->addCustomChild(
        systemLabel(translate(captionTag), {.size = 25, .wrap = 132, .fit = {132, 64}, .shadow = NoShadow}),
        {.at = {126, FaceMiddle.y}, .tint = ink, .z = 2});
    return button;
}

void NotEnoughCoinsPopUp::addBuyButton(Row row, const CoinPack& pack, CoinPile pile)
{
    addRow(buttonOf(row).y, pack.coins, pile, extraPercentOf(pack));
    // The handler holds a reference to the pack, so the pack must outlive the button. The entries
    // of CoinPackTable do; a local copy would not.
    CMenuItemImage* button = addRowButton(row, [this, &pack](MenuItem&) { OnBuyButtonPressed(pack); });
    button->addCustomChild(trueTypeLabel(priceOf(pack), {.size = 25, .fit = {180, 0}}), {.at = FaceMiddle, .z = 2});
}

void NotEnoughCoinsPopUp::OnWhatsAppShare()
{
    requestShare(ShareType::WhatsApp);
}

void NotEnoughCoinsPopUp::OnFBShare()
{
    requestShare(ShareType::Facebook);
}

void NotEnoughCoinsPopUp::OnWatchVideoButtonPressed()
{
    // This check also drops presses during the closing fly-up, as showRewardAndLeave sets the
    // waiting state again after the answer has come.
    if (isWaiting())
        return;
    playClickSound();
    me_IsBack = false;
    requestVideo(Place);
}

void NotEnoughCoinsPopUp::OnBuyButtonPressed(const CoinPack& pack)
{
    if (isWaiting())
        return;
    playClickSound();
    postConversion(m_offerName, Place, pack.coins);
    requestPurchase(pack);
}

void NotEnoughCoinsPopUp::OnWhatsAppShareSuccess()
{
    // The share is closed before the coins are added, since the payment's flush writes both. The
    // other way round, the coins could be stored while the share still counted as open.
    useUpShare(key::WhatsAppShareOpen, *m_pWhatsAppButton);
    addCoinsAndNotify(ShareReward);
    showRewardAndLeave(WhatsAppRow, ShareReward);
}

void NotEnoughCoinsPopUp::OnFBShareSuccess()
{
    useUpShare(key::FacebookShareOpen, *m_pFacebookButton);
    creditCoins(ShareReward);
    showRewardAndLeave(FacebookRow, ShareReward);
}

void NotEnoughCoinsPopUp::OnVideoAdsSucceed()
{
    creditCoins(VideoReward);
    showRewardAndLeave(VideoRow, VideoReward);
}

void NotEnoughCoinsPopUp::onPackBought(const CoinPack& pack)
{
    // The amount alone decides the row: fewer coins than LargePack fly from the small pack's row,
    // as many or more from the large pack's.
    showRewardAndLeave(pack.coins < LargePack.coins ? SmallPackRow : LargePackRow, pack.coins);
}

void NotEnoughCoinsPopUp::showRewardAndLeave(Row row, int coins)
{
    // A request made now would still be out when the fly-up closes the pop-up, and its reward would be lost.
    setWaitingForHost(true);
    // The pop-up stays open until the flight is over; onFlyUpEnded then removes it.
    queueFlyUp(buttonOf(row), coins);
}

void NotEnoughCoinsPopUp::onFlyUpEnded()
{
    RemovePopup();
}

void NotEnoughCoinsPopUp::RemovePopup()
{
    closeWith(result::Close);
}

Vec2 NotEnoughCoinsPopUp::buttonOf(Row row)
{
    // Turns the order of the enum into places on the screen: WhatsAppRow is 0 and sits at 783,
    // VideoRow one RowPitch lower, and so on down to LargePackRow at four pitches. Reordering Row
    // therefore moves the offers.
    return {ButtonColumn, 783 - RowPitch * static_cast<float>(row)};
}

} // namespace quillo
