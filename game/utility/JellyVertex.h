#pragma once
#include "platform/core/Core.h"

namespace ph {

// One simulated point of a jelly mesh: it follows its vertex's rest position through a damped
// spring, one step per physics step.
struct JellyVertex {
    // The index of the vertex it moves.
    int ID = 0;
    // The point's world position.
    Vector3 Position{0, 0, 0};
    // The point's velocity, in world units per step.
    Vector3 Velocity{0, 0, 0};
    // The last spring force.
    Vector3 Force{0, 0, 0};

    JellyVertex() = default;
    JellyVertex(int id, Vector3 pos) : ID(id), Position(pos) {}

    template <class V>
    void fields(V& v) {
        v("ID", ID);
        v("Position", Position);
        v("Velocity", Velocity);
        v("Force", Force);
    }

    // Moves the point one step towards `target`; a point that has as good as settled lands on it.
    void Shake(Vector3 target, float mass, float stiffness, float damping);
};

}  // namespace ph
