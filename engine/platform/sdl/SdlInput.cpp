/*
 * Turns one SDL event into at most one engine event. The public function sorts by event type,
 * answers mouse, text and quit events itself, and hands keys and window changes to the overloads
 * above it. It keeps no state; positions go through the caller's toDesign, which runs only for
 * left-button presses, releases and drags.
 */
#include "engine/platform/sdl/SdlInput.h"

namespace engine {
namespace {

using enum InputEvent::Kind;

std::optional<Key> keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
    }
}

std::optional<InputEvent> translate(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // Holding Backspace gives a press for each repeat, while another key held down gives just its
    // first press.
    if (!key || (event.repeat && key != Key::Backspace))
        return std::nullopt;
    return InputEvent{.kind = event.type == SDL_KEYDOWN ? KeyPressed : KeyReleased, .key = *key};
}

std::optional<InputEvent> translate(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{.kind = Exposed};
    case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{.kind = Background};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return InputEvent{.kind = Foreground};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> translate(const SDL_Event& event, const std::function<Vec2(int x, int y)>& toDesign)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return InputEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? TouchBegan : TouchEnded,
                          .location = toDesign(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        // The state is a mask of the buttons held during the motion, so a pointer that merely
        // hovers yields nothing.
        if (!(event.motion.state & SDL_BUTTON_LMASK))
            return std::nullopt;
        return InputEvent{.kind = TouchMoved, .location = toDesign(event.motion.x, event.motion.y)};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return translate(event.window);
    case SDL_QUIT: return InputEvent{.kind = Quit};
    default: return std::nullopt;
    }
}

} // namespace engine
