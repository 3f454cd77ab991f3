#pragma once
// Everything game code needs from the scene-side rendering data.
#include "platform/core/Bounds.h"
#include "platform/visual/Animation.h"
#include "platform/visual/AnimationClip.h"
#include "platform/visual/Animator.h"
#include "platform/visual/AnimatorController.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Font.h"
#include "platform/visual/Light.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/Material.h"
#include "platform/visual/Mesh.h"
#include "platform/visual/MeshDefinition.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/ParticleSystemRenderer.h"
#include "platform/visual/Primitives.h"
#include "platform/visual/RenderTexture.h"
#include "platform/visual/Renderer.h"
#include "platform/visual/SkinnedMeshRenderer.h"
#include "platform/visual/Sprite.h"
#include "platform/visual/TextMesh.h"

namespace ph {

// Registers the render component types and the loaders of the render asset kinds (mesh,
// material, animationClip, animatorController, font, sprite, renderTexture). Idempotent.
void RegisterRenderTypes();

}  // namespace ph
