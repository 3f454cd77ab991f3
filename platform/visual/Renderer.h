#pragma once
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/Material.h"

namespace ph {

// Base of everything the backend draws with materials. `sharedMaterials` are the assets as
// authored; material() and materials() swap them for this renderer's own copies the first time
// they are asked for, so a change through them never reaches another renderer. A copy of the
// object (Instantiate) starts out sharing what the original had and makes its own copies later.
class Renderer : public Component {
    PH_COMPONENT(Renderer)
  public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadow = true;

    template <class V>
    void fields(V& v) {
        v("sharedMaterials", sharedMaterials);
        v("castShadow", castShadow);
        v.Property("bounds", [this] { return bounds(); });
        v.Property("materialColors", [this] { return materialColors(); });
    }

    // The first material as authored; setting it replaces slot 0 (no copy is made).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own copy of the first material (made on first access, then the same one).
    std::shared_ptr<Material> material();
    // Puts `m` into slot 0 as it is; later material() calls copy it unless it is already ours.
    void SetMaterial(std::shared_ptr<Material> m);
    // Own copies of every slot, in slot order; the list is a copy, slots change through
    // SetMaterials.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);

    // The colour of each slot as drawn now (this renderer's own copies where it has them), so a
    // tint or a darkening on one renderer shows in its dump.
    std::vector<Color> materialColors() const;

    // Box around what this renderer draws, in world space.
    virtual Bounds bounds() const = 0;
    // Drawn at all: enabled and on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    std::shared_ptr<Material> OwnSlot(size_t slot);
    // Copies this renderer made; kept out of the field list, so object copies never inherit them.
    std::vector<std::shared_ptr<Material>> own_;
};

}  // namespace ph
