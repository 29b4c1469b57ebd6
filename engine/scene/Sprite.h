#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A picture from the assets, anchored at its centre. Picture files hold two pixels to the design unit.
class Sprite : public Node {
public:
    /// A missing image gives an empty sprite and one log line.
    explicit Sprite(std::string_view image);

    const std::string& getImage() const;
    /// Takes the new image's size, and keeps children and transform.
    void setImage(std::string_view image);
    void setFlippedY(bool flipped);
    /// The part of the picture that is not clear, in the sprite's own space.
    Rect getInkBox() const;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::string m_name;
    ImageUse m_image;
    bool m_flippedY = false;
};

} // namespace engine
