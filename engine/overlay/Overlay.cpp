/*
 * Shows a toast and a modal sheet over the game, both laid out on a screen 768 units wide and
 * mapped to design units for drawing, hit tests and placement. step() ages the toast and moves it
 * when the scene beneath changes; draw() puts the sheet over a dimmed game and the toast on top.
 * While a sheet is up, handle() keeps touches, keys and text from the game and stores a choice,
 * which waits until takeSheetChoice() fetches it or closeSheet() drops it.
 */
#include "engine/overlay/Overlay.h"

#include "engine/app/Director.h"
#include "engine/overlay/OverlayStyle.h"
#include "engine/overlay/SheetView.h"
#include "engine/render/Canvas.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sightings.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using namespace overlay_style;

constexpr float ToastSeconds = 2.3f;
constexpr float ToastFadeSeconds = 0.15f;
constexpr float ToastY = 110; ///< Its usual bottom edge.
constexpr float ToastRim = 2;

/// The screen in the overlay's square units.
Size screenSize()
{
    const Size frame = director().getFrameSize();
    // A frame of 600 by 1200 gives 768 by 1536.
    return {ScreenWidth, ScreenWidth * frame.height / frame.width};
}

Transform screenToDesign()
{
    const Size design = director().getDesignSize();
    // The axes scale separately. With a design of 768 by 1024 on that 600 by 1200 frame, x keeps
    // its scale and y gets 1024 / 1536, about 0.67.
    return {design.width / ScreenWidth, 0, 0, design.height / screenSize().height, 0, 0};
}

/// Laid out from its bottom-left corner, with a rim around that.
Ref<Node> makeToast(std::string_view text)
{
    constexpr float WidestText = 620;
    auto label = make<Label>(text, font(28));
    // Only a text that is too wide gets a box, so a short one keeps a toast as narrow as itself.
    if (label->getContentSize().width > WidestText)
        label->setBox({WidestText, 0});
    const Size size(label->getContentSize().width + 64, label->getContentSize().height + 36);

    constexpr float Corner = 34;
    auto toast = make<DrawNode>();
    toast->drawRoundedRect({{-ToastRim, -ToastRim}, {size.width + 2 * ToastRim, size.height + 2 * ToastRim}},
                           Corner + ToastRim, Amber);
    toast->drawRoundedRect({{}, size}, Corner, Plum);
    // The rim stays outside the content size; toastBoxAt() adds it back.
    toast->setContentSize(size);
    toast->addChild(label, {.at = size.centre(), .tint = Cream});
    return toast;
}

} // namespace

Overlay::Overlay() = default;
Overlay::~Overlay() = default;

void Overlay::showToast(const std::string& text)
{
    m_toast = makeToast(text);
    m_toastSize = m_toast->getContentSize();
    m_toastAge = 0;
    // Set before placeToast(), which changes only the height and leaves the toast here when no
    // scene runs.
    m_toast->setPosition({(ScreenWidth - m_toastSize.width) / 2, ToastY});
    placeToast(true);
    Node::noteChange();
}

std::optional<Rect> Overlay::getToastBox() const
{
    if (!m_toast)
        return std::nullopt;
    return toastBoxAt(m_toast->getPosition().y);
}

Rect Overlay::toastBoxAt(float y) const
{
    const Rect box{{(ScreenWidth - m_toastSize.width) / 2 - ToastRim, y - ToastRim},
                   {m_toastSize.width + 2 * ToastRim, m_toastSize.height + 2 * ToastRim}};
    return screenToDesign().apply(box);
}

void Overlay::placeToast(bool afresh)
{
    const Scene* scene = director().getRunningScene();
    if (!scene)
        return;
    const std::vector<Sighting> seen = inSight(sightAll(*scene), director().getDesignSize());
    // The toast stays put until it hides more than it did when placed, so it does not wander for a
    // small gain.
    if (!afresh && hiddenBy(seen, toastBoxAt(m_toast->getPosition().y)) <= m_toastHides)
        return;
    // The nearest place to the usual one that is clear, first below it.
    constexpr float Margin = 16;
    const Transform toDesign = screenToDesign();
    const Rect room = toDesign.apply(Rect{{0, Margin}, {ScreenWidth, screenSize().height - 2 * Margin}});
    // The search starts from the usual place, not the present one, so a toast that has to move can
    // also come back down.
    const Rect usual = toastBoxAt(ToastY);
    const Vec2 offset = clearOffset(seen, usual, room);
    // The offset is in design units, the position in screen units: at a scale of 0.5, an offset of
    // 40 moves the toast by 80.
    m_toast->setPositionY(ToastY + offset.y / toDesign.d);
    m_toastHides = hiddenBy(seen, {usual.origin + offset, usual.size});
}

