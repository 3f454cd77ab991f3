/*
 * Loads materials from definitions, giving null when a field reports an error, and makes the
 * marked copies that can change without touching the shared one.
 */
#include "platform/visual/Material.h"

namespace ph {

namespace {
constexpr const char* kInstanceSuffix = " (Instance)";
}

std::shared_ptr<Material> Material::CreateInstance() const {
    auto copy = std::make_shared<Material>(*this);
    // "Red" becomes "Red (Instance)"; a copy of that copy keeps the name.
    if (!isInstance_) copy->name = name + kInstanceSuffix;
    copy->isInstance_ = true;
    return copy;
}

std::shared_ptr<Asset> Material::Load(const std::string& name, const Json& definition,
                                      LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    auto material = std::make_shared<Material>();
    LoadFields(definition, *material, ctx, "material");
    if (ctx.errors().size() != errorsBefore) return nullptr;
    material->name = name;
    return material;
}

}  // namespace ph
