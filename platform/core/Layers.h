#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ph {

// A set of layers as a bit mask; ray casts and cameras filter by it.
struct LayerMask {
    int value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1); }
    bool operator==(const LayerMask&) const = default;
};

// The 32 named layers of the build. "Default" is 0 and "UI" is 5; content names the rest.
class Layers {
  public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // empty when unnamed
    static void Define(int layer, std::string name);
    static LayerMask GetMask(const std::vector<std::string>& names);
    static void ResetToDefaults();
};

}  // namespace ph
