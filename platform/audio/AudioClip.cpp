/*
 * Makes clips over finished samples or around a checked recipe; the JSON path reads the recipe,
 * then checks its ranges, and yields null if either step reports a fault.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundRecipe.h"
#include "platform/audio/Synthesizer.h"

namespace ph {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const SoundRecipe& recipe,
                                                 LoadContext& ctx) {
    if (!ValidateRecipe(recipe, ctx)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->recipe_ = std::make_shared<const SoundRecipe>(recipe);
    return clip;
}

const std::vector<float>& AudioClip::data() const {
    // Callers racing for the first use wait here for one synthesis, so the vector is never written
    // after a reference to it is out. A clip without a recipe keeps its given samples.
    std::call_once(made_, [this] {
        if (recipe_) samples_ = ph::Synthesize(*recipe_, kSampleRate);
    });
    return samples_;
}

std::shared_ptr<Asset> AudioClip::Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx) {
    SoundRecipe recipe;
    if (!ReadRecipe(definition, recipe, ctx)) return nullptr;
    return Synthesize(name, recipe, ctx);
}

}  // namespace ph
