/*
 * Builds each shape by filling a Builder with positions, normals and texture coordinates, joining
 * them by index and finishing with Done(). Vertices must be added before the triangles that use
 * them, because Tri() reads their normals to choose the winding. Where a surface has a hard edge
 * or a texture seam, vertices are repeated at the same place with another normal or coordinate.
 * Sizes below zero become zero and counts are raised to the least that makes a shape; upper limits
 * are left to the caller.
 */
#include "platform/visual/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ph::primitive {
namespace {

constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; every triangle is turned to face the way its vertex normals
// point, so each shape only has to say where its surface is.
struct Builder {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    // The three arrays grow together, so the returned index is valid in each of them.
    int Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(t);
        return static_cast<int>(mesh->vertices.size()) - 1;
    }
    void Tri(int a, int b, int c) {
        const auto& v = mesh->vertices;
        const auto& n = mesh->normals;
        const size_t ia = static_cast<size_t>(a), ib = static_cast<size_t>(b),
                     ic = static_cast<size_t>(c);
        Vector3 face = glm::cross(v[ib] - v[ia], v[ic] - v[ia]);
        if (glm::dot(face, face) < 1e-14f) return;  // collapsed (a pole, a zero radius)
        // Swapping two corners turns the triangle over. For a unit Quad() the first cross product
        // is (0, 0, 1) while the normals sum to (0, 0, -3); the dot product is -3, so b and c
        // change places.
        if (glm::dot(face, n[ia] + n[ib] + n[ic]) < 0) std::swap(b, c);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    }
    // Four corners in order around the quad.
    void Quad(int a, int b, int c, int d) {
        // Both halves share the diagonal a-c. Where two neighbouring corners coincide, as at a
        // sphere's pole, one half collapses and is dropped while the other still closes the
        // surface.
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A grid of rows x cols vertices made by `point(row, col)`: quads between neighbours.
    void GridQuads(int first, int rows, int cols) {
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                // Vertices lie row by row from `first`. Nothing wraps round, so a closed shape
                // must repeat its first column as its last.
                int i = first + r * cols + c;
                Quad(i, i + 1, i + 1 + cols, i + cols);
            }
    }
    std::shared_ptr<Mesh> Done(const char* name) {
        mesh->name = name;
        // Needs all vertices in place, so nothing may be added after Done().
        mesh->RecalculateBounds();
        return mesh;
    }
};

float NonNegative(float v) {
    // The comparison is false for not-a-number too, which therefore also becomes 0.
    return v > 0 ? v : 0;
}

// One face of a box: offsets along the face's right and up axes, in units from the face centre.
// `shape` maps a point on the flat face to the surface point and its normal.
template <class Shape>
void BoxFace(Builder& b, const Vector3& normal, const Vector3& up, const Vector3& half,
             const std::vector<float>& us, const std::vector<float>& vs, Shape&& shape) {
    Vector3 right = glm::cross(up, -normal);  // as seen from outside, looking at the face
    // The axes are unit vectors along x, y or z, so the dot product with their absolute value
    // picks the half size along that axis.
    float halfR = glm::dot(glm::abs(right), half), halfU = glm::dot(glm::abs(up), half);
    Vector3 centre = normal * glm::dot(glm::abs(normal), half);
    // Every face adds its own vertices, even along shared edges, so neighbouring faces can keep
    // different normals.
    int first = static_cast<int>(b.mesh->vertices.size());
    for (float v : vs)
        for (float u : us) {
            Vector3 flat = centre + right * u + up * v;
            Vector3 p, n;
            shape(flat, normal, p, n);
            // Taken from the flat offsets, not the shaped point: u = -halfR gives 0 and u = halfR
            // gives 1, however `shape` bends the surface. A face without width uses the middle of
            // the texture.
            Vector2 t(halfR > 0 ? u / (2 * halfR) + 0.5f : 0.5f,
                      halfU > 0 ? v / (2 * halfU) + 0.5f : 0.5f);
            b.Vertex(p, n, t);
        }
    b.GridQuads(first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
}

struct FaceAxes {
    Vector3 normal, up;
};
// `up` must be perpendicular to `normal`, or the right axis derived from the two would not be a
// unit vector.
constexpr FaceAxes kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, -1}},
};

}  // namespace

