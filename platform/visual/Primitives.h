#pragma once
// Procedural meshes that the game's art is composed from. Every primitive is centred on the
// origin, has smooth or flat normals as its shape needs, texture coordinates in [0, 1] and no
// colours. Counts below their minimum are raised to it (3 segments, 2 rings, 1 plane segment)
// and negative sizes count as zero.
#include <memory>

#include "platform/visual/Mesh.h"

namespace ph::primitive {

// A box of `size`, four vertices per face so the edges stay sharp.
std::shared_ptr<Mesh> Cube(const Vector3& size = {1, 1, 1});
// A latitude-longitude sphere: `segments` around the y axis, `rings` from pole to pole.
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// An upright capped cylinder of full `height` along y.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// An upright cone: base disc at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A ring lying in the x-z plane: `radius` to the middle of the tube, `segments` around the ring,
// `sides` around the tube.
std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tubeRadius = 0.2f, int segments = 24,
                            int sides = 12);
// An upright capsule of full `height` (hemispheres included; at least 2 x radius), `rings` per
// hemisphere.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                              int rings = 8);
// An upright star prism of full `height` along y: `points` tips at `radius` in the x-z plane, the
// first towards +z, with notches at `innerRadius` (a share of `radius`, 0..1) between them; flat
// sides, for marks and badges.
std::shared_ptr<Mesh> Star(float radius = 0.5f, float innerRadius = 0.5f, int points = 5,
                           float height = 0.2f);
// A flat grid in the x-z plane facing +y; `size` is (x, z), `segments` cells along each side.
std::shared_ptr<Mesh> Plane(const Vector2& size = {10, 10}, int segments = 10);
// A single rectangle in the x-y plane facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> Quad(const Vector2& size = {1, 1});
// A box of `size` whose edges and corners are rounded with `radius` (clamped to half the
// smallest side), `segments` steps per rounded edge. Radius 0 gives a plain box.
std::shared_ptr<Mesh> RoundedBox(const Vector3& size = {1, 1, 1}, float radius = 0.1f,
                                 int segments = 4);

}  // namespace ph::primitive
