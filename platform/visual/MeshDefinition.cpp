/*
 * Builds a mesh asset from a JSON definition. LoadMeshAsset hands it to Build, which takes off the
 * "flat" key and sends the rest to the table of primitives, to FromLists or to FromParts.
 * FromParts calls Build again for every part, so composed meshes can nest. Problems are gathered
 * in the LoadContext instead of stopping at the first one, and Build compares the error count
 * before and after, so a mesh built along with an error is dropped.
 */
#include "platform/visual/MeshDefinition.h"

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/visual/MeshCompose.h"
#include "platform/visual/Primitives.h"

namespace ph {
namespace {

// Parameter sets of the primitives, with the defaults of primitive::*.
struct BoxParams {
    Vector3 size{1, 1, 1};
    template <class V>
    void fields(V& v) {
        v("size", size);
    }
};
// The sphere entry in the table refuses fewer than 3 segments or 2 rings.
struct SphereParams {
    float radius = 0.5f;
    int segments = 24, rings = 16;
    template <class V>
    void fields(V& v) {
        v("radius", radius);
        v("segments", segments);
        v("rings", rings);
    }
};
// Both shapes read the same keys; the cone entry passes in its own starting height.
struct RoundParams {  // cylinder; a cone is half as tall by default
    float radius = 0.5f, height = 2.0f;
    int segments = 24;
    template <class V>
    void fields(V& v) {
        v("radius", radius);
        v("height", height);
        v("segments", segments);
    }
};
struct TorusParams {
    float radius = 0.5f, tubeRadius = 0.2f;
    int segments = 24, sides = 12;
    template <class V>
    void fields(V& v) {
        v("radius", radius);
        v("tubeRadius", tubeRadius);
        v("segments", segments);
        v("sides", sides);
    }
};
struct CapsuleParams {
    float radius = 0.5f, height = 2.0f;
    int segments = 24, rings = 8;
    template <class V>
    void fields(V& v) {
        v("radius", radius);
        v("height", height);
        v("segments", segments);
        v("rings", rings);
    }
};
// innerRadius is held to 0..1 by Checks::Share, whereas radius only has to be non-negative.
struct StarParams {
    float radius = 0.5f, innerRadius = 0.5f, height = 0.2f;
    int points = 5;
    template <class V>
    void fields(V& v) {
        v("radius", radius);
        v("innerRadius", innerRadius);
        v("points", points);
        v("height", height);
    }
};
struct PlaneParams {
    Vector2 size{10, 10};
    int segments = 10;
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("segments", segments);
    }
};
struct QuadParams {
    Vector2 size{1, 1};
    template <class V>
    void fields(V& v) {
        v("size", size);
    }
};
struct RoundedBoxParams {
    Vector3 size{1, 1, 1};
    float radius = 0.1f;
    int segments = 4;
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("radius", radius);
        v("segments", segments);
    }
};
// The explicit lists as a definition writes them. Bounds are not a key, because FromLists computes
// them from the vertices.
struct RawMesh {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    template <class V>
    void fields(V& v) {
        v("vertices", vertices);
        v("normals", normals);
        v("uv", uv);
        v("colors", colors);
        v("triangles", triangles);
    }
};

// Range checks shared by the primitives; each names the offending key.
struct Checks {
    // Must stay declared before errorsBefore, whose initialiser reads it.
    LoadContext& ctx;
    // Taken when the Checks object is made, which in the table is after Params. ok() therefore
    // covers range errors only; a key that failed to load is caught by the count in Build.
    size_t errorsBefore = ctx.errors().size();
    // False once anything was reported: a refused count must never reach the mesh builder.
    bool ok() const { return ctx.errors().size() == errorsBefore; }
    void NotNegative(const char* key, float value) {
        // Written as a negated comparison so that NaN is refused too; `value < 0` would let it
        // through.
        if (!(value >= 0)) ctx.ErrorAt(key, "must not be negative");
    }
    // Counts of segments, rings and sides: at least `min`, and at most kMaxMeshSegments so a typo
    // cannot ask for a mesh that fills the memory.
    void Count(const char* key, int value, int min) {
        if (value < min || value > kMaxMeshSegments)
            ctx.ErrorAt(key, "must be from " + std::to_string(min) + " to " +
                                 std::to_string(kMaxMeshSegments) + ", got " +
                                 std::to_string(value));
    }
    void NonNegative(const char* key, const Vector3& v) {
        // One message covers the whole vector, and a NaN in any component is refused as well.
        if (!(v.x >= 0 && v.y >= 0 && v.z >= 0)) ctx.ErrorAt(key, "sizes must not be negative");
    }
    void Share(const char* key, float value) {
        if (!(value >= 0 && value <= 1)) ctx.ErrorAt(key, "must be from 0 to 1");
    }
    // The added z of 0 always passes, so x and y decide.
    void NonNegative(const char* key, const Vector2& v) { NonNegative(key, Vector3(v, 0)); }
};

