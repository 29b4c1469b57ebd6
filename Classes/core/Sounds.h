#pragma once

#include <string_view>

namespace quillo {

namespace sound {
inline constexpr const char* Click = "Sound/sfx_button_click.mp3";
inline constexpr const char* Transition = "Sound/sfx_transition.mp3";
inline constexpr const char* Tile = "Sound/bubble.mp3";
inline constexpr const char* RightAnswer = "Sound/SOUND_LC.mp3";
inline constexpr const char* WrongAnswer = "Sound/sfx_wrong_answer.mp3";
inline constexpr const char* LevelUp = "Sound/sfx_level_up.mp3";
inline constexpr const char* Clock = "Sound/sfx_clock.mp3";
inline constexpr const char* FastClock = "Sound/sfx_clock_fast.mp3";
} // namespace sound

// These play only while the sound setting is on.
void playEffect(std::string_view file);
void loopEffect(std::string_view file);
void loopMusic(std::string_view file);
void playClickSound();
void PlayTransitionSound();

/// Stops the music and every effect.
void stopAllSounds();

} // namespace quillo