// Makes 4 vertices on each of 6 faces, 24 in all, so every face is lit flat. A size of (1, 0.2, 1)
// gives the +x face hr = 0.5 along z and hu = 0.1 along y.
std::shared_ptr<Mesh> Cube(const Vector3& size) {
    Builder b;
    Vector3 half = glm::max(size, Vector3(0)) * 0.5f;
    for (const FaceAxes& f : kFaces) {
        Vector3 right = glm::cross(f.up, -f.normal);
        float hr = glm::dot(glm::abs(right), half), hu = glm::dot(glm::abs(f.up), half);
        BoxFace(b, f.normal, f.up, half, {-hr, hr}, {-hu, hu},
                [](const Vector3& flat, const Vector3& n, Vector3& p, Vector3& outN) {
                    p = flat;
                    outN = n;
                });
    }
    return b.Done("Cube");
}

std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments) {
    Vector3 half = glm::max(size, Vector3(0)) * 0.5f;
    // The thinnest side limits the radius: for size (1, 0.2, 1) a radius of 0.3 becomes 0.1.
    // Without this, `inner` would turn negative and the clamp in `round` would get crossed limits.
    float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (r <= 0) {
        auto cube = Cube(size);
        cube->name = "RoundedBox";
        return cube;
    }
    segments = std::max(segments, 1);
    Vector3 inner = half - Vector3(r);
    // Offsets along one face axis of half-length h: dense over the two rounded bands, a single
    // span over the flat middle.
    auto offsets = [&](float h) {
        // For h = 0.5, r = 0.08 and 3 segments this gives -0.5, -0.473, -0.447, -0.42, then 0.42,
        // 0.447, 0.473, 0.5. When r equals h, both middle values are 0 and Tri() drops the empty
        // strip between them.
        std::vector<float> out;
        for (int i = 0; i <= segments; ++i)
            out.push_back(-h + r * float(i) / float(segments));
        for (int i = 0; i <= segments; ++i)
            out.push_back(h - r + r * float(i) / float(segments));
        return out;
    };
    // Each point of the box surface is pulled onto the rounded surface: the nearest point of the
    // inner box, pushed out by the radius.
    auto round = [&](const Vector3& flat, const Vector3& faceNormal, Vector3& p, Vector3& n) {
        // With half (0.5, 0.1, 0.5) and r = 0.08, the edge point (0.5, 0.1, 0) has its core at
        // (0.42, 0.02, 0). The normal is (0.707, 0.707, 0) and the point moves to about (0.477,
        // 0.077, 0). On the flat middle only the face axis differs, so the point stays where it
        // is.
        Vector3 core = glm::clamp(flat, -inner, inner);
        Vector3 d = flat - core;
        n = glm::length(d) > 1e-6f ? glm::normalize(d) : faceNormal;
        p = core + n * r;
    };
    Builder b;
    for (const FaceAxes& f : kFaces) {
        Vector3 right = glm::cross(f.up, -f.normal);
        BoxFace(b, f.normal, f.up, half, offsets(glm::dot(glm::abs(right), half)),
                offsets(glm::dot(glm::abs(f.up), half)), round);
    }
    return b.Done("RoundedBox");
}

// Rows run from the top pole down and columns from +z towards +x. The last column repeats the
// first position with u = 1, so the texture does not run backwards across the seam. With 4
// segments and 2 rings that is 3 rows of 5, 15 vertices.
std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    radius = NonNegative(radius);
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    for (int j = 0; j <= rings; ++j) {
        float lat = kPi * 0.5f - kPi * float(j) / float(rings);
        for (int i = 0; i <= segments; ++i) {
            float lon = 2 * kPi * float(i) / float(segments);
            Vector3 n(math::Cos(lat) * math::Sin(lon), math::Sin(lat),
                      math::Cos(lat) * math::Cos(lon));
            b.Vertex(n * radius, n, {float(i) / float(segments), 1 - float(j) / float(rings)});
        }
    }
    b.GridQuads(0, rings + 1, segments + 1);
    return b.Done("Sphere");
}

namespace {
// A flat disc at height y facing `ny` (+1 up, -1 down).
void Disc(Builder& b, float radius, float y, float ny, int segments) {
    Vector3 n(0, ny, 0);
    // The disc has vertices of its own, rim included, so its normals stay straight up or down and
    // the edge to the side stays sharp.
    int centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    int first = centre + 1;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * float(i) / float(segments);
        float s = math::Sin(a), c = math::Cos(a);
        b.Vertex({s * radius, y, c * radius}, n, {0.5f + s * 0.5f, 0.5f + c * 0.5f});
    }
    for (int i = 0; i < segments; ++i)
        b.Tri(centre, first + i, first + i + 1);
}
}  // namespace

