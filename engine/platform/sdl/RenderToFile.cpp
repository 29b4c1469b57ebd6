/*
 * Draws one canvas with a renderer that lives only for this call, then returns the PNG writer's
 * result.
 */
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

namespace engine {

bool renderToFile(const Canvas& canvas, Size designSize, Size frameSize, const std::string& path)
{
    Renderer renderer(designSize, frameSize);
    renderer.render(canvas);
    return png::write(renderer.frame(), path);
}

} // namespace engine