void Overlay::showSheet(const Sheet& sheet)
{
    // m_sheet outlives closeSheet(), so equality alone is not enough: the same sheet shown again
    // needs a new view.
    if (m_view && sheet == m_sheet)
        return;
    // A held index means something only for the same buttons. New lines or a new title leave a
    // press going, and the new view is told of it below.
    if (sheet.buttons != m_sheet.buttons)
        m_held.reset();
    m_sheet = sheet;
    m_view = make<SheetView>(sheet);
    Node::noteChange();
    m_view->showPressed(m_held);

    constexpr float Clearance = 48;
    const Size screen = screenSize();
    m_view->setPosition(screen.centre());
    // Only ever shrinks: on a screen 1024 high, a view 1220 high gets (1024 - 48) / 1220 = 0.8.
    m_view->setScale(std::min((screen.height - Clearance) / m_view->getContentSize().height, 1.0f));
}

void Overlay::closeSheet()
{
    m_view = nullptr;
    m_held.reset();
    // A choice that nobody fetched must not answer the next sheet.
    m_choice.reset();
    Node::noteChange();
}

bool Overlay::isSheetUp() const
{
    return static_cast<bool>(m_view);
}

std::optional<int> Overlay::takeSheetChoice()
{
    return std::exchange(m_choice, std::nullopt);
}

bool Overlay::isStill() const
{
    return !m_toast;
}

void Overlay::step(float dt)
{
    if (!m_toast)
        return;
    // A toast fades in and out all the while it is up.
    Node::noteChange();
    if ((m_toastAge += dt) >= ToastSeconds)
        m_toast = nullptr;
    if (m_toast)
        placeToast(false);
}

bool Overlay::handle(const InputEvent& event)
{
    if (!m_view)
        return false;

    switch (event.kind) {
    case InputEvent::Kind::TouchBegan:
    case InputEvent::Kind::TouchMoved:
    case InputEvent::Kind::TouchEnded:
    case InputEvent::Kind::TouchCancelled: handleTouch(event); return true;
    case InputEvent::Kind::KeyPressed:
        if (event.key == Key::Enter && !m_sheet.buttons.empty())
            m_choice = 0;
        return true;
    case InputEvent::Kind::KeyReleased:
        // Back counts on release, so its whole press is used up here before the host can close the
        // sheet.
        if (event.key == Key::Back)
            m_choice = Cancelled;
        return true;
    case InputEvent::Kind::Text: return true;
    default: return false;
    }
}

void Overlay::handleTouch(const InputEvent& event)
{
    // From design units to screen units, then into the view's space, which undoes its centring and
    // scale.
    const std::optional<int> under =
        m_view->buttonAt(m_view->toNodeSpace(screenToDesign().inverse().apply(event.location)));
    if (event.kind == InputEvent::Kind::TouchBegan)
        m_held = under;
    // Two empty values compare equal, so m_held is tested first; otherwise a touch off the buttons
    // would set an empty choice and wipe out one still waiting.
    if (event.kind == InputEvent::Kind::TouchEnded && m_held && under == m_held)
        m_choice = m_held;
    if (event.kind == InputEvent::Kind::TouchEnded || event.kind == InputEvent::Kind::TouchCancelled)
        m_held.reset();
    // The held button rises when the finger slides off and sinks when it returns. After the end
    // m_held is empty, so all of them rise.
    m_view->showPressed(under == m_held ? m_held : std::nullopt);
}

void Overlay::draw(Canvas& canvas)
{
    if (m_view) {
        canvas.fill({.rect = {{}, director().getDesignSize()}, .color = {14, 9, 24, 185}});
        m_view->visit(canvas, {screenToDesign(), colors::White});
    }
    if (m_toast) {
        // Rises over the first 0.15 seconds and falls over the last: at an age of 0.075 it is 0.5,
        // giving an opacity of 127. The group fades the rim, fill and text as one.
        const float shown = std::min(m_toastAge, ToastSeconds - m_toastAge) / ToastFadeSeconds;
        canvas.beginGroup(static_cast<int>(std::min(shown, 1.0f) * 255));
        m_toast->visit(canvas, {screenToDesign(), colors::White});
        canvas.endGroup();
    }
}

} // namespace engine
