#include "engine/platform/sdl/SdlWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Png.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

bool connectToDisplay()
{
    // Left to choose, SDL ends up with a driver that shows nothing. A user's SDL_VIDEODRIVER overrides this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // X takes pixels through shared memory; loading OpenGL only to copy them would double start-up time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

Size defaultSize()
{
    constexpr int FullHeight = 1024;
    constexpr int TitleBar = 40;
    int height = FullHeight;
    SDL_Rect display{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(0, &display) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Panels are the sign of a desktop, which will also give the window a title bar.
        const int room = usable.h - (SDL_RectEquals(&display, &usable) ? 0 : TitleBar);
        height = std::min({FullHeight, room, usable.w * 4 / 3});
    }
    const int unit = height / 4;
    return {static_cast<float>(unit * 3), static_cast<float>(unit * 4)};
}

int pitchOf(const Bitmap& bitmap)
{
    return bitmap.width() * static_cast<int>(sizeof(Pixel));
}

void setIcon(SDL_Window* window, const std::string& path)
{
    std::optional<Bitmap> icon = png::read(path);
    if (!icon)
        return;
    // Desktops expect straight alpha; the difference shows only as a faint shade along a soft edge.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->at(0, 0), icon->width(), icon->height(), 32, pitchOf(*icon), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

Size sizeOf(int width, int height)
{
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

std::optional<SdlWindow> SdlWindow::open(std::string_view title, const WindowOptions& options)
{
    if (!connectToDisplay()) {
        logError("There is no display to open the window on (%s)", SDL_GetError());
        return std::nullopt;
    }

    const Size size = options.size ? *options.size : defaultSize();
    Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
        std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) {
        logError("Cannot open the window (%s)", SDL_GetError());
        return std::nullopt;
    }
    setIcon(window.get(), options.iconPath);
    return SdlWindow(std::move(window));
}

SdlWindow::SdlWindow(Owned<SDL_Window, SDL_DestroyWindow> window)
    : m_window(std::move(window)), m_frameSize(pixelSize())
{
    // Only now that the size has been read: a tiling desktop resizes the window as it appears.
    SDL_ShowWindow(m_window.get());
    SDL_StopTextInput();
}

void SdlWindow::present(const Canvas& canvas, Size designSize)
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (!surface)
        return;

    const PixelRect area = pictureArea(sizeOf(surface->w, surface->h));
    if (!m_renderer || m_renderer->frame().area() != area.moved(-area.left, -area.top) || designSize != m_designSize) {
        m_renderer.emplace(designSize, sizeOf(area.width(), area.height()));
        m_designSize = designSize;
        m_intact = false;
    }

    const Bitmap& frame = m_renderer->frame();
    m_renderer->render(canvas);
    std::vector<PixelRect> changed = m_renderer->changedAreas();
    if (!m_intact) {
        changed = {frame.area()};
        if (area != PixelRect{0, 0, surface->w, surface->h})
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    if (changed.empty())
        return;

    std::vector<SDL_Rect> places;
    for (const PixelRect& part : changed) {
        const SDL_Rect& place =
            places.emplace_back(area.left + part.left, area.top + part.top, part.width(), part.height());
        auto* destination = static_cast<std::byte*>(surface->pixels) + std::ptrdiff_t{place.y} * surface->pitch +
                            std::ptrdiff_t{place.x} * surface->format->BytesPerPixel;
        SDL_ConvertPixels(place.w, place.h, SDL_PIXELFORMAT_XRGB8888, frame.at(part.left, part.top), pitchOf(frame),
                          surface->format->format, destination, surface->pitch);
    }
    if (std::exchange(m_intact, true))
        SDL_UpdateWindowSurfaceRects(m_window.get(), places.data(), static_cast<int>(places.size()));
    else
        SDL_UpdateWindowSurface(m_window.get());
}

Vec2 SdlWindow::toDesign(int x, int y, Size designSize) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Size pixels = pixelSize();
    const float density = pixels.width / sizeOf(width, height).width;

    const PixelRect area = pictureArea(pixels);
    const Size picture = sizeOf(area.width(), area.height());
    const float fromLeft = static_cast<float>(x) * density - static_cast<float>(area.left);
    const float fromBottom = static_cast<float>(area.bottom) - static_cast<float>(y) * density;
    return {fromLeft * designSize.width / picture.width, fromBottom * designSize.height / picture.height};
}

Size SdlWindow::pixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(m_window.get(), &width, &height);
    return sizeOf(width, height);
}

PixelRect SdlWindow::pictureArea(Size window) const
{
    const float scale = std::min(window.width / m_frameSize.width, window.height / m_frameSize.height);
    const int width = std::max(static_cast<int>(std::lround(m_frameSize.width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(m_frameSize.height * scale)), 1);
    return PixelRect{0, 0, width, height}.moved((static_cast<int>(window.width) - width) / 2,
                                                (static_cast<int>(window.height) - height) / 2);
}

} // namespace engine
