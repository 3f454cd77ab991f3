#include "game/utility/RenderParticlesEffect.h"

#include <string>

#include "platform/ui/RawImage.h"
#include "platform/visual/Camera.h"
#include "platform/visual/RenderTexture.h"

namespace ph {

PH_DEFINE_COMPONENT(RenderParticlesEffect)

void RenderParticlesEffect::Awake() {
    if (!particlesCamera) particlesCamera = GetComponent<Camera>();
    renderTexture = std::make_shared<RenderTexture>(imageResolution.x, imageResolution.y, 32);
    // The raw image finds the picture by name among the cameras' pictures.
    renderTexture->name = gameObject().name + " picture";
    if (particlesCamera) particlesCamera->targetTexture = renderTexture;
    if (targetImage && targetImage->texture != renderTexture->name)
        targetImage->texture = renderTexture->name;
}

}  // namespace ph
