/*
 * Holds the points of a line and derives its world positions and box from them. The indexed
 * accessors check the index first and report a bad one through BadIndex, while the box is built
 * from WorldPositions, so it follows useWorldSpace as well.
 */
#include "platform/visual/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ph {

PH_DEFINE_COMPONENT(LineRenderer)

namespace {
// With three points the message names the range 0..2.
void BadIndex(const LineRenderer& line, const char* what, int index) {
    Log::Error(std::string("LineRenderer.") + what + " on '" + line.gameObject().name +
               "': index " + std::to_string(index) + " is outside 0.." +
               std::to_string(line.positionCount() - 1));
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer.positionCount on '" + gameObject().name +
                   "': " + std::to_string(count) + " is negative");
        return;
    }
    positions.resize(static_cast<size_t>(count), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return BadIndex(*this, "SetPosition", index);
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        BadIndex(*this, "GetPosition", index);
        return Vector3(0);
    }
    return positions[static_cast<size_t>(index)];
}

// Replaces the whole list, so the position count becomes the size of `points`.
void LineRenderer::SetPositions(std::vector<Vector3> points) {
    positions = std::move(points);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    Matrix4 m = transform().localToWorldMatrix();
    // The fourth component of 1 makes the matrix's translation apply to the point.
    for (const Vector3& p : positions)
        out.push_back(Vector3(m * Vector4(p, 1)));
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Bounds(transform().position(), Vector3(0));
    // Starting from the first point keeps the world origin out of the box unless the line reaches
    // it.
    Bounds b(points[0], Vector3(0));
    for (const Vector3& p : points)
        b.Encapsulate(p);
    // The wider end decides: widths 0.1 and 0.3 expand the box by 0.3.
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

}  // namespace ph