// The side goes in first, because its quads count vertices from index 0; the two discs append
// theirs after it.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    radius = NonNegative(radius);
    float h = NonNegative(height) * 0.5f;
    segments = std::max(segments, 3);
    Builder b;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * float(i) / float(segments);
        Vector3 n(math::Sin(a), 0, math::Cos(a));
        float u = float(i) / float(segments);
        b.Vertex(Vector3(n.x * radius, h, n.z * radius), n, {u, 1});
        b.Vertex(Vector3(n.x * radius, -h, n.z * radius), n, {u, 0});
    }
    // Even indices are the top rim and odd ones the bottom rim, so this order goes along the top
    // and back along the bottom.
    for (int i = 0; i < segments; ++i)
        b.Quad(2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
    Disc(b, radius, h, 1, segments);
    Disc(b, radius, -h, -1, segments);
    return b.Done("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    radius = NonNegative(radius);
    float full = NonNegative(height), h = full * 0.5f;
    segments = std::max(segments, 3);
    Builder b;
    // The side's normal leans up by the slope: perpendicular to the line from rim to apex.
    auto sideNormal = [&](float a) {
        // The line from rim to apex runs (-radius, full) in (outward, up) terms, and (full,
        // radius) is perpendicular to it. Radius 3 and height 4 give (0.8, 0.6).
        return math::Normalized(Vector3(math::Sin(a) * full, radius, math::Cos(a) * full));
    };
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * float(i) / float(segments),
              a1 = 2 * kPi * float(i + 1) / float(segments);
        float u0 = float(i) / float(segments), u1 = float(i + 1) / float(segments);
        int rim0 =
            b.Vertex({math::Sin(a0) * radius, -h, math::Cos(a0) * radius}, sideNormal(a0), {u0, 0});
        int rim1 =
            b.Vertex({math::Sin(a1) * radius, -h, math::Cos(a1) * radius}, sideNormal(a1), {u1, 0});
        // One point cannot hold the normals of all segments, so each segment has its own apex
        // vertex with the normal of its middle angle.
        int apex = b.Vertex({0, h, 0}, sideNormal((a0 + a1) * 0.5f), {(u0 + u1) * 0.5f, 1});
        b.Tri(rim0, rim1, apex);
    }
    Disc(b, radius, -h, -1, segments);
    return b.Done("Cone");
}

std::shared_ptr<Mesh> Torus(float radius, float tubeRadius, int segments, int sides) {
    radius = NonNegative(radius);
    tubeRadius = NonNegative(tubeRadius);
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Builder b;
    for (int i = 0; i <= segments; ++i) {
        float u = 2 * kPi * float(i) / float(segments);
        Vector3 out(math::Sin(u), 0, math::Cos(u));
        for (int j = 0; j <= sides; ++j) {
            float v = 2 * kPi * float(j) / float(sides);
            Vector3 n = out * math::Cos(v) + Vector3(0, math::Sin(v), 0);
            b.Vertex(out * radius + n * tubeRadius, n,
                     {float(i) / float(segments), float(j) / float(sides)});
        }
    }
    b.GridQuads(0, segments + 1, sides + 1);
    return b.Done("Torus");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    radius = NonNegative(radius);
    // `height` includes both caps. Radius 0.5 and height 2 leave a straight part of 1, so body is
    // 0.5. A height below the diameter leaves 0 and the result is a full sphere, taller than asked
    // for.
    float body = std::max(NonNegative(height) - 2 * radius, 0.0f) * 0.5f;
    float total = 2 * (body + radius);
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    Builder b;
    // Rows from the top pole down: the upper hemisphere raised by half the straight part, then
    // the lower one lowered by it; the gap between the two equator rows is the straight side.
    int rows = 0;
    for (int half = 0; half < 2; ++half) {
        float lift = half == 0 ? body : -body;
        for (int j = 0; j <= rings; ++j) {
            float lat = half == 0 ? kPi * 0.5f * (1 - float(j) / float(rings))
                                  : -kPi * 0.5f * float(j) / float(rings);
            for (int i = 0; i <= segments; ++i) {
                float lon = 2 * kPi * float(i) / float(segments);
                Vector3 n(math::Cos(lat) * math::Sin(lon), math::Sin(lat),
                          math::Cos(lat) * math::Cos(lon));
                Vector3 p = n * radius + Vector3(0, lift, 0);
                // Follows the actual height from 0 at the bottom to 1 at the top, so the straight
                // side gets its due share of the texture although no rows lie inside it.
                float v = total > 0 ? (p.y + total * 0.5f) / total : 0.5f;
                b.Vertex(p, n, {float(i) / float(segments), v});
            }
            ++rows;
        }
    }
    b.GridQuads(0, rows, segments + 1);
    return b.Done("Capsule");
}

