/*
 * Checks the SDL platform through its own interface: a test pushes SDL events or raises signals,
 * polls for what the platform makes of them, and reads back the window's surface or the logged
 * errors. The engine and headless platform of the base class run alongside, but here they mainly
 * lend the design size and the list of errors. Most tests open a window first, while those for
 * sound and for a missing display work without one.
 */
#include "RenderTest.h"

#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <set>

#include <csignal>
#include <tuple>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real platform on SDL's drivers that need no hardware.
class SdlPlatformTest : public RenderTest {
public:
    SdlPlatformTest()
    {
        // These must be set before SDL starts its drivers. The environment outlives a test, so
        // setting them here also undoes what an earlier test changed.
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true); // Its library leaks when it looks for a desktop's bus.
        desktop = makeSdlPlatform({.size = Size(300, 400)});
    }

    SDL_Window* openWindow()
    {
        EXPECT_TRUE(desktop->openWindow("Test", {}));
        desktop->setDesignSize(Design);
        // Empties the queue of what opening caused, so that the next poll answers the test's own
        // event.
        while (desktop->pollEvent()) {
        }
        // SDL numbers windows from 1 after it starts, so this finds the first window since then.
        return SDL_GetWindowFromID(1);
    }

    // Polls once, so the result is empty if the platform ignores the event or holds it back.
    std::optional<InputEvent> deliver(SDL_Event event)
    {
        SDL_PushEvent(&event);
        return desktop->pollEvent();
    }

    // It is destroyed before the base class's destructor runs, so errors from its shutdown still
    // reach the list.
    std::unique_ptr<Platform> desktop;
};

/// A window of any shape, at the start or resized: the picture, of the design's shape, as large as fits and centred.
struct Shape {
    int width;
    int height;
    SDL_Rect area;
};

// The area keeps the design's 3:4 shape. At 1079x1080 the full height allows 1080 * 3 / 4 = 810
// columns, and half of the 269 left over rounds down to 134.
constexpr Shape Shapes[] = {
    {300, 400, {0, 0, 300, 400}},    {1079, 1080, {134, 0, 810, 1080}}, {1024, 768, {224, 0, 576, 768}},
    {600, 1200, {0, 200, 600, 800}}, {1000, 800, {200, 0, 600, 800}},
};

TEST_F(SdlPlatformTest, AnyWindowShowsTheWholeDesignCentredWithItsEdgesCarriedOut)
{
    // The left half red and the right half green, with a blue band along the top, and a pattern of thin black lines
    // along the lower part of the left edge.
    Canvas canvas;
    canvas.fill({.rect = {{}, Design}, .color = colors::Red});
    canvas.fill({.rect = {{384, 0}, {384, 1024}}, .color = colors::Green});
    canvas.fill({.rect = {{0, 1000}, {768, 24}}, .color = Color{0, 0, 255}});
    // Twenty lines, 4 units thick and 12 apart, so a third of this strip is black.
    for (float y = 60; y < 300; y += 12)
        canvas.fill({.rect = {{0, y}, {40, 4}}, .color = Color{0, 0, 0}});
    const auto colorAt = [](SDL_Window* window, int x, int y) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        // The pitch counts bytes, hence the division by 4 for 32-bit pixels. The mask drops the
        // top byte, which holds no colour.
        return static_cast<const Pixel*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    };

    for (const bool resized : {false, true}) {
        for (const auto& [width, height, area] : Shapes) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << (resized ? ", resized" : ""));
            desktop.reset(); // It ends SDL, which the next one starts again.
            desktop = makeSdlPlatform({.size = resized ? Size(450, 500) : Size(width, height)});
            SDL_Window* window = openWindow();
            // The resized case opens at another size first, so the picture's place must be worked
            // out anew. Its first event has to be the request to redraw.
            if (resized) {
                SDL_SetWindowSize(window, width, height);
                EXPECT_EQ(desktop->pollEvent().value().kind, InputEvent::Kind::Exposed);
                while (desktop->pollEvent()) {
                }
            } else {
                EXPECT_EQ(desktop->frameSize(), Size(area.w, area.h));
            }
            desktop->present(canvas);

            const int middle = area.y + area.h / 2;
            // In a wide window, columns 0 and width - 1 lie in the bars, which must continue the
            // picture's edge colours. In the 600x1200 one, row 0 lies in the bar above and must be
            // blue. The middle row is well above the black lines.
            EXPECT_EQ(colorAt(window, 0, middle), 0xFF0000U);
            EXPECT_EQ(colorAt(window, width - 1, middle), 0x00FF00U);
            EXPECT_EQ(colorAt(window, width / 2, 0), 0x0000FFU);
            EXPECT_NE(colorAt(window, width / 2, height - 1), 0x0000FFU);
            if (area.x > 0) {
                // Beside the lines, the bar has their shade, not their stripes.
                std::set<Pixel> shades;
                // These rows are design heights 244 down to 124, well inside the lines' range of
                // 60 to 300. The shift leaves the red channel: stripes would swing between 0 and
                // 0xFF, while an even blend stays near two thirds of 0xFF, about 0xAA.
                for (int y = area.y + area.h * 780 / 1024; y < area.y + area.h * 900 / 1024; ++y)
                    shades.insert(colorAt(window, 0, y) >> 16);
                EXPECT_LT(*shades.rbegin() - *shades.begin(), 0x20U);
                EXPECT_LT(*shades.rbegin(), 0xE0U);
            }

            SDL_Event click{};
            click.type = SDL_MOUSEBUTTONUP;
            click.button.button = SDL_BUTTON_LEFT;
            for (const auto& [x, y, design] : {std::tuple(area.x, area.y, Vec2(0, 1024)),
                                               {area.x + area.w - 1, area.y + area.h - 1, Vec2(768, 0)},
                                               {area.x + area.w / 2, middle, Vec2(384, 512)}}) {
                // The type starts as a release, so the three clicks go press, release, press, and
                // both kinds have their location checked.
                click.type = click.type == SDL_MOUSEBUTTONDOWN ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
                click.button.x = x;
                click.button.y = y;
                std::optional<InputEvent> event = deliver(click);
                while (!event) // SDL holds a release back for a poll.
                    event = desktop->pollEvent();
                // One window pixel in design units, with 1% to spare for rounding: 768 / 576 *
                // 1.01 is about 1.35. The last pixel's click may miss the exact corner by that
                // much.
                const float pixel = Design.width / static_cast<float>(area.w) * 1.01F;
                EXPECT_NEAR(event->location.x, design.x, pixel);
                EXPECT_NEAR(event->location.y, design.y, pixel);
            }
        }
    }
}

