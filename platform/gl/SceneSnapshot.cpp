/*
 * Walks the engine's objects once and sorts their enabled components by type, then turns the mesh
 * and skinned renderers it gathered into draw items and shadow bodies. Those two kinds wait for a
 * second step because an outline may sit on a parent that the walk reaches after its child, so the
 * outline map has to be complete before it is searched. Lines, texts and particles need no outline
 * and are stored straight away.
 */
#include "platform/gl/SceneSnapshot.h"

#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/ParticleSystemRenderer.h"
#include "platform/visual/SkinnedMeshRenderer.h"
#include "platform/visual/TextMesh.h"

namespace ph {
namespace {

// Climbs from the object towards the root and returns the first outline met, so a nearer one wins
// over those above it. A scene without outlines skips the climb.
const Outline* OutlineOf(const GameObject& object,
                         const std::unordered_map<const GameObject*, const Outline*>& outlines) {
    if (outlines.empty()) return nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto it = outlines.find(&t->gameObject());
        if (it != outlines.end()) return it->second;
    }
    return nullptr;
}

Vector3 Center(const Mesh& mesh, const Matrix4& model) {
    return Vector3(model * Vector4(mesh.bounds.center, 1));
}

}  // namespace

void SceneSnapshot::Collect() {
    // Clearing keeps the vectors' capacity, so a snapshot that is reused seldom allocates.
    meshes.clear();
    lines.clear();
    particles.clear();
    texts.clear();
    bodies.clear();
    lighting = SceneLighting::Collect();

    std::unordered_map<const GameObject*, const Outline*> outlines;
    std::vector<const MeshRenderer*> plain;
    std::vector<const SkinnedMeshRenderer*> skinned;
    const TypeInfo& meshType = MeshRenderer::StaticType();
    const TypeInfo& skinnedType = SkinnedMeshRenderer::StaticType();
    const TypeInfo& lineType = LineRenderer::StaticType();
    const TypeInfo& particleType = ParticleSystemRenderer::StaticType();
    const TypeInfo& textType = TextMesh::StaticType();
    const TypeInfo& outlineType = Outline::StaticType();
    for (const auto& object : Engine::Get().objects()) {
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            if (!c->isEnabled() || c->markedForDestroy()) continue;
            // Types are compared by address, so only an exact match is collected, not a derived
            // type with its own TypeInfo. That match is also what the static_casts below rely on.
            const TypeInfo* type = &c->type();
            if (type == &meshType) {
                plain.push_back(static_cast<const MeshRenderer*>(c.get()));
            } else if (type == &skinnedType) {
                skinned.push_back(static_cast<const SkinnedMeshRenderer*>(c.get()));
            } else if (type == &lineType) {
                lines.push_back(static_cast<const LineRenderer*>(c.get()));
            } else if (type == &particleType) {
                auto* r = static_cast<const ParticleSystemRenderer*>(c.get());
                // The renderer draws nothing by itself: it needs a system on the same object with
                // at least one particle.
                if (auto* system = object->GetComponent<ParticleSystem>())
                    if (system->particleCount() > 0)
                        particles.push_back({r, system, object->layer});
            } else if (type == &textType) {
                texts.push_back(static_cast<const TextMesh*>(c.get()));
            } else if (type == &outlineType) {
                // emplace keeps the first entry, so of several enabled outlines on one object the
                // earliest component counts.
                outlines.emplace(object.get(), static_cast<const Outline*>(c.get()));
            }
        }
    }

    for (const MeshRenderer* r : plain) {
        const GameObject& go = r->gameObject();
        MeshFilter* filter = go.GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        Matrix4 model = go.transform().localToWorldMatrix();
        const Material* material =
            r->sharedMaterials.empty() ? nullptr : r->sharedMaterials[0].get();
        // The item points at the filter's own shared_ptr and takes no share in the mesh, so the
        // filter must outlive it.
        meshes.push_back({&filter->mesh, model, material, go.layer, OutlineOf(go, outlines),
                          Center(*filter->mesh, model)});
        bodies.push_back({filter->mesh->bounds.Transformed(model), go.layer, r->castShadow});
    }
    for (const SkinnedMeshRenderer* r : skinned) {
        const GameObject& go = r->gameObject();
        bool any = false;
        for (size_t i = 0; i < r->bodyParts.size(); ++i) {
            MeshFilter* part = r->bodyParts[i].part.get();
            if (!part || !part->mesh || !part->gameObject().activeInHierarchy()) continue;
            Matrix4 model = part->transform().localToWorldMatrix();
            auto material = r->PartMaterial(i);
            // The layer comes from the skinned renderer's object, while the outline search starts
            // at the part, so a part can wear its own.
            meshes.push_back({&part->mesh, model, material.get(), go.layer,
                              OutlineOf(part->gameObject(), outlines), Center(*part->mesh, model)});
            any = true;
        }
        // The whole figure gives one body, and none when no part had a mesh to draw.
        if (any) bodies.push_back({r->bounds(), go.layer, r->castShadow});
    }
}

}  // namespace ph