std::shared_ptr<Mesh> Star(float radius, float innerRadius, int points, float height) {
    radius = NonNegative(radius);
    // `innerRadius` is a fraction of `radius`, not a length; the clamp keeps the notches from
    // reaching beyond the tips.
    float inner = radius * std::clamp(innerRadius, 0.0f, 1.0f);
    float h = NonNegative(height) * 0.5f;
    points = std::max(points, 3);
    const int corners = 2 * points;
    // Tips on the even corners, notches on the odd ones, going round from +z towards +x.
    auto corner = [&](int i) {
        // The remainder makes the closing corner match corner 0 exactly, so the outline has no gap
        // from rounding.
        float a = kPi * float(i % corners) / float(points);
        float r = i % 2 == 0 ? radius : inner;
        return Vector3(math::Sin(a) * r, 0, math::Cos(a) * r);
    };
    auto capUv = [&](const Vector3& p) {
        return radius > 0 ? Vector2(0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius))
                          : Vector2(0.5f);
    };
    Builder b;
    // Each edge of the outline is a flat side of its own, facing away from the centre.
    for (int i = 0; i < corners; ++i) {
        Vector3 p0 = corner(i), p1 = corner(i + 1);
        // The edge turned by a right angle in the xz plane, which may point either way. With 5
        // points, radius 1 and inner 0.5, the first edge gives (-0.595, 0, -0.294); its dot
        // product with p0 + p1 is negative, so it is flipped outwards.
        Vector3 n(p1.z - p0.z, 0, p0.x - p1.x);
        if (glm::dot(n, p0 + p1) < 0) n = -n;
        n = glm::length(n) > 1e-6f ? glm::normalize(n) : math::Normalized(p0 + p1);
        float u0 = float(i) / float(corners), u1 = float(i + 1) / float(corners);
        int a = b.Vertex(p0 + Vector3(0, h, 0), n, {u0, 1});
        int c = b.Vertex(p1 + Vector3(0, h, 0), n, {u1, 1});
        int d = b.Vertex(p1 - Vector3(0, h, 0), n, {u1, 0});
        int e = b.Vertex(p0 - Vector3(0, h, 0), n, {u0, 0});
        b.Quad(a, c, d, e);
    }
    for (float ny : {1.0f, -1.0f}) {
        Vector3 n(0, ny, 0), lift(0, ny * h, 0);
        // A fan from the centre fills the star despite its notches, since each outline edge can be
        // seen from there. At height 0 the sides collapse and the two caps lie back to back.
        int centre = b.Vertex(lift, n, {0.5f, 0.5f});
        for (int i = 0; i <= corners; ++i)
            b.Vertex(corner(i) + lift, n, capUv(corner(i)));
        for (int i = 0; i < corners; ++i)
            b.Tri(centre, centre + 1 + i, centre + 2 + i);
    }
    return b.Done("Star");
}

// Lies in the xz plane facing +y, with size.y as the depth along z. Two segments give 9 vertices
// and 4 quads.
std::shared_ptr<Mesh> Plane(const Vector2& size, int segments) {
    Vector2 s = glm::max(size, Vector2(0));
    segments = std::max(segments, 1);
    Builder b;
    for (int j = 0; j <= segments; ++j)
        for (int i = 0; i <= segments; ++i) {
            float u = float(i) / float(segments), v = float(j) / float(segments);
            b.Vertex({(u - 0.5f) * s.x, 0, (v - 0.5f) * s.y}, {0, 1, 0}, {u, v});
        }
    b.GridQuads(0, segments + 1, segments + 1);
    return b.Done("Plane");
}

// Stands upright in the xy plane and faces -z, unlike Plane.
std::shared_ptr<Mesh> Quad(const Vector2& size) {
    Vector2 h = glm::max(size, Vector2(0)) * 0.5f;
    Builder b;
    Vector3 n(0, 0, -1);
    int a = b.Vertex({-h.x, -h.y, 0}, n, {0, 0});
    int c = b.Vertex({h.x, -h.y, 0}, n, {1, 0});
    int d = b.Vertex({h.x, h.y, 0}, n, {1, 1});
    int e = b.Vertex({-h.x, h.y, 0}, n, {0, 1});
    b.Quad(a, c, d, e);
    return b.Done("Quad");
}

}  // namespace ph::primitive
