/*
 * Stores loaders by kind, and assets by kind and then name, in one process-wide store. The two
 * maps are independent: an asset can be added under a kind that has no loader.
 */
#include "platform/core/Assets.h"

namespace ph {
namespace {
struct Store {
    std::map<std::string, Assets::Loader> loaders;
    std::map<std::string, std::map<std::string, std::shared_ptr<Asset>>> assets;
};
Store& S() {
    static Store s;
    return s;
}
}  // namespace

void Assets::RegisterKind(const std::string& kind, Loader loader) {
    S().loaders[kind] = std::move(loader);
}

const Assets::Loader* Assets::LoaderFor(const std::string& kind) {
    auto it = S().loaders.find(kind);
    return it == S().loaders.end() ? nullptr : &it->second;
}

std::vector<std::string> Assets::Kinds() {
    std::vector<std::string> out;
    for (const auto& [k, v] : S().loaders)
        out.push_back(k);
    return out;
}

void Assets::Add(const std::string& kind, std::shared_ptr<Asset> asset) {
    // A null asset is ignored. A second asset of the same name replaces the first, which lives on
    // while someone still shares it.
    if (asset) S().assets[kind][asset->name] = std::move(asset);
}

std::shared_ptr<Asset> Assets::Find(const std::string& kind, const std::string& name) {
    auto k = S().assets.find(kind);
    if (k == S().assets.end()) return nullptr;
    auto it = k->second.find(name);
    return it == k->second.end() ? nullptr : it->second;
}

const std::map<std::string, std::shared_ptr<Asset>>& Assets::All(const std::string& kind) {
    // Indexing creates an empty map for an unknown kind, so there is always something to refer to;
    // the reference ends with Clear().
    return S().assets[kind];
}

void Assets::Clear() {
    S().assets.clear();
}

}  // namespace ph
