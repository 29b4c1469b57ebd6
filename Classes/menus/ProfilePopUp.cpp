/*
 * Lets the player pick one of twelve avatars and type a name. A tap on an avatar stores it,
 * changes the large portrait and moves the selection mark. The name field reports events, which
 * store the text and block the close button during typing. Both values go to the store at once, so
 * closing has nothing to save apart from what detaching the keyboard brings.
 */
#include "menus/ProfilePopUp.h"

#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"

namespace quillo {

namespace {

constexpr const char* Disc = "Solid_circle.png";
constexpr Color DiscColor{64, 169, 163};
constexpr float AvatarScale = 0.75;
constexpr int AvatarCount = 12;
constexpr int AvatarsPerRow = 4;
constexpr int MaxNameLength = 10;

// The file name is also the value kept under key::AvatarImage, so a new pattern would no longer
// match choices stored earlier.
std::string avatarImage(int number)
{
    return formatText("Avatar%d.png", number);
}

Ref<Sprite> makeDisc()
{
    auto disc = make<Sprite>(Disc);
    disc->setColor(DiscColor);
    return disc;
}

// The rim is added after the portrait, so that it is drawn over its edge. The portrait is returned
// for callers that change its image later.
Sprite* addPortrait(Node& disc, std::string_view image)
{
    Sprite* portrait = disc.addChild(make<Sprite>(image), {.at = centreOf(disc)});
    disc.addChild(make<Sprite>("Circle_bordr.png"), {.at = centreOf(disc)});
    return portrait;
}

// Both parts sit at the node's origin, so giving the mark an avatar's position is enough to cover
// it. The shade has the avatar buttons' scale.
Ref<Node> makeSelectionMark()
{
    auto mark = make<Node>();
    // The shade covers the avatar's rim too, so that a long word may run across the whole disc.
    mark->addChild(make<Sprite>(Disc), {.scale = AvatarScale, .tint = colors::Black, .opacity = 130});
    mark->addChild(systemLabel(translate("Selected"), {.size = 25, .fit = {122, 0}}));
    return mark;
}

} // namespace

ProfilePopUp::ProfilePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("Profile"), "ProfileIcon.png");
    m_pCloseButton = addCloseButton(UsualHeaderY);
    buildNameRow();
    createAvatars();
}

void ProfilePopUp::buildNameRow()
{
    constexpr Vec2 FieldCentre{464, 730};
    constexpr Size FieldSize{306, 140};

    Sprite* frame = add(makeDisc(), {.at = {216, FieldCentre.y}, .scale = AvatarScale, .z = 1});
    m_pAvatarSprite = addPortrait(*frame, store().getString(key::AvatarImage));

    // Has to come before me_ProfileName is used for the field below.
    loadProfileName();
    add(makeBand({5.1, 1.1}), {.at = FieldCentre});
    // The present name is only the placeholder; the field's own text is empty until the player
    // types.
    m_pTextField = add(make<TextField>(shownName(me_ProfileName), Font::system(GameFont, 35), FieldSize),
                       {.at = FieldCentre, .z = 1});
    m_pTextField->setTextColor(colors::White);
    m_pTextField->setPlaceholderColor(colors::White);
    m_pTextField->setMaxLength(MaxNameLength);
    m_pTextField->setListener(method(this, &ProfilePopUp::textFieldEvent));
}

void ProfilePopUp::createAvatars()
{
    addBand(390, 7.63125);
    // Made before the loop, which may already move it. It stays hidden if the stored image matches
    // none of the avatars.
    m_pSelectionMark = addChild(makeSelectionMark(), {.visible = false, .z = 3});

    for (int i = 0; i < AvatarCount; ++i) {
        const int number = i + 1;
        const int row = i / AvatarsPerRow;
        const int column = i % AvatarsPerRow;
        MenuItem* button =
            addButton(make<MenuItemSprite>(makeDisc(), makeDisc(), nullptr, method(this, &ProfilePopUp::avatarAction)),
                      {.at = {182.4 + 134.4 * column, 540 - 151.2 * row}, .scale = AvatarScale, .tag = number});
        addPortrait(*button, avatarImage(number));
        if (store().getString(key::AvatarImage) == avatarImage(number))
            markSelected(*button);
    }
}

void ProfilePopUp::avatarAction(MenuItem& sender)
{
    logInfo("Avatar %d", sender.getTag());
    const std::string image = avatarImage(sender.getTag());
    store().setString(key::AvatarImage, image);
    store().flush();
    m_pAvatarSprite->setImage(image);
    markSelected(sender);
}

void ProfilePopUp::markSelected(const Node& avatar)
{
    // One mark is moved around, so at most one avatar shows as selected.
    m_pSelectionMark->place({.at = avatar.getPosition(), .visible = true});
}

void ProfilePopUp::textFieldEvent(TextField& /*field*/, TextField::Event event)
{
    logInfo("Name field event %d", static_cast<int>(event));
    switch (event) {
    // The pop-up cannot be closed by its button while the keyboard is attached.
    case TextField::Event::Attached: m_pCloseButton->setEnabled(false); break;
    case TextField::Event::Detached:
        m_pCloseButton->setEnabled(true);
        // Without this test, merely entering and leaving the field would replace the stored name
        // with an empty text.
        if (m_bHasTyped)
            storeTypedName();
        break;
    case TextField::Event::Inserted:
        m_bHasTyped = true;
        storeTypedName();
        break;
    // Not stored at once; the shortened name is kept when the field is detached.
    case TextField::Event::DeletedBackward: break;
    }
}

void ProfilePopUp::storeTypedName()
{
    // The shared variable changes along with the store, so code that reads either one gets the new
    // name.
    me_ProfileName = m_pTextField->getString();
    store().setString(key::ProfileName, me_ProfileName);
    store().flush();
}

void ProfilePopUp::onClosing()
{
    // Comes before the base class closes the pop-up, so that a Detached event raised by it finds
    // the field and the close button still in place.
    m_pTextField->detachKeyboard();
    PopUp::onClosing();
}

} // namespace quillo
