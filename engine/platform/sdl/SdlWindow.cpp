#include "engine/platform/sdl/SdlWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Png.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <utility>
#include <vector>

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

std::atomic<bool> lost = false;

/// When Xlib loses the X server, as when the desktop session ends, it ends the process, and SDL's teardown on the way
/// out waits for an answer that never comes, at full speed. Told instead, the game ends as when asked to, saving first.
void watchForLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // SDL has loaded it; one older than 1.7 cannot be told.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    using Told = void (*)(Display*, void*);
    using Broken = int (*)(Display*);
    const auto tell = reinterpret_cast<void (*)(Display*, Told, void*)>(dlsym(xlib, "XSetIOErrorExitHandler"));
    const auto onBreak = reinterpret_cast<Broken (*)(Broken)>(dlsym(xlib, "XSetIOErrorHandler"));
    if (tell && onBreak) {
        const Told carryOn = [](Display*, void*) {};
        tell(info.info.x11.display, carryOn, nullptr);
        // Xlib's own report ends the process. Should a connection of SDL's other than the window's break first, the
        // process still ends, but without waiting on the display.
        onBreak([](Display*) {
            if (!lost.exchange(true))
                logError("the display has gone; the game is saved and ends");
            return 0;
        });
    }
    dlclose(xlib);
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

/// The largest size of that shape that the window holds.
Size fitted(Size shape, Size window)
{
    const float scale = std::min(window.width / shape.width, window.height / shape.height);
    return sizeOf(static_cast<int>(shape.width * scale), static_cast<int>(shape.height * scale));
}

std::byte* pixelAt(const SDL_Surface* surface, int x, int y)
{
    return static_cast<std::byte*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch +
           std::ptrdiff_t{x} * surface->format->BytesPerPixel;
}

/// The mean colour of a row of the surface, in its format.
Uint32 meanOfRow(const SDL_Surface* surface, int y, int from, int to)
{
    const int bytes = surface->format->BytesPerPixel;
    const std::byte* row = pixelAt(surface, 0, y);
    std::array<unsigned long, 3> sum{};
    for (int x = from; x < to; ++x) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + std::ptrdiff_t{x} * bytes, bytes);
        std::array<Uint8, 3> channels{};
        SDL_GetRGB(pixel, surface->format, &channels[0], &channels[1], &channels[2]);
        for (std::size_t channel = 0; channel < sum.size(); ++channel)
            sum[channel] += channels[channel];
    }
    const auto mean = [&](std::size_t channel) { return static_cast<Uint8>(sum[channel] / std::max(to - from, 1)); };
    return SDL_MapRGB(surface->format, mean(0), mean(1), mean(2));
}

/// The colour of the bar beside the picture at each of its rows: the mean of the picture's outer band of columns
/// [from, to) there, smoothed over the rows around it, so that the background's shading carries on without its pattern.
std::vector<Pixel> sideColours(const Bitmap& frame, int from, int to)
{
    constexpr int Smoothing = 40; ///< Rows on either side.
    const int height = frame.height();
    std::vector<std::array<std::uint64_t, 3>> sums(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        std::array<std::uint64_t, 3> row = sums[std::size_t(y)];
        for (const Pixel* pixel = frame.at(from, y); pixel != frame.at(to, y); ++pixel) {
            row[0] += (*pixel >> 16) & 0xFF;
            row[1] += (*pixel >> 8) & 0xFF;
            row[2] += *pixel & 0xFF;
        }
        sums[std::size_t(y) + 1] = row;
    }

    std::vector<Pixel> colours(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto first = std::size_t(std::max(y - Smoothing, 0));
        const auto last = std::size_t(std::min(y + Smoothing + 1, height));
        const std::uint64_t count = (last - first) * std::uint64_t(to - from);
        Pixel colour = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            colour = colour << 8 | Pixel((sums[last][channel] - sums[first][channel]) / count);
        colours[std::size_t(y)] = colour;
    }
    return colours;
}