// Reads the parameters over the defaults already in `p`; "primitive" is not one of them.
template <class P>
P Params(const Json& definition, LoadContext& ctx, const char* what, P p = {}) {
    // Works on a copy, since the caller's definition is const and Build still holds the original.
    Json rest = definition;
    rest.erase("primitive");
    LoadFields(rest, p, ctx, what);
    return p;
}

using Make = std::function<std::shared_ptr<Mesh>(const Json&, LoadContext&)>;

// The table is built on the first call and kept. Its order is the order in which Build lists the
// known names, and a new primitive needs only an entry here. An entry that takes counts must
// return null when its checks fail, so that the builder never sees a refused count.
const std::vector<std::pair<const char*, Make>>& Primitives() {
    static const std::vector<std::pair<const char*, Make>> table = {
        {"cube",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<BoxParams>(j, ctx, "cube");
             // There is no count to guard here, so the cube is made even after a size error; Build
             // then drops it because of the reported error.
             Checks{ctx}.NonNegative("size", p.size);
             return primitive::Cube(p.size);
         }},
        {"sphere",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<SphereParams>(j, ctx, "sphere");
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.Count("segments", p.segments, 3);
             c.Count("rings", p.rings, 2);
             return c.ok() ? primitive::Sphere(p.radius, p.segments, p.rings) : nullptr;
         }},
        {"cylinder",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<RoundParams>(j, ctx, "cylinder");
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.NotNegative("height", p.height);
             c.Count("segments", p.segments, 3);
             return c.ok() ? primitive::Cylinder(p.radius, p.height, p.segments) : nullptr;
         }},
        {"cone",
         [](const Json& j, LoadContext& ctx) {
             // The starting values go in through the last argument of Params, so {"primitive":
             // "cone", "radius": 1} gives radius 1, height 1 and 24 segments.
             RoundParams cone;
             cone.height = 1.0f;
             auto p = Params<RoundParams>(j, ctx, "cone", cone);
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.NotNegative("height", p.height);
             c.Count("segments", p.segments, 3);
             return c.ok() ? primitive::Cone(p.radius, p.height, p.segments) : nullptr;
         }},
        {"torus",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<TorusParams>(j, ctx, "torus");
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.NotNegative("tubeRadius", p.tubeRadius);
             c.Count("segments", p.segments, 3);
             c.Count("sides", p.sides, 3);
             return c.ok() ? primitive::Torus(p.radius, p.tubeRadius, p.segments, p.sides)
                           : nullptr;
         }},
        {"capsule",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<CapsuleParams>(j, ctx, "capsule");
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.NotNegative("height", p.height);
             c.Count("segments", p.segments, 3);
             c.Count("rings", p.rings, 1);
             return c.ok() ? primitive::Capsule(p.radius, p.height, p.segments, p.rings) : nullptr;
         }},
        {"star",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<StarParams>(j, ctx, "star");
             Checks c{ctx};
             c.NotNegative("radius", p.radius);
             c.Share("innerRadius", p.innerRadius);
             c.Count("points", p.points, 3);
             c.NotNegative("height", p.height);
             return c.ok() ? primitive::Star(p.radius, p.innerRadius, p.points, p.height) : nullptr;
         }},
        {"plane",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<PlaneParams>(j, ctx, "plane");
             Checks c{ctx};
             c.NonNegative("size", p.size);
             c.Count("segments", p.segments, 1);
             return c.ok() ? primitive::Plane(p.size, p.segments) : nullptr;
         }},
        {"quad",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<QuadParams>(j, ctx, "quad");
             // As with the cube, a refused size is left to Build to turn into a null mesh.
             Checks{ctx}.NonNegative("size", p.size);
             return primitive::Quad(p.size);
         }},
        {"roundedBox",
         [](const Json& j, LoadContext& ctx) {
             auto p = Params<RoundedBoxParams>(j, ctx, "roundedBox");
             Checks c{ctx};
             c.NonNegative("size", p.size);
             c.NotNegative("radius", p.radius);
             c.Count("segments", p.segments, 1);
             return c.ok() ? primitive::RoundedBox(p.size, p.radius, p.segments) : nullptr;
         }},
    };
    return table;
}

