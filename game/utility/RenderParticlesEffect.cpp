#include "game/utility/RenderParticlesEffect.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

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
