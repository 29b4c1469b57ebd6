/*
 * Shows a button for each entry of Languages and makes the pressed one the current language. A
 * button's place, caption and tag all derive from the entry's index, so LanguageButtonTable must
 * keep the order of Languages.
 */
#include "menus/LanguagePopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"
#include "versus/MultiPlayer.h"

namespace quillo {

namespace {

constexpr float HeaderY = 928;

/// The captions of the buttons: what each of Languages calls itself.
constexpr std::array<std::string_view, Languages.size()> LanguageButtonTable{
    "ENGLISH", "हिंदी", "मराठी", "ಕನ್ನಡ", "தமிழ்", "తెలుగు", "മലയാളം", "বাংলা", "ગુજરાતી", "ଓଡ଼ିଆ", "ਪੰਜਾਬੀ ",
};

/// Two columns, with the odd one out centred below them.
Vec2 placeOfButton(std::size_t index)
{
    const std::size_t row = index / 2;
    const float y = 803 - 130 * static_cast<float>(row);
    // Index 3 lands in row 1 on the right at 673, and index 10, the last of eleven, alone in row 5
    // at 153. This needs an odd count: with an even one, the centred last button would overlap its
    // neighbour.
    if (index == Languages.size() - 1)
        return {DesignCentre.x, y};
    return {DesignCentre.x + (index % 2 == 0 ? -130 : 130), y};
}

} // namespace

LanguagePopUp::LanguagePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;
    host().PostAnalyticsScreen("Languages");

    addPanel(DesignCentre, 904);
    addHeader(HeaderY, translate("Language"), image::LanguageIcon);
    buildLanguageButtons();
    if (!me_bTutorialClue && store().getBool(key::LanguageChosen))
        addCloseButton(HeaderY);
}

void LanguagePopUp::buildLanguageButtons()
{
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        const CaptionedButton button = makeFlatButton({3.75, 1.35}, {.text = LanguageButtonTable[i], .size = 40},
                                                      method(this, &LanguagePopUp::OnLanguageButtonPressed), {});
        addButton(button.item, {.at = placeOfButton(i), .tag = i + 1});
    }
}

void LanguagePopUp::OnLanguageButtonPressed(MenuItem& sender)
{
    playClickSound();
    // Keeps a second press from choosing another language while the pop-up closes.
    m_pMenu->setEnabled(false);

    const Language& language = Languages[sender.getTag() - 1];
    me_Language = language.key;
    // Stands between the change of me_Language and the storing of me_LanguageLevel, so that the
    // level written belongs to the new language.
    noteLanguageLevel();
    store().setBool(key::LanguageChosen, true);
    store().setString(key::Language, me_Language);
    store().setString(key::LanguageLevel, me_LanguageLevel);
    store().flush();

    MultiPlayer::getInstance()->assignRandomNumbersAccoringToLanguage();
    closeWith(result::Close);
}

} // namespace quillo
