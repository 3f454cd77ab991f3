/*
 * Converts points between world, viewport and screen space, builds picking rays and the view and
 * projection matrices, and lists the cameras in use. Screen conversions go through viewport space,
 * which in turn goes through the camera's own axes. The picture size comes from the target texture
 * or the screen, and its aspect feeds both the point conversions and the projection matrix, so a
 * change to the view's extent has to be made in both.
 */
#include "platform/visual/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Screen.h"
#include "platform/core/TypeList.h"

namespace ph {

PH_DEFINE_COMPONENT(Camera)

namespace {
constexpr float kMinDepth = 1e-6f;  // keeps points on the camera plane out of a division by zero
}  // namespace

// Registration lasts as long as the object does, whether or not it is enabled, which is why main
// and allCameras test isEnabled themselves.
Camera::Camera() {
    TypeList<Camera>::Of().Add(this);
}

Camera::~Camera() {
    TypeList<Camera>::Of().Remove(this);
}

std::vector<Camera*> Camera::activeCameras() {
    return TypeList<Camera>::Of().Active();
}

Camera* Camera::main() {
    for (Camera* c : activeCameras())
        if (c->isEnabled() && c->gameObject().tag == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : activeCameras())
        if (c->isEnabled()) out.push_back(c);
    // The sort has to be stable: cameras of equal depth keep the order of the list they came from.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    // At least 1, so that the aspect and the screen conversions never divide by a zero texture
    // size.
    return targetTexture ? std::max(targetTexture->width, 1) : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? std::max(targetTexture->height, 1) : Screen::height();
}

float Camera::viewSize() const {
    float a = aspect();
    // With orthographicSize 5, referenceAspect 2 and a square picture this gives 10. The
    // half-width is then 10 * 1, the same as the authored 5 * 2.
    if (referenceAspect > 0 && a > 0 && a < referenceAspect)
        return orthographicSize * referenceAspect / a;
    return orthographicSize;
}

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    // Undoes the position first, then the rotation. The object's scale plays no part.
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(const Vector3& local) const {
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 p = ToCameraSpace(world);
    float halfH, halfW;
    if (orthographic) {
        halfH = viewSize();
        halfW = halfH * aspect();
    } else {
        // The view widens with distance: at depth z the half-height is z * tan(fov / 2).
        float z = std::fabs(p.z) < kMinDepth ? (p.z < 0 ? -kMinDepth : kMinDepth) : p.z;
        halfH = z * math::Tan(fieldOfView * 0.5f * math::kDeg2Rad);
        halfW = halfH * aspect();
    }
    // With a 90 degree field of view and aspect 1, camera-space (2, 0, 4) has half extents of 4
    // and lands at x = 0.5 + 2 / 8 = 0.75. The z returned is the true depth, not the adjusted one.
    // Behind a perspective camera the extents are negative and x and y come out mirrored, so
    // callers should check the sign of z.
    return {0.5f + p.x / (2 * halfW), 0.5f + p.y / (2 * halfH), p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // In perspective the extent scales with v.z, so at depth 0 each viewport point gives the
    // camera's position.
    float halfH = orthographic ? viewSize() : v.z * math::Tan(fieldOfView * 0.5f * math::kDeg2Rad);
    float halfW = halfH * aspect();
    return FromCameraSpace({(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z});
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel and differ only in origin; perspective rays fan out from the
    // camera's position.
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4 Camera::viewMatrix() const {
    // Camera space has z forward; GL eye space looks down -z, hence the flipped z row.
    Matrix4 toCamera = glm::mat4_cast(glm::inverse(transform().rotation()));
    // glm::translate multiplies on the right, so a point is moved first and rotated second.
    toCamera = glm::translate(toCamera, -transform().position());
    Matrix4 flip(1);
    // A point 5 units ahead of the camera ends up at eye z = -5.
    flip[2][2] = -1;
    return flip * toCamera;
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        float halfH = viewSize(), halfW = halfH * aspect();
        return glm::ortho(-halfW, halfW, -halfH, halfH, nearClipPlane, farClipPlane);
    }
    // A right-handed projection into -1..1 depth, as glm::perspective makes, with the engine's
    // own tangent.
    const float tanHalf = math::Tan(fieldOfView * 0.5f * math::kDeg2Rad);
    Matrix4 m(0.0f);
    m[0][0] = 1 / (aspect() * tanHalf);
    m[1][1] = 1 / tanHalf;
    m[2][2] = -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane);
    // glm indexes column first, so this makes clip w equal to -z, the distance ahead. With near 1
    // and far 3, the z terms are -2 and -3: eye z = -1 gives -1 / 1 = -1, and eye z = -3 gives 3 /
    // 3 = 1. Equal clip planes would divide by zero.
    m[2][3] = -1;
    m[3][2] = -(2 * farClipPlane * nearClipPlane) / (farClipPlane - nearClipPlane);
    return m;
}

}  // namespace ph
