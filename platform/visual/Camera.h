#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Layers.h"
#include "platform/core/Ray.h"
#include "platform/core/TypeInfo.h"
#include "platform/visual/RenderTexture.h"

namespace ph {

// What the camera's picture starts from each frame.
PH_ENUM(CameraClearFlags, SolidColor, Depth, Nothing)

// A view of the scene from the object's position, looking along its forward (+z) with its up
// (+y). Screen points are pixels with y up from the bottom edge and z the distance in front of
// the camera along its forward axis; viewport points are the same with x and y in [0, 1].
// The picture is the screen unless targetTexture is set.
class Camera : public Component {
    PH_COMPONENT(Camera)
  public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units (the least it shows)
    // The picture shape (width / height) an orthographic view is authored for. On a narrower
    // picture the view shows more above and below, so that the width seen at this shape stays in
    // view (a phone taller than the layout was made for); on a wider one `orthographicSize`
    // holds. 0: the height alone decides.
    float referenceAspect = 0;
    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask{-1};
    float depth = 0;  // cameras draw in increasing depth order
    std::shared_ptr<RenderTexture> targetTexture;

    template <class V>
    void fields(V& v) {
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("referenceAspect", referenceAspect);
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("cullingMask", cullingMask);
        v("depth", depth);
        v("targetTexture", targetTexture);
        v.Property("aspect", [this] { return aspect(); });
        v.Property("viewSize", [this] { return viewSize(); });
    }

    Camera();
    ~Camera() override;

    // Cameras on active objects, enabled or not, in creation order.
    static std::vector<Camera*> activeCameras();
    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation order).
    static std::vector<Camera*> allCameras();

    // Size of the picture: the target texture's, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
    // Half the height an orthographic view shows: orthographicSize, grown on a picture narrower
    // than referenceAspect so that the authored width stays in view.
    float viewSize() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through a point of the picture (z of the point is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // For the backend: world to eye space in the usual GL form (eye looks down -z), and eye to
    // clip space with depth in [-1, 1]. projection * view maps a world point to clip space.
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;

  private:
    // The world point in the camera's own axes: x right, y up, z forward.
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 FromCameraSpace(const Vector3& local) const;
};

}  // namespace ph
