#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

struct SoundRecipe;

// A sound effect: mono float PCM at 48 kHz, made once (synthesised at load or built in code) and
// shared by every source that plays it. Samples never change after creation, so the mixer can
// read them from the audio thread without a lock.
class AudioClip : public Asset {
  public:
    static constexpr const char* kAssetKind = "sound";
    static constexpr int kSampleRate = 48000;

    // A clip over samples made in code (tests, tools).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples);
    // A clip synthesised from a recipe; null, with the faults in `ctx`, if the recipe is invalid.
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SoundRecipe& recipe,
                                                 LoadContext& ctx);
    // The asset loader of kind "sound": reads one named definition of an asset file.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);

    // Length in seconds.
    float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    // Number of sample frames (one float each: the clip is mono).
    int samples() const { return static_cast<int>(samples_.size()); }
    // Every sample, in [-1, 1].
    const std::vector<float>& data() const { return samples_; }
    int frequency() const { return kSampleRate; }  // samples per second
    int channels() const { return 1; }             // always mono

  private:
    std::vector<float> samples_;
};

}  // namespace ph
