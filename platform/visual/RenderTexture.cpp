/*
 * Builds a render texture from its JSON definition, testing each field before giving up, so one
 * load can report a bad width, height and depth together.
 */
#include "platform/visual/RenderTexture.h"

namespace ph {

std::shared_ptr<Asset> RenderTexture::Load(const std::string& name, const Json& definition,
                                           LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto texture = std::make_shared<RenderTexture>();
    LoadFields(definition, *texture, ctx, "renderTexture");
    const std::string sideRange = "must be from 1 to " + std::to_string(kMaxRenderTextureSide);
    if (texture->width <= 0 || texture->width > kMaxRenderTextureSide)
        ctx.ErrorAt("width", sideRange);
    if (texture->height <= 0 || texture->height > kMaxRenderTextureSide)
        ctx.ErrorAt("height", sideRange);
    if (texture->depth != 0 && texture->depth != 16 && texture->depth != 24 && texture->depth != 32)
        ctx.ErrorAt("depth", "must be 0, 16, 24 or 32");
    // Compared with the count at entry because ctx may already hold errors from elsewhere; only
    // those added here make the result null.
    if (ctx.errors().size() != errorsBefore) return nullptr;
    texture->name = name;
    return texture;
}

}  // namespace ph