/// Carries the picture's edges out into the bars around it, so that they look like the game's background: a bar beside
/// it takes the shading of the picture's outer band row by row, and a bar above or below it the colour of the outermost
/// row. Only the bars whose edges lie within the parts of the window in `changed` are drawn again, and they are added
/// to it.
void extendIntoBars(SDL_Surface* surface, const Bitmap& frame, const SDL_Rect& picture, std::vector<SDL_Rect>& changed)
{
    const int right = picture.x + picture.w;
    const int bottom = picture.y + picture.h;
    const int band = std::min(picture.w, 8);
    const auto anyChanged = [&changed](auto touches) { return std::ranges::any_of(changed, touches); };
    std::vector<SDL_Rect> bars;
    for (const bool before : {true, false}) {
        const SDL_Rect bar{before ? 0 : right, picture.y, before ? picture.x : surface->w - right, picture.h};
        const bool touched = anyChanged([&](const SDL_Rect& place) {
            return before ? place.x < picture.x + band : place.x + place.w > right - band;
        });
        if (bar.w <= 0 || !touched)
            continue;
        const int from = before ? 0 : picture.w - band;
        const std::vector<Pixel> colours = sideColours(frame, from, from + band);
        for (int y = 0; y < picture.h; ++y) {
            const Pixel colour = colours[static_cast<std::size_t>(y)];
            const SDL_Rect row{bar.x, picture.y + y, bar.w, 1};
            SDL_FillRect(surface, &row, SDL_MapRGB(surface->format, colour >> 16, colour >> 8, colour));
        }
        bars.push_back(bar);
    }
    for (const bool before : {true, false}) {
        const int edge = before ? picture.y : bottom - 1;
        const SDL_Rect bar{0, before ? 0 : bottom, surface->w, before ? picture.y : surface->h - bottom};
        if (bar.h <= 0 ||
            !anyChanged([edge](const SDL_Rect& place) { return place.y <= edge && edge < place.y + place.h; }))
            continue;
        SDL_FillRect(surface, &bar, meanOfRow(surface, edge, picture.x, right));
        bars.push_back(bar);
    }
    changed.insert(changed.end(), bars.begin(), bars.end());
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
    SDL_SetWindowMinimumSize(window.get(), SmallestWindowWidth, SmallestWindowHeight);
    setIcon(window.get(), options.iconPath);
    watchForLoss(window.get());
    return SdlWindow(std::move(window), options.shape);
}

SdlWindow::SdlWindow(Owned<SDL_Window, SDL_DestroyWindow> window, Size shape)
    : m_window(std::move(window)), m_frameSize(fitted(shape, pixelSize()))
{
    // Only now that the size has been read: a tiling desktop resizes the window as it appears.
    SDL_ShowWindow(m_window.get());
    SDL_StopTextInput();
}

bool SdlWindow::displayLost()
{
    return lost;
}

void SdlWindow::abandon()
{
    m_renderer.reset();
    [[maybe_unused]] SDL_Window* left = m_window.release();
}

void SdlWindow::present(const Canvas& canvas, Size designSize)
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (!surface)
        return;

    // Where the window keeps its pixels as the frame does, the frame is drawn there: no copy of it is kept or made.
    const PixelRect area = pictureArea(sizeOf(surface->w, surface->h));
    const Uint32 format = surface->format->format;
    const bool inPlace = (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) &&
                         surface->pitch % static_cast<int>(sizeof(Pixel)) == 0;
    std::byte* corner = pixelAt(surface, area.left, area.top);
    const Place place = inPlace ? Place{surface, corner, surface->pitch} : Place{};
    const PixelRect frameArea = area.moved(-area.left, -area.top);
    if (!m_renderer || m_renderer->frame().area() != frameArea || designSize != m_designSize || place != m_place) {
        if (inPlace)
            m_renderer.emplace(designSize, Bitmap(reinterpret_cast<Pixel*>(corner), frameArea,
                                                  surface->pitch / static_cast<int>(sizeof(Pixel))));
        else
            m_renderer.emplace(designSize, sizeOf(area.width(), area.height()));
        m_designSize = designSize;
        m_place = place;
        m_intact = false;
    }

    const Bitmap& frame = m_renderer->frame();
    m_renderer->render(canvas);
    std::vector<PixelRect> changed = m_renderer->changedAreas();
    if (!m_intact)
        changed = {frame.area()};
    if (changed.empty())
        return;

    std::vector<SDL_Rect> places;
    for (const PixelRect& part : changed) {
        const SDL_Rect& rect =
            places.emplace_back(SDL_Rect{area.left + part.left, area.top + part.top, part.width(), part.height()});
        if (inPlace)
            continue;
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, frame.at(part.left, part.top), pitchOf(frame),
                          surface->format->format, pixelAt(surface, rect.x, rect.y), surface->pitch);
    }
    extendIntoBars(surface, frame, {area.left, area.top, area.width(), area.height()}, places);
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
