#include "RenderTest.h"

#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real platform on SDL's drivers that need no hardware.
class SdlPlatformTest : public RenderTest {
public:
    SdlPlatformTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true); // Its library leaks when it looks for a desktop's bus.
        desktop = makeSdlPlatform({.size = Size(300, 400)});
    }

    SDL_Window* openWindow()
    {
        EXPECT_TRUE(desktop->openWindow("Test", {}));
        desktop->setDesignSize(Design);
        while (desktop->pollEvent()) {
        }
        return SDL_GetWindowFromID(1);
    }

    std::optional<InputEvent> deliver(SDL_Event event)
    {
        SDL_PushEvent(&event);
        return desktop->pollEvent();
    }

    std::unique_ptr<Platform> desktop;
};

TEST_F(SdlPlatformTest, AResizedWindowKeepsItsShapeForPictureAndPointer)
{
    SDL_Window* window = openWindow();
    Canvas canvas;
    canvas.fill({.rect = {{}, Design}, .color = colors::Red});
    desktop->present(canvas);

    SDL_SetWindowSize(window, 1000, 800);
    EXPECT_EQ(desktop->pollEvent().value().kind, InputEvent::Kind::Exposed);
    while (desktop->pollEvent()) {
    }
    desktop->present(canvas);
    const auto* topRow = static_cast<const Pixel*>(SDL_GetWindowSurface(window)->pixels);
    for (const auto& [x, color] : {std::pair(199, 0U), {200, 0xFF0000U}, {799, 0xFF0000U}, {800, 0U}})
        EXPECT_EQ(topRow[x] & 0xFFFFFF, color) << x;
    EXPECT_EQ(desktop->frameSize(), Size(300, 400));

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(deliver(click));
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 350;
    click.button.y = 200;
    EXPECT_EQ(deliver(click).value().location, Vec2(192, 768));
}

TEST_F(SdlPlatformTest, OnlyBackspaceRepeatsAndSignalsQuit)
{
    openWindow();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(deliver(key));
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_EQ(deliver(key).value().key, Key::Backspace);

    for (const int signal : {SIGINT, SIGTERM}) {
        std::raise(signal);
        EXPECT_EQ(desktop->pollEvent().value().kind, InputEvent::Kind::Quit);
    }
}

TEST_F(SdlPlatformTest, NoDisplayIsOneLine)
{
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    EXPECT_FALSE(desktop->openWindow("Test", {}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no display")));
}

TEST_F(SdlPlatformTest, AMissingSoundIsOneLine)
{
    desktop->audio().playMusic("Sound/sfx_clock.mp3", Audio::Repeat::Loop);
    for (int i = 0; i < 100; ++i) {
        desktop->audio().playEffect("Sound/absent.mp3", Audio::Repeat::Once);
        desktop->audio().playEffect("Sound/starcollect.mp3", Audio::Repeat::Once);
    }
    desktop.reset();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(SdlPlatformTest, NoSoundDeviceIsOneLine)
{
    setenv("SDL_AUDIODRIVER", "absent", true);
    desktop->audio().playEffect("Sound/bubble.mp3", Audio::Repeat::Once);
    desktop->audio().playMusic("Sound/sfx_clock.mp3", Audio::Repeat::Loop);
    desktop->audio().stopAllEffects();
    desktop.reset();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no sound device")));
}

} // namespace
} // namespace engine
