/*
 * Fills two registries in one call: component types go to TypeRegistry, and each asset kind is
 * paired in Assets with the function that loads it.
 */
#include "platform/core/Assets.h"
#include "platform/visual/Render.h"

namespace ph {

void RegisterRenderTypes() {
    // Renderer has no entry: its bounds() is pure virtual, so no object of exactly that type can
    // exist.
    TypeRegistry::Register<MeshFilter>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<SkinnedMeshRenderer>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<ParticleSystemRenderer>();
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<Animation>();
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<TextMesh>();
    TypeRegistry::Register<Outline>();

    // Mesh loads through a free function, the other kinds through a static Load of their class.
    Assets::RegisterKind(Mesh::kAssetKind, LoadMeshAsset);
    Assets::RegisterKind(Material::kAssetKind, Material::Load);
    Assets::RegisterKind(AnimationClip::kAssetKind, AnimationClip::Load);
    Assets::RegisterKind(AnimatorController::kAssetKind, AnimatorController::Load);
    Assets::RegisterKind(Font::kAssetKind, Font::Load);
    Assets::RegisterKind(Sprite::kAssetKind, Sprite::Load);
    Assets::RegisterKind(RenderTexture::kAssetKind, RenderTexture::Load);
}

}  // namespace ph
