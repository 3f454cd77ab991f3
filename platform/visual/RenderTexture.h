#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

// A side of a render texture is at most this many pixels.
inline constexpr int kMaxRenderTextureSide = 8192;

// A picture a camera draws into instead of the screen; a UI raw image can show it. Headless it is
// only its size.
class RenderTexture : public Asset {
  public:
    static constexpr const char* kAssetKind = "renderTexture";

    int width = 256;
    int height = 256;
    int depth = 24;  // bits of the depth buffer; 0 for none

    RenderTexture() = default;
    RenderTexture(int w, int h, int depthBits = 24) : width(w), height(h), depth(depthBits) {}

    template <class V>
    void fields(V& v) {
        v("width", width);
        v("height", height);
        v("depth", depth);
    }

    // The loader of the "renderTexture" asset kind.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);
};

}  // namespace ph