// Makes a mesh from explicit lists. Errors from LoadFields do not stop it, so disagreeing lists
// can be reported in the same pass; Build refuses the result either way.
std::shared_ptr<Mesh> FromLists(const Json& definition, LoadContext& ctx) {
    RawMesh raw;
    LoadFields(definition, raw, ctx, "mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(raw.vertices);
    mesh->normals = std::move(raw.normals);
    mesh->uv = std::move(raw.uv);
    mesh->colors = std::move(raw.colors);
    mesh->triangles = std::move(raw.triangles);
    // Validation comes before anything is derived, so the normals below are computed from indices
    // known to be in range.
    std::string problem = mesh->Validate();
    if (!problem.empty()) {
        ctx.Error(problem);
        return nullptr;
    }
    // Normals given in the definition are kept; only a mesh without them gets smooth ones.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Where a part of a composed mesh sits, and the colour its vertices take.
struct PartPlacement {
    // The defaults leave a part where it is, at its own size, and white leaves its vertex colours
    // unchanged.
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    Color color{1, 1, 1, 1};
    template <class V>
    void fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("color", color);
    }
};

// Declared ahead because FromParts and Build call each other.
std::shared_ptr<Mesh> Build(const Json& definition, LoadContext& ctx);

// Joins the parts in list order. A bad part sets `mesh` to null but the loop goes on, so problems
// in later parts are reported too, while nothing more is appended.
std::shared_ptr<Mesh> FromParts(const Json& parts, LoadContext& ctx) {
    PathStep step(ctx, "parts");
    std::shared_ptr<Mesh> mesh;
    if (!parts.is_array() || parts.empty()) {
        WrongType(ctx, "a list of part definitions", parts);
    } else {
        mesh = std::make_shared<Mesh>();
        for (size_t i = 0; i < parts.size(); ++i) {
            PathStep item(ctx, i);
            const Json& part = parts[i];
            if (!part.is_object()) {
                WrongType(ctx, "a part definition object", part);
                mesh = nullptr;
            } else {
                // Splits the part in two, so that each reader gets only its own keys:
                // {"primitive": "cube", "position": [0, 1, 0]} becomes a `where` with the position
                // and a `shape` with the primitive. Without the split, a nested "parts" could not
                // be placed, since Build accepts no key beside it but "flat".
                Json shape = part, where = Json::object();
                for (const char* key : {"position", "rotation", "scale", "color"}) {
                    if (!part.contains(key)) continue;
                    where[key] = part[key];
                    shape.erase(key);
                }
                PartPlacement at;
                // Counted before the placement is read, so an error there rejects the part even
                // when its shape builds well.
                size_t errorsBefore = ctx.errors().size();
                LoadFields(where, at, ctx, "part");
                std::shared_ptr<Mesh> piece = Build(shape, ctx);
                if (!piece || ctx.errors().size() != errorsBefore) {
                    mesh = nullptr;
                } else if (mesh) {
                    // The rightmost factor applies first: scale, then rotation, then position.
                    // Without rotation, a vertex at x = 1 with scale 2 and position 5 lands at 7,
                    // not at 12.
                    Matrix4 placement = glm::translate(Matrix4(1), at.position) *
                                        glm::mat4_cast(math::Euler(at.rotation)) *
                                        glm::scale(Matrix4(1), at.scale);
                    AppendMesh(*mesh, *piece, placement, at.color);
                    // Checked after each part, so growth stops with the part that passes the
                    // limit; exactly kMaxMeshVertices is still allowed.
                    if (mesh->vertices.size() > kMaxMeshVertices) {
                        ctx.Error("the parts so far have " + std::to_string(mesh->vertices.size()) +
                                  " vertices, more than a mesh may have (" +
                                  std::to_string(kMaxMeshVertices) + ")");
                        mesh = nullptr;
                    }
                }
            }
        }
    }
    return mesh;
}

// A mesh from one definition: a primitive, explicit lists or parts, shaded flat on request.
std::shared_ptr<Mesh> Build(const Json& definition, LoadContext& ctx) {
    size_t errorsBefore = ctx.errors().size();
    if (!definition.is_object()) {
        WrongType(ctx, "an object with a \"primitive\", \"vertices\" or \"parts\"", definition);
        return nullptr;
    }
    // The key is taken out of the copy because the branches below would otherwise count it or try
    // to read it as a field. A value of the wrong type is reported and building goes on, so other
    // problems show up as well.
    bool flat = false;
    Json shape = definition;
    if (auto f = definition.find("flat"); f != definition.end()) {
        if (f->is_boolean()) {
            flat = f->get<bool>();
        } else {
            PathStep step(ctx, "flat");
            WrongType(ctx, "true or false", *f);
        }
        shape.erase("flat");
    }
    std::shared_ptr<Mesh> mesh;
    // Looked up only after the erase above, which may invalidate iterators into `shape`.
    auto it = shape.find("primitive");
    if (shape.contains("parts")) {
        // With "flat" already gone, "parts" must be the only key left: {"parts": [...], "flat":
        // true} passes, and an added "primitive" is refused.
        if (shape.size() != 1) {
            ctx.Error("a mesh of \"parts\" has no other keys than \"flat\"");
            return nullptr;
        }
        mesh = FromParts(shape["parts"], ctx);
    } else if (it == shape.end()) {
        if (!shape.contains("vertices")) {
            ctx.Error("a mesh needs a \"primitive\", a \"vertices\" list or \"parts\"");
            return nullptr;
        }
        mesh = FromLists(shape, ctx);
    } else if (!it->is_string()) {
        PathStep step(ctx, "primitive");
        WrongType(ctx, "a primitive name", *it);
        return nullptr;
    } else {
        std::string kind = it->get<std::string>();
        std::string known;
        // The loop does not stop at a match, because it also gathers the names for the message
        // below.
        for (const auto& [primitiveName, make] : Primitives()) {
            if (kind == primitiveName) mesh = make(shape, ctx);
            known += known.empty() ? primitiveName : std::string(", ") + primitiveName;
        }
        // Where an entry itself answers null, its checks have reported why. No mesh and no new
        // error therefore means that the name matched nothing.
        if (!mesh && ctx.errors().size() == errorsBefore)
            ctx.ErrorAt("primitive", "unknown primitive \"" + kind + "\" (known: " + known + ")");
    }
    // Also drops a mesh that was made although one of its keys was refused.
    if (!mesh || ctx.errors().size() != errorsBefore) return nullptr;
    // Done last, so on a composed mesh it covers all the parts and replaces their normals. A part
    // with its own "flat" is split before it is appended, which lets flat and smooth parts share
    // one mesh.
    if (flat) mesh = FlatShaded(*mesh);
    return mesh;
}

}  // namespace

// Only the finished mesh is named here. On null the reasons are already in `ctx`.
std::shared_ptr<Asset> LoadMeshAsset(const std::string& name, const Json& definition,
                                     LoadContext& ctx) {
    std::shared_ptr<Mesh> mesh = Build(definition, ctx);
    if (!mesh) return nullptr;
    mesh->name = name;
    return mesh;
}

}  // namespace ph
