#pragma once
#include <vector>

#include "platform/visual/Renderer.h"

namespace ph {

// A polyline drawn as a flat ribbon through its points, its width and colour running from the
// start values to the end values. Points are world positions with useWorldSpace, otherwise
// local to the object.
class LineRenderer : public Renderer {
    PH_COMPONENT(LineRenderer)
  public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool useWorldSpace = true;
    bool loop = false;  // join the last point back to the first

    template <class V>
    void fields(V& v) {
        Renderer::fields(v);
        v("positions", positions);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("useWorldSpace", useWorldSpace);
        v("loop", loop);
    }
    template <class M>
    static void methods(M& m) {
        m("SetPositionCount", &LineRenderer::SetPositionCount);
    }

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end; negative counts are errors.
    void SetPositionCount(int count);
    // Index errors are logged and change nothing.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;  // zero (and a logged error) for a bad index
    void SetPositions(std::vector<Vector3> points);
    // The points in world space, whatever useWorldSpace says (for the backend and bounds).
    std::vector<Vector3> WorldPositions() const;

    Bounds bounds() const override;
};

}  // namespace ph
