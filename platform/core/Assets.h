#pragma once
// Named shared assets (materials, meshes, sprites, sound clips, fonts, animation clips and
// controllers) by kind. Modules register a loader per kind; the content system reads asset files
// and fills the store; fields reach assets by name through LoadContext::ResolveAsset.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

class Assets {
  public:
    // Makes an asset named `name` from its definition in an asset file; errors go to `ctx`.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& name,
                                                        const Json& definition, LoadContext& ctx)>;

    static void RegisterKind(const std::string& kind, Loader loader);
    static const Loader* LoaderFor(const std::string& kind);
    static std::vector<std::string> Kinds();

    static void Add(const std::string& kind, std::shared_ptr<Asset> asset);
    static std::shared_ptr<Asset> Find(const std::string& kind, const std::string& name);
    template <class T>
    static std::shared_ptr<T> Find(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Find(T::kAssetKind, name));
    }
    static const std::map<std::string, std::shared_ptr<Asset>>& All(const std::string& kind);

    // Drops every asset (loaders stay registered).
    static void Clear();
};

}  // namespace ph
