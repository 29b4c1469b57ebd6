/*
 * Keeps an image together with its name and draws it over the content area, upright or turned top
 * to bottom. The content size follows the image on each setImage(), and getInkBox() applies the
 * same flip as draw().
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

Sprite::Sprite(std::string_view image)
{
    setAnchorPoint({0.5f, 0.5f});
    setImage(image);
}

const std::string& Sprite::getImage() const
{
    return m_name;
}

void Sprite::setImage(std::string_view image)
{
    m_image = ImageUse(Image::named(image));
    m_name = image;
    setContentSize(m_image->size());
    noteChange();
}

void Sprite::setFlippedY(bool flipped)
{
    change(m_flippedY, flipped);
}

Rect Sprite::getInkBox() const
{
    if (!m_image.get())
        return {};
    Rect ink = m_image->inkBox();
    // In an image 100 high, ink from 10 to 30 moves to start at 100 - 30 = 70.
    if (m_flippedY)
        ink.origin.y = m_image->size().height - ink.top();
    return ink;
}

void Sprite::draw(Canvas& canvas, const DrawState& state)
{
    const Rect content{{}, getContentSize()};
    // Starting at the top with a negative height reverses the image, while the filled area stays
    // the same.
    const Rect flipped{{0, content.top()}, {content.size.width, -content.size.height}};
    canvas.fill({.toWorld = state.toWorld,
                 .rect = content,
                 .color = state.color,
                 .image = m_image.get(),
                 .imageRect = m_flippedY ? flipped : content});
}

} // namespace engine
