#pragma once

#include "core/ui/RoundedShapes.h"

namespace quillo {

/// The colours of one kind of button.
struct ButtonTone {
    Color face;
    Color light;   ///< The edge along the top of the face.
    Color lip;     ///< What shows under the face.
    Color pressed; ///< The face while it is held.
};

/// Each tone means one thing on every screen.
namespace tone {
/// The ordinary step: play, open, buy, share, go on, or leave things as they are.
inline constexpr ButtonTone Amber{{241, 159, 37}, {251, 187, 76}, {184, 106, 22}, {232, 146, 28}};
/// For the step that gives something up for good, and cannot be taken back.
inline constexpr ButtonTone Red{{229, 65, 90}, {244, 113, 127}, {160, 36, 66}, {214, 54, 79}};
/// For what is free: it gets the player something for nothing. Its letters and signs are dark green.
inline constexpr ButtonTone Green{{107, 213, 133}, {154, 234, 169}, {47, 154, 85}, {92, 200, 119}};
} // namespace tone

/// The colour of the letters and signs on a face of the tone.
Color inkOn(const ButtonTone& tone);

/// What every pressable button stands on: a rounded face with a light edge along its top, on a darker lip. Held, the
/// face sinks onto the lip. The plate spans its content size, lip included, and keeps its corners round however it is
/// sized.
class ButtonPlate final : public RoundedShapes {
public:
    static constexpr float Lip = 10;  ///< How far the face stands above the bottom, and sinks when held.
    static constexpr float Light = 4; ///< The height of the light edge.
    static constexpr float Corner = 20;

    ButtonPlate(Size size, const ButtonTone& tone, bool pressed);

    void resize(Size size);

private:
    void addStrip(float bottom, float top, Color color);

    ButtonTone m_tone;
    bool m_pressed;
};

} // namespace quillo
