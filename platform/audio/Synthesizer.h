#pragma once
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace ph {

// Renders a recipe (already validated) to mono samples at `sampleRate`. The same recipe always
// gives the same samples: noise comes from the recipe's own seed, never from the game's generator.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

// The envelope's level in [0, 1] at `t` seconds into a note of `duration` seconds.
float EnvelopeLevel(const Envelope& envelope, float t, float duration);

}  // namespace ph
