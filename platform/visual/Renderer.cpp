/*
 * Hands out materials either as authored or as copies owned by this renderer. A copy takes its
 * original's place in sharedMaterials, and own_ just remembers which entries are copies, so
 * readers such as materialColors() need only the one list.
 */
#include "platform/visual/Renderer.h"

#include <algorithm>

namespace ph {

PH_DEFINE_COMPONENT(Renderer)

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
}

// `slot` must be below sharedMaterials.size(). `m` refers into the list, so assigning to it
// changes the slot itself. Two slots with the same authored material get separate copies.
std::shared_ptr<Material> Renderer::OwnSlot(size_t slot) {
    std::shared_ptr<Material>& m = sharedMaterials[slot];
    if (!m) return nullptr;
    if (std::find(own_.begin(), own_.end(), m) != own_.end()) return m;
    m = m->CreateInstance();
    own_.push_back(m);
    // Forget copies no slot uses any more, so swapping materials back and forth stays small.
    std::erase_if(own_, [this](const std::shared_ptr<Material>& o) {
        // The new copy already sits in its slot, so this search keeps it.
        return std::find(sharedMaterials.begin(), sharedMaterials.end(), o) ==
               sharedMaterials.end();
    });
    return m;
}

std::shared_ptr<Material> Renderer::material() {
    return sharedMaterials.empty() ? nullptr : OwnSlot(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i)
        OwnSlot(i);
    return sharedMaterials;
}

std::vector<Color> Renderer::materialColors() const {
    std::vector<Color> out;
    // An empty slot gives transparent black, so colour i still belongs to slot i.
    for (const auto& m : sharedMaterials)
        out.push_back(m ? m->color : Color{0, 0, 0, 0});
    return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    sharedMaterials = std::move(list);
}

}  // namespace ph
