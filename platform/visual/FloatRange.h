#pragma once
#include "platform/core/Fields.h"
#include "platform/core/Random.h"

namespace ph {

// A value drawn between two ends (both included), or a constant when they are equal. Files write
// a number for a constant or [min, max] for a range.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}

    float Draw() const { return min == max ? min : Random::Range(min, max); }
    bool operator==(const FloatRange&) const = default;
};

template <>
struct FieldOps<FloatRange> : PlainCopy<FloatRange> {
    static Json Dump(const FloatRange& r) {
        if (r.min == r.max) return ShortestDouble(r.min);
        return Json::array({ShortestDouble(r.min), ShortestDouble(r.max)});
    }
    static void Load(const Json& j, FloatRange& r, LoadContext& ctx) {
        if (j.is_number()) {
            float f = 0;
            if (LoadFloat(j, f, ctx)) r = FloatRange(f);
            return;
        }
        float v[2] = {0, 0};
        if (!j.is_array()) {
            WrongType(ctx, "a number or [min, max]", j);
            return;
        }
        if (LoadFloats(j, v, 2, 2, ctx)) r = FloatRange(v[0], v[1]);
    }
};

}  // namespace ph
