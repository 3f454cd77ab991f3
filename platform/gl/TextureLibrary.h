#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gl/GlTexture.h"
#include "platform/gl/RenderTarget.h"
#include "platform/visual/RenderTexture.h"
#include "platform/visual/Sprite.h"

namespace ph {

class FontLibrary;

// The pictures materials, images and raw images name: sprites painted from their description at
// the resolution they are shown at, and the targets cameras draw into. Entries of assets that no
// longer exist are dropped by Sweep.
class TextureLibrary {
  public:
    explicit TextureLibrary(FontLibrary& fonts) : fonts_(fonts) {}

    // The sprite painted at least `scale` times its pixel size (kept in steps of two, up to 8).
    const GlTexture& SpriteTexture(const std::shared_ptr<Sprite>& sprite, float scale);
    // The target a camera draws into for this render texture (made or resized as needed); null
    // when the driver refuses it.
    RenderTarget* Target(const std::shared_ptr<RenderTexture>& texture);
    // A picture by name: a sprite asset, a render texture asset, or the render texture of a
    // camera with that name. 0 when nothing has that name.
    GLuint Named(const std::string& name, float spriteScale = 1);
    // A render texture by name: an asset, else a camera's target texture.
    static std::shared_ptr<RenderTexture> FindRenderTexture(const std::string& name);

    // Whether `id` is the picture of a render texture: a camera draws into it, so it may differ
    // from one frame to the next without being uploaded.
    bool IsTarget(GLuint id) const;

    // Bytes the painted sprites' pictures hold.
    size_t spriteBytes() const;

    // Frees the pictures of sprites and render textures that no longer exist.
    void Sweep();

  private:
    struct SpriteEntry {
        std::weak_ptr<Sprite> source;
        uint64_t look = 0;  // what the sprite looked like when painted
        GlTexture texture;
    };
    struct TargetEntry {
        std::weak_ptr<RenderTexture> source;
        std::unique_ptr<RenderTarget> target;
    };
    static uint64_t LookOf(const Sprite& sprite);

    FontLibrary& fonts_;
    std::map<std::pair<const Sprite*, int>, SpriteEntry> sprites_;
    std::unordered_map<const RenderTexture*, TargetEntry> targets_;
};

}  // namespace ph
