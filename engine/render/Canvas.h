#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Image;
class Outline;

/// A shape and what it is filled with, both in a space of their own.
struct Fill {
    Transform toWorld = {};
    /// The shape, unless there is an outline. While upright, its edges lie on whole pixels.
    Rect rect = {};
    std::shared_ptr<const Outline> outline = {};
    /// For text: the outline's origin is moved onto a pixel corner while upright, and its pixels are cached.
    bool snapped = false;

    Color color = {};
    /// If set, it is stretched over `imageRect` and tinted with the colour.
    const Image* image = nullptr;
    Rect imageRect = {};
    /// If set, the colour fades from the top of `rect` into `bottomColor`.
    bool gradient = false;
    Color bottomColor = {};
    /// Adds light in place of covering what is under it.
    bool additive = false;

    bool operator==(const Fill&) const = default;
};

/// One frame, recorded as a list of drawing commands in design coordinates. Nodes fill it, a platform shows it, and two
/// equal canvases are the same picture, which is how a still screen is not drawn again.
class Canvas {
public:
    struct Command {
        enum class Kind {
            Fill,
            BeginLayer, ///< What follows is drawn on a clear layer, until one of the next three ends it.
            Blend,      ///< Lays the layer over the one under it.
            KeepInside, ///< The layer is a stencil for the one under it.
            KeepOutside,
        };

        Kind kind = Kind::Fill;
        Fill fill = {};
        int opacity = 255; ///< Of the layer that begins.

        bool operator==(const Command&) const = default;
    };

    void clear();

    /// A fill that cannot be seen is not recorded.
    void fill(Fill fill);

    /// What is drawn between these two calls is laid over the picture as a whole, at `opacity` (0 to 255).
    void beginGroup(int opacity);
    void endGroup();

    /// What is drawn between these two calls is not seen: of the current group so far, only what lies inside it (or
    /// outside, when inverted) is kept.
    void beginStencil();
    void endStencil(bool inverted);

    const std::vector<Command>& commands() const { return m_commands; }

    bool operator==(const Canvas& other) const;

private:
    std::vector<Command> m_commands;
};

} // namespace engine
