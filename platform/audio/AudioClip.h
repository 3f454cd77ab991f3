#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

struct SoundRecipe;

// A sound effect: mono float PCM at 48 kHz, made once (built in code, or synthesised from its
// recipe the first time its samples are asked for, which keeps synthesis off the way to the
// first frame) and shared by every source that plays it. Samples never change once made, so the
// mixer can read them from the audio thread without a lock.
class AudioClip : public Asset {
  public:
    static constexpr const char* kAssetKind = "sound";
    static constexpr int kSampleRate = 48000;

    // A clip over samples made in code (tests, tools).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples);
    // A clip synthesised from a recipe (checked now, made when first used); null, with the
    // faults in `ctx`, if the recipe is invalid.
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SoundRecipe& recipe,
                                                 LoadContext& ctx);
    // The asset loader of kind "sound": reads one named definition of an asset file.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);

    // Length in seconds.
    float length() const { return static_cast<float>(data().size()) / kSampleRate; }
    // Number of sample frames (one float each: the clip is mono).
    int samples() const { return static_cast<int>(data().size()); }
    // Every sample, in [-1, 1] (synthesised here the first time, on any thread).
    const std::vector<float>& data() const;
    int frequency() const { return kSampleRate; }  // samples per second
    int channels() const { return 1; }             // always mono

  private:
    std::shared_ptr<const SoundRecipe> recipe_;  // what the samples are made from, if synthesised
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
};

}  // namespace ph
