/*
 * Builds a side drawer from a table: a header that closes it, then one row per entry, made of a
 * button, an icon, a translated text and a line below. Each button gets a reporter for its row's
 * result name, so the drawer opens nothing itself. Presses pass through OnButtonPressed(), which
 * treats the home row specially before the base class takes over.
 */
#include "menus/MenuPopUp.h"

#include "core/ui/Kit.h"
#include "engine/scene/DrawNode.h"

namespace quillo {

namespace {

constexpr Size DrawerSize{384, 1024};
constexpr Vec2 DrawerCentre = DrawerSize.centre();
constexpr float RowPitch = 71;
constexpr float IconX = 110;
// The first row's tag; the rows count up from it, 2 to 6. Home must therefore stay first in the
// table, or OnButtonPressed() would take another row for it.
constexpr int HomeTag = 2;

struct Row {
    const char* result; ///< Also the tag of its text.
    const char* icon;
    float iconScale;
};

constexpr Row Rows[] = {
    {result::Home, "HomeIcon.png", 0.9},
    {result::AskHelp, "HelpIcon.png", 0.65},
    {result::FreeQuillo, image::FreeCoinsIcon, 0.61},
    {result::Language, image::LanguageIcon, 0.6},
    {result::Settings, image::SettingsIcon, 0.85},
};

} // namespace

MenuPopUp::MenuPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;

    // The panel's own bounds become the content rectangle, so the two cannot drift apart.
    setContentRect(add(makePanel(palette::Panel, {6, 16}), {.at = DrawerCentre})->getBoundingBox());
    buildHeader();
    buildRows();
}

void MenuPopUp::buildHeader()
{
    constexpr float Y = 974;
    addButton(makeIconButton(image::Square, reporter(CloseTag, result::Close)),
              {.at = {DrawerCentre.x, Y}, .scale = {6, 1.56}, .tint = palette::Header, .tag = CloseTag});
    addCaption(Y, "List.png", 1, "CloseMenu");
}

void MenuPopUp::buildRows()
{
    // A single node draws all the separators.
    DrawNode* separators = add(make<DrawNode>(), {.at = Vec2{}, .z = 3});
    float y = 889;
    int tag = HomeTag;
    for (const Row& row : Rows) {
        addButton(makeIconButton(image::Square, reporter(tag, row.result)),
                  {.at = {DrawerCentre.x, y}, .scale = {6, 1.09375}, .tint = palette::Panel, .tag = tag});
        addCaption(y, row.icon, row.iconScale, row.result);
        // Half a pitch below the row's centre: the first row, at 889, has its line at 853.5.
        const float edgeY = y - RowPitch / 2;
        separators->drawSegment({0, edgeY}, {DrawerSize.width, edgeY}, 1, {0, 0, 0, 128});
        y -= RowPitch;
        ++tag;
    }
}

void MenuPopUp::addCaption(float y, std::string_view icon, float iconScale, std::string_view textTag)
{
    add(make<Sprite>(icon), {.at = {IconX, y}, .scale = upright(iconScale), .z = 3});
    // The text starts at 154 and is fitted to a width of 218, so it ends by 372, inside the
    // drawer's 384.
    add(systemLabel(translate(textTag), {.size = 25, .fit = {218, 0}}),
        {.at = {154, y}, .anchor = edge::Left, .scale = upright(), .z = 3});
}

void MenuPopUp::OnButtonPressed(MenuItem& sender)
{
    // Tested before the base class handles the press. A press that arrives when the pop-up is
    // already latched is not counted.
    if (sender.getTag() == HomeTag && !isLatched())
        countTowardsInterstitial();
    PopUp::OnButtonPressed(sender);
}

} // namespace quillo
