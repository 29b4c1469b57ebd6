#pragma once

#include "engine/base/Owned.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine {

/// A window that shows canvases. Whatever the window's size, at the start and after a resize, the picture keeps the
/// shape of the options, as large as the window holds and centred, and is drawn at the window's own resolution. The
/// bars around it carry its edges out.
class SdlWindow {
public:
    /// A failure is logged.
    static std::optional<SdlWindow> open(std::string_view title, const WindowOptions& options);
    /// Whether the connection to the display has broken, as when the desktop session ends. Nothing that asks the
    /// display then gets an answer, so neither the window nor SDL's video can be closed: they are left to the end of
    /// the process (see abandon()).
    static bool displayLost();

    /// Lets the window go without closing it.
    void abandon();

    /// In pixels, as opened: the picture's size.
    Size frameSize() const { return m_frameSize; }
    void present(const Canvas& canvas, Size designSize);
    void standsStill()
    {
        if (m_renderer)
            m_renderer->standsStill();
    }
    /// Makes the next present() show the whole window anew.
    void invalidate() { m_intact = false; }
    /// Takes a place of the pointer to the design area.
    Vec2 toDesign(int x, int y, Size designSize) const;

private:
    SdlWindow(Owned<SDL_Window, SDL_DestroyWindow> window, Size shape);

    Size pixelSize() const;
    /// Where the picture lies in a window of that many pixels.
    PixelRect pictureArea(Size window) const;

    /// The window's pixels that the renderer draws on, or none where it keeps a frame of its own.
    struct Place {
        const SDL_Surface* surface = nullptr;
        const void* pixels = nullptr;
        int pitch = 0;

        bool operator==(const Place&) const = default;
    };

    Owned<SDL_Window, SDL_DestroyWindow> m_window;
    Size m_frameSize;
    std::optional<Renderer> m_renderer;
    Size m_designSize; ///< The one that the renderer was made for.
    Place m_place;
    bool m_intact = false;
};

} // namespace engine
