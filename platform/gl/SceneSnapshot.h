#pragma once
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/gl/SceneLighting.h"

namespace ph {

class GameObject;
class LineRenderer;
class Material;
class Mesh;
class Outline;
class ParticleSystem;
class ParticleSystemRenderer;
class TextMesh;

// One mesh to draw: a MeshRenderer's mesh or one part of a SkinnedMeshRenderer.
struct MeshItem {
    const std::shared_ptr<Mesh>* mesh;
    Matrix4 model;
    const Material* material;  // null: plain white, lit
    int layer;                 // of the renderer's object, for camera culling masks
    const Outline* outline;    // the nearest enabled Outline at or above the part, or null
    Vector3 center;            // world centre, for sorting see-through meshes
};

// A renderer's world box, for the blob shadows: casters throw them onto what lies below.
struct ShadowBody {
    Bounds bounds;
    int layer;
    bool casts;
};

// The particles of one ParticleSystem and the renderer that draws them.
struct ParticleItem {
    const ParticleSystemRenderer* renderer;
    const ParticleSystem* system;
    int layer;
};

// Everything the scene holds to draw this frame, read once from the engine and shared by every
// camera: visible renderers on active objects (templates never), 3D texts and the lights. The
// pointers are good for the current frame only.
struct SceneSnapshot {
    std::vector<MeshItem> meshes;
    std::vector<const LineRenderer*> lines;
    std::vector<ParticleItem> particles;
    std::vector<const TextMesh*> texts;
    std::vector<ShadowBody> bodies;
    SceneLighting lighting;

    void Collect();
};

}  // namespace ph