TEST_F(SdlPlatformTest, AClickBesideThePictureIsOutsideTheDesign)
{
    desktop = makeSdlPlatform({.size = Size(1024, 768)});
    openWindow();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(deliver(click));
    click.button.button = SDL_BUTTON_LEFT;
    // The picture starts at column 224, so column 100 maps to about (100 - 224) * 768 / 576 =
    // -165. The location is not clamped to the design.
    click.button.x = 100;
    click.button.y = 384;
    EXPECT_LT(deliver(click).value().location.x, 0);
}

TEST_F(SdlPlatformTest, OnlyBackspaceRepeatsAndEachEndingSignalQuits)
{
    openWindow();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(deliver(key));
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_EQ(deliver(key).value().key, Key::Backspace);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // raise() returns after the handler has run, so the very next poll must report it. Without
        // a handler the signal would end the test program.
        std::raise(signal);
        EXPECT_EQ(desktop->pollEvent().value().kind, InputEvent::Kind::Quit);
    }
}

TEST_F(SdlPlatformTest, NoDisplayIsOneLine)
{
    // The first variable would force the dummy driver, and the other two lead to a desktop. With
    // all three gone, SDL has no display to find.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    EXPECT_FALSE(desktop->openWindow("Test", {}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no display")));
}

TEST_F(SdlPlatformTest, AMissingSoundIsOneLine)
{
    desktop->audio().playMusic("Sound/sfx_clock.mp3", Audio::Repeat::Loop);
    // The absent file is asked for a hundred times but may be logged once, and the sounds that
    // exist must add no error.
    for (int i = 0; i < 100; ++i) {
        desktop->audio().playEffect("Sound/absent.mp3", Audio::Repeat::Once);
        desktop->audio().playEffect("Sound/starcollect.mp3", Audio::Repeat::Once);
    }
    // Ending the platform before the check makes errors from its shutdown count too.
    desktop.reset();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(SdlPlatformTest, NoSoundDeviceIsOneLine)
{
    // The platform already exists here, so the test relies on the audio driver being chosen no
    // sooner than the first use of audio().
    setenv("SDL_AUDIODRIVER", "absent", true);
    desktop->audio().playEffect("Sound/bubble.mp3", Audio::Repeat::Once);
    desktop->audio().playMusic("Sound/sfx_clock.mp3", Audio::Repeat::Loop);
    desktop->audio().stopAllEffects();
    desktop.reset();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no sound device")));
}

} // namespace
} // namespace engine
