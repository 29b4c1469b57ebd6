#include "core/ui/SunRays.h"

#include "core/ui/Layout.h"
#include "engine/render/Canvas.h"
#include "engine/render/Outline.h"

#include <cmath>
#include <map>
#include <numbers>

namespace quillo {

namespace {

constexpr const char* Light = "sunlight.png";
constexpr int RayCount = 12;
constexpr float TurnSeconds = 12;
constexpr float StepsPerTurn = TurnSeconds * 30;
/// Of a ray from the centre out to its end, the half-width there.
constexpr float RayLength = 360;
constexpr float RayHalfWidth = 46;
/// The glow between the rays is their light, this faint.
constexpr int GlowOpacity = 77;

/// The rays over the light that they share: each a thin triangle from the centre, turned by the node's own angle
/// rather than by its transform, so that the light stays upright and only the edges move.
class RayFan final : public Node {
public:
    RayFan() : m_light(Image::named(Light))
    {
        setAnchorPoint({0.5F, 0.5F});
        setContentSize(m_light->size());
        addChild(make<Sprite>(Light), {.at = centreOf(*this), .opacity = GlowOpacity, .z = -1});
    }

    /// Clockwise, in degrees.
    void setTurn(float degrees)
    {
        // The rays look the same a twelfth of a turn on.
        const float turn = std::fmod(degrees, 360.0F / RayCount);
        // The same shape for the same turn: the frames of one twelfth are those of the next, and the renderer tells
        // them by their shapes.
        std::shared_ptr<const Outline>& shape = m_shapes[turn];
        if (!shape)
            shape = std::make_shared<const Outline>(outlineAt(turn));
        if (shape == m_shape)
            return;
        m_shape = shape;
        noteChange();
    }

protected:
    void draw(Canvas& canvas, const DrawState& state) override
    {
        if (!m_shape)
            setTurn(0);
        const Rect content{{}, getContentSize()};
        canvas.fill({.toWorld = state.toWorld,
                     .outline = m_shape,
                     .color = state.color,
                     .image = m_light.get(),
                     .imageRect = content});
    }

private:
    /// The rays at that turn.
    Outline outlineAt(float degrees) const
    {
        const Vec2 centre = centreOf(*this);
        Outline outline;
        for (int ray = 0; ray < RayCount; ++ray) {
            const float angle =
                (degrees + 360.0F * static_cast<float>(ray) / RayCount) * std::numbers::pi_v<float> / 180;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            // Clockwise from straight up, in a space whose y runs up.
            const auto turned = [&](float x, float y) {
                return Vec2{centre.x + x * c + y * s, centre.y - x * s + y * c};
            };
            const Vec2 corners[] = {centre, turned(RayHalfWidth, RayLength), turned(-RayHalfWidth, RayLength)};
            outline.addPolygon(corners);
        }
        return outline;
    }

    ImageUse m_light;
    /// By turn, one for each step of a twelfth of a turn.
    std::map<float, std::shared_ptr<const Outline>> m_shapes;
    std::shared_ptr<const Outline> m_shape;
};

/// Turns the fan by `degrees` over its time.
class Turn final : public Tween {
public:
    Turn(float seconds, float degrees) : Tween(seconds), m_degrees(degrees) {}

    std::unique_ptr<ActionBody> clone() const override { return std::make_unique<Turn>(*this); }
    void start(Node&) override {}

private:
    void step(Node& target, float progress) override
    {
        // Thirty steps a second are as smooth to the eye as a slow turn needs, and draw half as often as sixty.
        const float steps = std::floor(progress * StepsPerTurn);
        if (auto* fan = dynamic_cast<RayFan*>(&target))
            fan->setTurn(m_degrees * steps / StepsPerTurn);
    }

    float m_degrees = 0;
};

} // namespace

SunRays::SunRays(float size, bool turning)
{
    // The frame's stretch is undone here and not on the picture, where it would turn with the rays.
    setScale(upright());
    m_pSunRays = addChild(make<RayFan>(), {.scale = size});
    if (turning)
        startTurning();
}

void SunRays::startTurning()
{
    m_pSunRays->runAction(act::repeatForever(Action(std::make_unique<Turn>(TurnSeconds, 360))));
}

void SunRays::grow(float delay)
{
    m_pSunRays->runAction(act::sequence({act::delay(delay), act::easeElasticOut(act::scaleTo(1, 1))}));
}

void SunRays::shrink()
{
    m_pSunRays->runAction(act::easeElasticIn(act::scaleTo(0.5, 0)));
}

Node& SunRays::picture() const
{
    return *m_pSunRays;
}

} // namespace quillo
