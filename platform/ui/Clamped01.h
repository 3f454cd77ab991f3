#pragma once
#include <cmath>

#include "platform/core/Fields.h"

namespace ph {

// A float kept in [0, 1]: every write clamps, so neither game code nor a scene file can leave a
// fill amount or an alpha out of range. Reads as a plain float.
class Clamped01 {
  public:
    Clamped01(float v = 0) : value_(Clamp(v)) {}
    Clamped01& operator=(float v) {
        value_ = Clamp(v);
        return *this;
    }
    Clamped01& operator+=(float d) { return *this = value_ + d; }
    Clamped01& operator-=(float d) { return *this = value_ - d; }
    operator float() const { return value_; }

  private:
    static float Clamp(float v) { return std::isnan(v) ? 0.0f : math::Clamp01(v); }
    float value_;
};

template <>
struct FieldOps<Clamped01> : PlainCopy<Clamped01> {
    static Json Dump(const Clamped01& v) { return ShortestDouble(v); }
    static void Load(const Json& j, Clamped01& v, LoadContext& ctx) {
        float f = 0;
        if (LoadFloat(j, f, ctx, "a number from 0 to 1")) v = f;
    }
};

}  // namespace ph
