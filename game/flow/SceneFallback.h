#pragma once
#include <string>

namespace ph {

// Where play goes when a scene it asked for cannot be loaded (its content has errors): back to
// the level the player came from, or, coming from the boot scene, on to the next level that
// loads; a notice over that scene says what happened. Installed by RegisterGameTypes.
void RegisterSceneFallback();

// The notice text for a scene that did not load and the scene play went on in.
std::string SceneFallbackMessage(int failed, int shown);

// Seconds the notice stays on screen.
inline constexpr float kSceneFallbackNoticeSeconds = 6;

}  // namespace ph
