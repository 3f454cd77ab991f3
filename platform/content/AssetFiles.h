#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace ph {

// Asset files: {"<kind>": {"<name>": {definition}}, ...}. Each definition is made by the loader
// its kind registered with Assets::RegisterKind and lands in the Assets store. Definitions may
// name other assets; those are made first, whatever file or order they are in.
class AssetFiles {
  public:
    // Takes the definitions of one parsed file; errors name `shownName` and the JSON path.
    static void Add(const Json& doc, const std::string& shownName,
                    std::vector<std::string>& errors);
    // Makes every definition taken so far that is not made yet.
    static void LoadAll(std::vector<std::string>& errors);
    // The asset `name` of `kind`: from the store, or made now from its definition.
    static std::shared_ptr<Asset> Resolve(const std::string& kind, const std::string& name);
    // Forgets every definition (the store is cleared separately with Assets::Clear).
    static void Clear();
};

}  // namespace ph
