/*
 * Runs an engine on a headless platform and turns its scene into pixels that a test can measure.
 * render() records the scene into a canvas, draws it with a renderer of its own and keeps the
 * result in picture, which colorAt() and litArea() read, so it must come first. Errors logged from
 * the constructor's body on gather in errors.
 */
#pragma once

#include "engine/app/Director.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {

// The unary plus makes each channel a number, as a stream writes an 8-bit value as a character.
inline void PrintTo(Color color, std::ostream* out)
{
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(expected))
{
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}

/// An engine with an empty scene on stage, whose pictures go through the real renderer.
class RenderTest : public testing::Test {
protected:
    static constexpr Size Design{768, 1024};

    explicit RenderTest(Size frame = Design) : platform(frame)
    {
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        platform.rendersImages = true;
        director().openView("Test");
        director().setDesignSize(Design);
        director().replaceScene(scene);
        engine->step();
    }

    ~RenderTest() override
    {
        // The test lets go of its scene before the engine ends. The log sink, which points into
        // this object, stays until then to catch errors from the shutdown, and the folder goes
        // last.
        scene = nullptr;
        engine.reset();
        setLogSink({});
        std::filesystem::remove_all(folder);
    }

    static Ref<Sprite> square() { return make<Sprite>("particle.png"); }

    Canvas record() const
    {
        Canvas canvas;
        scene->visit(canvas, {});
        return canvas;
    }

    /// Draws the scene, for colorAt().
    void render() { render(record()); }

    void render(const Canvas& canvas)
    {
        Renderer renderer(Design, platform.frameSize());
        renderer.render(canvas);
        picture = renderer.frame();
    }

    /// The pixel that holds a point of the design area.
    Color colorAt(Vec2 point) const
    {
        // A point at the far edge falls outside: x = 768 gives the column just past the last.
        // Design y runs upwards and rows run downwards, so in a picture 1024 high y = 0 reads row
        // 1023.
        const auto x = static_cast<int>(point.x * static_cast<float>(picture.width()) / Design.width);
        const auto y = static_cast<int>(point.y * static_cast<float>(picture.height()) / Design.height);
        const Pixel pixel = *picture.at(x, picture.height() - 1 - y);
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    /// The pixels that are not black.
    PixelRect litArea() const
    {
        PixelRect lit;
        for (int y = 0; y < picture.height(); ++y) {
            const Pixel* row = picture.at(0, y);
            for (int x = 0, width = picture.width(); x < width; ++x) {
                // Opaque black is the background. The far edges are exclusive, so pixel (3, 5)
                // adds {3, 5, 4, 6}.
                if (row[x] != 0xFF000000)
                    lit = lit | PixelRect{x, y, x + 1, y + 1};
            }
        }
        return lit;
    }

    void run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            engine->step();
    }

    static std::string makeFolder()
    {
        std::string path = std::filesystem::temp_directory_path() / "quillo-render-XXXXXX";
        return mkdtemp(path.data());
    }

    std::string folder = makeFolder();
    HeadlessPlatform platform;
    // Members start in order of declaration, so folder and platform must stand above. The optional
    // lets the destructor end the engine early.
    std::optional<Engine> engine{std::in_place, platform, Engine::Folders{QUILLO_ASSET_DIR, folder}};
    Ref<Scene> scene = make<Scene>();
    Bitmap picture;
    std::vector<std::string> errors;
};

} // namespace engine
