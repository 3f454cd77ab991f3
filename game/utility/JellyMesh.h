#pragma once
#include <memory>
#include <vector>

#include "game/utility/JellyVertex.h"
#include "platform/core/Core.h"

namespace ph {

class Mesh;
class MeshRenderer;

// Makes an object's mesh wobble like jelly: every vertex follows its rest position through a
// damped spring, more the higher it sits on the object, so a moved object sways at the top and
// settles. The shape is rebuilt from the rest shape every physics step and never drifts.
class JellyMesh : public Component {
    PH_COMPONENT(JellyMesh)
  public:
    // How strongly the wobble shows at the top of the object (nothing at the bottom).
    float Intensity = 0.7f;
    // The springs' mass.
    float Mass = 0.7f;
    // The springs' stiffness.
    float Stiffness = 0.1f;
    // The share of its velocity a point keeps per physics step.
    float Damping = 0.7f;
    // The object's own mesh: the rest shape.
    std::shared_ptr<Mesh> _originalMesh;
    // The copy that is deformed and drawn.
    std::shared_ptr<Mesh> _meshClone;
    // The renderer whose world box says where the top and the bottom are.
    Ref<MeshRenderer> _renderer;
    // One simulated point per vertex, in vertex order.
    std::vector<JellyVertex> _jellyVertices;
    // The vertex positions being built for this step (local space).
    std::vector<Vector3> _vertexArray;

    template <class V>
    void fields(V& v) {
        v("Intensity", Intensity);
        v("Mass", Mass);
        v("Stiffness", Stiffness);
        v("Damping", Damping);
        v("_originalMesh", _originalMesh);
        v("_meshClone", _meshClone);
        v("_renderer", _renderer);
        v("_jellyVertices", _jellyVertices);
        v("_vertexArray", _vertexArray);
    }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace ph
