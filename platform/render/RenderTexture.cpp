/*
 * Builds a render texture from its JSON definition, then checks side lengths and depth, giving
 * null if anything was reported.
 */
#include "platform/render/RenderTexture.h"

namespace ph {

std::shared_ptr<Asset> RenderTexture::Load(const std::string& name, const Json& definition,
                                           LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto texture = std::make_shared<RenderTexture>();
    LoadFields(definition, *texture, ctx, "renderTexture");
    auto positive = [&ctx](const char* key, int value) {
        if (value > 0 && value <= kMaxRenderTextureSide) return;
        ctx.Push(key);
        ctx.Error("must be from 1 to " + std::to_string(kMaxRenderTextureSide));
        ctx.Pop();
    };
    positive("width", texture->width);
    positive("height", texture->height);
    if (texture->depth != 0 && texture->depth != 16 && texture->depth != 24 &&
        texture->depth != 32) {
        ctx.Push("depth");
        ctx.Error("must be 0, 16, 24 or 32");
        ctx.Pop();
    }
    // Compared with the count at entry, so errors already in ctx do not reject this texture.
    // Testing only here lets one load report every bad field.
    if (ctx.errors().size() != errorsBefore) return nullptr;
    texture->name = name;
    return texture;
}

}  // namespace ph
