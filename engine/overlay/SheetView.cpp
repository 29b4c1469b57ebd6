/*
 * Builds a sheet's panel out of child nodes, once, in the constructor. Work goes upwards from the
 * bottom margin: buttons, then lines, then title, each step returning the height at which the next
 * begins. The background comes last because only then is the full height known, and its depth puts
 * it behind the rest. Afterwards only the button faces move; buttonAt() and showPressed() share
 * the buttons' index, which follows the order of the captions.
 */
#include "engine/overlay/SheetView.h"

#include "engine/base/ColorMath.h"
#include "engine/overlay/OverlayStyle.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

#include <algorithm>

namespace engine {
namespace {

using namespace overlay_style;

constexpr float Width = 620;
constexpr float Margin = 36;
constexpr float InnerWidth = Width - 2 * Margin;
constexpr float Corner = 26;
constexpr float Gap = 20;
constexpr float ButtonLip = 7; ///< How far a button sinks when pressed.

// The values are -3, -2 and -1: the panel lies behind the title band and the stripes, and all
// three are drawn before the view's children of depth 0 or more.
enum Depth { PanelDepth = -3, BandDepth, StripeDepth };

} // namespace

SheetView::SheetView(const Sheet& sheet)
{
    float height = buildButtons(sheet.buttons, Margin);
    height = buildLines(sheet.lines, height);
    height = buildTitle(sheet.title, height);
    buildPanel(height);
    setContentSize({Width, height});
    setAnchorPoint({0.5f, 0.5f});
}

std::optional<int> SheetView::buttonAt(Vec2 point) const
{
    // The area takes in both the raised and the sunken face, so a press does not move the target.
    // The gaps between buttons belong to none.
    const auto hit = std::ranges::find_if(m_buttons, [&](const Button& button) { return button.area.contains(point); });
    return hit == m_buttons.end() ? std::nullopt : std::optional(static_cast<int>(hit - m_buttons.begin()));
}

void SheetView::showPressed(std::optional<int> button)
{
    // An empty `button` equals no index, so every face is raised.
    for (int i = 0; i < std::ssize(m_buttons); ++i)
        m_buttons[i].face->setPositionY(button == i ? 0 : ButtonLip);
}

float SheetView::buildButtons(const std::vector<std::string>& captions, float bottom)
{
    if (captions.empty())
        return bottom;

    const auto count = static_cast<float>(captions.size());
    // The buttons and the gaps between them fill InnerWidth, up to 300 a button. Two get (548 +
    // 20) / 2 - 20 = 264 each; one alone would get 548 and is held to 300.
    const Size size(std::min((InnerWidth + Gap) / count - Gap, 300.0f), 76);
    // Centres the row, whose last button has no gap after it: two buttons start at 36, a single
    // one at 160.
    float left = (Width - (size.width + Gap) * count + Gap) / 2;
    for (const std::string& caption : captions) {
        // True only until the first button is stored. The first stands out because Enter presses
        // it.
        const bool isDefault = m_buttons.empty();
        buildButton(caption, {{left, bottom}, size}, isDefault ? Amber : Rose, isDefault ? Plum : Cream);
        left += size.width + Gap;
    }
    return bottom + size.height + Margin - ButtonLip;
}

void SheetView::buildButton(std::string_view caption, const Rect& area, Color color, Color captionColor)
{
    const Rect plate{area.origin, {area.size.width, area.size.height - ButtonLip}};
    constexpr float ButtonCorner = 18;
    // A darker copy stays at the bottom as the button's side. The face sits ButtonLip higher and,
    // when pressed, drops to cover it exactly.
    addChild(make<DrawNode>())->drawRoundedRect(plate, ButtonCorner, color * colors::Gray);
    DrawNode* face = addChild(make<DrawNode>(), {.at = {0, ButtonLip}});
    face->drawRoundedRect(plate, ButtonCorner, color);
    // The caption is a child of the face, so it sinks along with it.
    face->addChild(make<Label>(caption, font(30)), {.at = plate.centre(), .tint = captionColor})
        ->shrinkToFit({plate.size.width - Gap, plate.size.height});
    m_buttons.push_back({area, face});
}

float SheetView::buildLines(const std::vector<std::string>& lines, float bottom)
{
    const float fontSize = lines.size() > 12 ? 24 : 28;
    // Last line first, as the height grows upwards. The test comes before the decrement, so the
    // unsigned index stops at 0 without wrapping into another round.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::string_view line = lines[i];
        // Only the first tab splits; any later one stays in the right column. Stripes go by the
        // index from the top, so the first line, if it has columns, is always striped.
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            bottom = buildColumns(line.substr(0, tab), line.substr(tab + 1), fontSize, bottom, i % 2 == 0);
        } else {
            constexpr float Padding = 5;
            const Label* label = addChild(make<Label>(line, font(fontSize), Size(InnerWidth, 0)),
                                          {.at = {Margin, bottom + Padding}, .anchor = {0, 0}, .tint = Cream});
            // A long line may wrap, so the height comes from the finished label.
            bottom += label->getContentSize().height + 2 * Padding;
        }
    }
    return lines.empty() ? bottom : bottom + Margin - 8;
}

float SheetView::buildColumns(std::string_view left, std::string_view right, float fontSize, float bottom, bool striped)
{
    const float height = fontSize * 1.5f;
    const float middle = bottom + height / 2;
    Label* value = addChild(make<Label>(right, font(fontSize)),
                            {.at = {Width - Margin, middle}, .anchor = {1, 0.5}, .tint = Amber});
    // The right text is fitted first, to 60% of the width at most, since its width decides the
    // room for the left: beside a value 200 wide, 548 - 20 - 200 = 328 remain.
    value->shrinkToFit({InnerWidth * 0.6f, height});
    addChild(make<Label>(left, font(fontSize)), {.at = {Margin, middle}, .anchor = {0, 0.5}, .tint = Cream})
        ->shrinkToFit({InnerWidth - Gap - value->getContentSize().width, height});
    if (striped) {
        addChild(make<DrawNode>(), {.z = StripeDepth})
            ->drawRoundedRect({{Margin - Gap / 2, bottom}, {InnerWidth + Gap, height}}, 8, {255, 255, 255, 16});
    }
    return bottom + height;
}

float SheetView::buildTitle(std::string_view title, float bottom)
{
    const Rect band{{0, bottom}, {Width, 88}};
    DrawNode* shape = addChild(make<DrawNode>(), {.z = BandDepth});
    shape->drawRoundedRect(band, Corner, Rose);
    // Squares off the band's lower corners where it meets the panel; the upper ones stay round.
    shape->drawRoundedRect({band.origin, {Width, Corner}}, 0, Rose);

    Label* label = addChild(make<Label>(title, font(38)), {.at = band.centre()});
    label->enableShadow(Shadow, {2, -2});
    label->shrinkToFit({InnerWidth, band.size.height});
    return band.top();
}

void SheetView::buildPanel(float height)
{
    constexpr float Rim = 3;
    DrawNode* panel = addChild(make<DrawNode>(), {.z = PanelDepth});
    panel->drawRoundedRect({{-Rim, -Rim}, {Width + 2 * Rim, height + 2 * Rim}}, Corner + Rim, Rose);
    // Ends 26 units below the top, behind the title band, so that no plum shows at the band's
    // round corners. The larger rose shape beneath leaves a rim of 3.
    panel->drawRoundedRect({{}, {Width, height - Corner}}, Corner, Plum);
}

} // namespace engine
