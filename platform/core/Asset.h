#pragma once
#include <string>

namespace ph {

// Shared data that scene objects point at by name (materials, meshes, clips, ...). Fields hold
// assets as std::shared_ptr<T>; each asset type names its registry with kAssetKind.
class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

}  // namespace ph
