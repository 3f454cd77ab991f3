#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace ph {

// How the backend lights a surface: lit by the key light, flat colour, alpha-blended, or lit with
// the colours of the rainbow running over it (the rainbow figures: their colour is every colour).
PH_ENUM(Shading, Lit, Unlit, Transparent, Rainbow)

// Surface look shared by every renderer that names it. Changing a shared material changes every
// user; a renderer's material() gives it an own copy to change instead.
class Material : public Asset {
  public:
    static constexpr const char* kAssetKind = "material";

    Color color{1, 1, 1, 1};
    Color emissionColor{0, 0, 0, 1};  // added to the lit colour; black is no glow
    Shading shading = Shading::Lit;
    std::string texture;  // a sprite or texture name; empty for none

    template <class V>
    void fields(V& v) {
        v("color", color);
        v("emissionColor", emissionColor);
        v("shading", shading);
        v("texture", texture);
    }

    // A copy named "<name> (Instance)" (an instance of an instance keeps a single suffix).
    std::shared_ptr<Material> CreateInstance() const;
    // True for copies made by CreateInstance.
    bool isInstance() const { return isInstance_; }

    // The loader of the "material" asset kind.
    static std::shared_ptr<Asset> Load(const std::string& name, const Json& definition,
                                       LoadContext& ctx);

  private:
    bool isInstance_ = false;
};

}  // namespace ph
