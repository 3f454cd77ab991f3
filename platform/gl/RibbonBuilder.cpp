/*
 * Cleans the input points, measures the length along them, then walks them once, giving each a
 * left and a right edge point square to both the line and the direction to the eye. Width and
 * colour follow the share of the length covered, not the point's index.
 */
#include "platform/gl/RibbonBuilder.h"

#include <algorithm>

#include "platform/gl/MeshProgram.h"

namespace ph {

std::vector<RibbonEdge> BuildRibbon(const std::vector<Vector3>& input, bool loop, float startWidth,
                                    float endWidth, const Color& startColor, const Color& endColor,
                                    const ViewState& view) {
    // Repeated points carry no direction; drop them.
    std::vector<Vector3> p;
    for (const Vector3& v : input)
        if (p.empty() || glm::distance(p.back(), v) > 1e-5f) p.push_back(v);
    // Repeating the first point makes the closing segment one like any other. A triangle thus
    // holds four points, hence the test for more than three below.
    if (loop && p.size() > 2 && glm::distance(p.front(), p.back()) > 1e-5f) p.push_back(p.front());
    if (p.size() < 2) return {};

    std::vector<float> length(p.size(), 0.0f);
    for (size_t i = 1; i < p.size(); ++i)
        length[i] = length[i - 1] + glm::distance(p[i - 1], p[i]);
    float total = std::max(length.back(), 1e-6f);
    bool closed = loop && p.size() > 3 && glm::distance(p.front(), p.back()) < 1e-5f;

    std::vector<RibbonEdge> out;
    Vector3 lastSide(1, 0, 0);
    for (size_t i = 0; i < p.size(); ++i) {
        Vector3 in, outDir;
        if (i > 0) in = glm::normalize(p[i] - p[i - 1]);
        if (i + 1 < p.size()) outDir = glm::normalize(p[i + 1] - p[i]);
        // Both ends of a closed loop are one point, so they share the same two directions and
        // their edges meet.
        if (closed && (i == 0 || i + 1 == p.size())) {
            in = glm::normalize(p[p.size() - 1] - p[p.size() - 2]);
            outDir = glm::normalize(p[1] - p[0]);
        }
        if (i == 0 && !closed) in = outDir;
        if (i + 1 == p.size() && !closed) outDir = in;
        Vector3 toEye = view.orthographic ? -view.forward : view.eye - p[i];
        auto sideOf = [&](const Vector3& dir) {
            Vector3 s = glm::cross(dir, toEye);
            float len = glm::length(s);
            // A segment pointing straight at the eye has no sideways direction; the previous
            // point's side stands in.
            return len > 1e-6f ? s / len : lastSide;
        };
        Vector3 sideIn = sideOf(in), sideOut = sideOf(outDir);
        Vector3 side = sideIn + sideOut;
        float len = glm::length(side);
        // Where the line doubles back the two sides cancel out, so the outgoing one is used.
        side = len > 1e-4f ? side / len : sideOut;
        // Stretch at corners so the band keeps its width across both segments.
        float cosHalf = std::max(glm::dot(side, sideOut), 0.5f);
        lastSide = side;
        float t = length[i] / total;
        // At a right-angled bend seen face-on cosHalf is about 0.71, so a width of 2 gives a half
        // of 1.41 instead of 1.
        float half = 0.5f * ((1 - t) * startWidth + t * endWidth) / cosHalf;
        out.push_back(
            {p[i] + side * half, p[i] - side * half, Color::Lerp(startColor, endColor, t), t});
    }
    return out;
}

}  // namespace ph
