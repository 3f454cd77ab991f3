#pragma once
#include <memory>

#include "platform/core/Core.h"

namespace ph {

class Camera;
class RawImage;
class RenderTexture;

// Films particle effects with a camera of their own into a picture that a UI raw image shows, so
// effects in the 3D world can play inside a screen-space panel (the win panel's celebration).
class RenderParticlesEffect : public Component {
    PH_COMPONENT(RenderParticlesEffect)
  public:
    // The camera whose view becomes the picture; the camera on this object when not set.
    Ref<Camera> particlesCamera;
    // Width and height of the picture in pixels.
    Vector2Int imageResolution{256, 256};
    // The UI picture that shows what the camera films.
    Ref<RawImage> targetImage;
    // The picture the camera draws into; made at creation.
    std::shared_ptr<RenderTexture> renderTexture;

    template <class V>
    void fields(V& v) {
        v("particlesCamera", particlesCamera);
        v("imageResolution", imageResolution);
        v("targetImage", targetImage);
        v("renderTexture", renderTexture);
    }

    void Awake() override;
};

}  // namespace ph
