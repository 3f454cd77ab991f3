/*
 * Keeps one process-wide table of 32 layer names and translates between names, indices and bit
 * masks. An empty string marks an unnamed slot, and all functions reach the table through Names().
 */
#include "platform/core/Layers.h"

#include <array>

namespace ph {
namespace {
// The table is built on the first call, so it is ready whenever it is first needed.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

// Empty slots are skipped, so an empty name gives -1; a duplicated name gives the lowest index.
int Layers::NameToLayer(std::string_view name) {
    const auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i)
        if (!n[i].empty() && n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

// Unknown names add no bit. With the default names, "Default" and "UI" give 1 | 32 = 33.
LayerMask Layers::GetMask(const std::vector<std::string>& names) {
    LayerMask m;
    for (const auto& name : names) {
        int l = NameToLayer(name);
        if (l >= 0) m.value |= 1 << l;
    }
    return m;
}

void Layers::ResetToDefaults() {
    auto& n = Names();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace ph
