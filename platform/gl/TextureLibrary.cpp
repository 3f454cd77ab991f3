/*
 * Keeps GL textures painted from sprites and the targets behind render textures, making or
 * renewing them when asked for. Both maps are keyed by raw address, and the weak_ptr in each entry
 * shows whether that address still belongs to the same object or has been reused by a new one.
 * Named tries the sprites first, then the render textures.
 */
#include "platform/gl/TextureLibrary.h"

#include <cmath>

#include "platform/core/Assets.h"
#include "platform/core/Hash.h"
#include "platform/core/Log.h"
#include "platform/gl/FontLibrary.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/SpriteRaster.h"
#include "platform/visual/Camera.h"

namespace ph {

// Covers each sprite field that RasterizeSprite reads. A new field that changes the picture must
// be added here, or the old texture stays in use.
uint64_t TextureLibrary::LookOf(const Sprite& s) {
    return HashOf(s.shape, s.size, s.color, s.outlineColor, s.outlineWidth, s.cornerRadius,
                  s.points, s.innerRadius, s.rotation, s.font.get(), s.codepoint);
}

const GlTexture& TextureLibrary::SpriteTexture(const std::shared_ptr<Sprite>& sprite, float scale) {
    int step = 1;
    // Doubles until the step reaches the scale: 1.5 gives 2 and 3 gives 4. The 0.01 lets 2.005
    // stay at 2 instead of jumping to 4.
    while (step < 8 && float(step) < scale - 0.01f)
        step *= 2;
    SpriteEntry& e = sprites_[{sprite.get(), step}];
    uint64_t look = LookOf(*sprite);
    if (e.source.lock() != sprite || e.look != look || !e.texture.id()) {
        e.source = sprite;
        e.look = look;
        // A null atlas makes this return false, which leaves the glyph blank.
        GlyphSource glyphs = [this](const Font* font, int cp, int px, GlyphCoverage& out) {
            GlyphAtlas* atlas = fonts_.Atlas(font, px);
            return atlas && atlas->Coverage(cp, out);
        };
        Bitmap b = RasterizeSprite(*sprite, float(step), glyphs);
        e.texture.Create(b.width, b.height, TextureFormat::Rgba8, b.rgba.data());
    }
    return e.texture;
}

RenderTarget* TextureLibrary::Target(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    TargetEntry& e = targets_[texture.get()];
    if (e.source.lock() != texture || !e.target) {
        e.source = texture;
        e.target = std::make_unique<RenderTarget>();
    }
    // Runs on each call, so a changed width, height or depth takes effect the next time the target
    // is asked for.
    if (!e.target->Ensure(texture->width, texture->height, texture->depth > 0)) {
        Log::Error("Render texture '" + texture->name + "' could not be made at " +
                   std::to_string(texture->width) + " x " + std::to_string(texture->height));
        // Leaves no failed entry behind, so the next call starts afresh; e is dangling from here
        // on.
        targets_.erase(texture.get());
        return nullptr;
    }
    return e.target.get();
}

std::shared_ptr<RenderTexture> TextureLibrary::FindRenderTexture(const std::string& name) {
    if (auto asset = Assets::Find<RenderTexture>(name)) return asset;
    for (Camera* camera : Camera::activeCameras())
        if (camera->targetTexture && camera->targetTexture->name == name)
            return camera->targetTexture;
    return nullptr;
}

bool TextureLibrary::IsTarget(GLuint id) const {
    for (const auto& [texture, entry] : targets_)
        if (entry.target && entry.target->color().id() == id) return true;
    return false;
}

GLuint TextureLibrary::Named(const std::string& name, float spriteScale) {
    if (name.empty()) return 0;
    // A sprite wins over a render texture of the same name.
    if (auto sprite = Assets::Find<Sprite>(name)) return SpriteTexture(sprite, spriteScale).id();
    if (auto texture = FindRenderTexture(name)) {
        RenderTarget* target = Target(texture);
        return target ? target->color().id() : 0;
    }
    return 0;
}

size_t TextureLibrary::spriteBytes() const {
    size_t bytes = 0;
    for (const auto& [key, entry] : sprites_)
        bytes += size_t(entry.texture.width()) * size_t(entry.texture.height()) * 4;
    return bytes;
}

// Drops only entries whose object is gone: a living sprite keeps a picture for each step it has
// been shown at.
void TextureLibrary::Sweep() {
    std::erase_if(sprites_, [](const auto& kv) { return kv.second.source.expired(); });
    std::erase_if(targets_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace ph
