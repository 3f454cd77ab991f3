/*
 * Checks mesh building from generated shapes to meshes loaded from JSON, along with copying,
 * bounds and normals. A shared table of primitives feeds the tests for well-formedness and
 * winding, which build a new mesh from each entry. The loading tests pass definitions through the
 * asset loader and compare the resulting geometry, or the error text when a definition is
 * rejected. Throughout, a triangle's front is the side that cross(b - a, c - a) points to, and the
 * normals are expected to agree with it.
 */
#include "RenderFixture.h"

#include <functional>

namespace ph::test {
namespace {

class MeshTest : public RenderTest {};

struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    // True when each face looks away from the origin, which the star also satisfies despite its
    // notches. It is false for the torus, whose inner side faces the origin, and for the plane and
    // quad, where the origin lies in the surface and the dot product would be 0.
    bool convex;
    // For the star, z runs from -0.809 to 1, so the centre is (1 - 0.809) / 2 = 0.0955 while the
    // shape itself is still built around the origin.
    Vector3 center{0, 0, 0};  // of the bounds: an odd star reaches further to its first tip
};

const std::vector<PrimitiveCase>& Cases() {
    static const std::vector<PrimitiveCase> cases = {
        {"cube",
         [] {
             return primitive::Cube({2, 3, 4});
         },
         {2, 3, 4},
         true},
        {"sphere", [] { return primitive::Sphere(1.5f, 16, 8); }, {3, 3, 3}, true},
        {"cylinder", [] { return primitive::Cylinder(0.5f, 3, 12); }, {1, 3, 1}, true},
        {"cone", [] { return primitive::Cone(1, 2, 12); }, {2, 2, 2}, true},
        {"capsule", [] { return primitive::Capsule(0.5f, 3, 12, 4); }, {1, 3, 1}, true},
        {"roundedBox",
         [] {
             return primitive::RoundedBox({1, 0.4f, 2}, 0.1f, 3);
         },
         {1, 0.4f, 2},
         true},
        {"torus", [] { return primitive::Torus(1, 0.25f, 16, 8); }, {2.5f, 0.5f, 2.5f}, false},
        // Tips at 1 round from +z: x reaches sin 72°, the back notches' side cos 36°.
        {"star",
         [] { return primitive::Star(1, 0.4f, 5, 0.3f); },
         {1.902f, 0.3f, 1.809f},
         true,
         {0, 0, 0.0955f}},
        {"plane",
         [] {
             return primitive::Plane({4, 6}, 3);
         },
         {4, 0, 6},
         false},
        {"quad",
         [] {
             return primitive::Quad({2, 1});
         },
         {2, 1, 0},
         false},
    };
    return cases;
}

TEST_F(MeshTest, PrimitivesAreWellFormedAndFitTheirSize) {
    for (const PrimitiveCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> m = c.make();
        // Validate returns a description of the problem, so an empty string means it found none.
        EXPECT_EQ(m->Validate(), "");
        EXPECT_GT(m->triangles.size(), 0u);
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->uv.size(), m->vertices.size());
        ExpectNear(m->bounds.center, c.center, 0.01f);
        ExpectNear(m->bounds.size(), c.size, 0.02f);
        for (const Vector3& n : m->normals)
            EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    }
}

TEST_F(MeshTest, PrimitiveTrianglesFaceOutwards) {
    // cross(b - a, c - a) is a triangle's front; on a convex shape it points away from the centre,
    // and on every shape it agrees with the vertex normals.
    for (const PrimitiveCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> m = c.make();
        // Failures are counted and checked once per shape, so a bad generator gives one message
        // instead of one per triangle. A triangle that fails both checks counts twice.
        int wrong = 0;
        for (size_t t = 0; t < m->triangles.size(); t += 3) {
            const size_t a = static_cast<size_t>(m->triangles[t]),
                         b = static_cast<size_t>(m->triangles[t + 1]),
                         d = static_cast<size_t>(m->triangles[t + 2]);
            Vector3 face =
                glm::cross(m->vertices[b] - m->vertices[a], m->vertices[d] - m->vertices[a]);
            Vector3 centroid = (m->vertices[a] + m->vertices[b] + m->vertices[d]) / 3.0f;
            // The shapes are built around the origin, so the centroid itself serves as the outward
            // direction. A zero-area triangle has a zero cross product and is counted as wrong
            // too.
            if (c.convex && glm::dot(face, centroid) <= 0) ++wrong;
            // This check also covers the shapes that are not convex. The sum of the normals needs
            // no normalising because just the sign of the dot product matters.
            if (glm::dot(face, m->normals[a] + m->normals[b] + m->normals[d]) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    // The quad faces a camera that looks along +z.
    EXPECT_EQ(primitive::Quad()->normals[0], Vector3(0, 0, -1));
}

TEST_F(MeshTest, RoundedBoxCornersAreRoundAndFacesFlat) {
    // Half the side is 1, so the inner corner sits at 1 - 0.5 = 0.5 on each axis, 0.866 from the
    // centre. Adding the radius gives 1.366, against 1.732 for a sharp corner.
    std::shared_ptr<Mesh> m = primitive::RoundedBox({2, 2, 2}, 0.5f, 4);
    float farthest = 0;
    for (const Vector3& v : m->vertices)
        farthest = std::max(farthest, glm::length(v));
    // A sharp corner would sit at sqrt(3); the rounded one is inner corner + radius.
    EXPECT_NEAR(farthest, std::sqrt(3.0f) * 0.5f + 0.5f, 1e-4f);
    // With radius 0 the 4 segments must add nothing: the vertex count is that of a plain cube.
    EXPECT_EQ(primitive::RoundedBox({1, 1, 1}, 0, 4)->vertexCount(),
              primitive::Cube()->vertexCount());
    // A radius larger than the box allows is clamped: the result stays inside the box.
    ExpectNear(primitive::RoundedBox({1, 0.2f, 1}, 5, 3)->bounds.size(), {1, 0.2f, 1});
}

TEST_F(MeshTest, CopyIsIndependentOfTheOriginal) {
    std::shared_ptr<Mesh> original = primitive::Cube();
    std::shared_ptr<Mesh> copy = original->Copy();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->vertices, original->vertices);
    EXPECT_EQ(copy->triangles, original->triangles);

    std::vector<Vector3> moved = copy->vertices;
    for (Vector3& v : moved)
        v.y += 2;
    // SetVertices has to refresh the bounds as well, since the centre is expected at y 2 below
    // with no call to RecalculateBounds.
    copy->SetVertices(moved);
    EXPECT_NEAR(original->vertices[0].y, copy->vertices[0].y - 2, 1e-6f);
    ExpectNear(copy->bounds.center, {0, 2, 0});
    ExpectNear(original->bounds.center, {0, 0, 0});
}

TEST_F(MeshTest, MeshFilterCopiesTheSharedMeshOnFirstWriteAccess) {
    std::shared_ptr<Mesh> shared = primitive::Cube();
    GameObject* go = GameObject::Create("jelly");
    auto* filter = go->AddComponent<MeshFilter>();
    // Assigning the field leaves the mesh shared, so the first GetMesh makes a copy. SetMesh, used
    // further down, hands the mesh over and no copy follows.
    filter->mesh = shared;

    std::shared_ptr<Mesh> own = filter->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Cube (Instance)");
    // The copy is made once and kept: a second call returns the same pointer, and sharedMesh now
    // gives the copy as well.
    EXPECT_EQ(filter->GetMesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    own->vertices[0] = {9, 9, 9};
    EXPECT_NE(shared->vertices[0], own->vertices[0]);

    // A copy of the object shares the own mesh until it asks for one of its own.
    MeshFilter* clone = Instantiate(*filter);
    // This has to be read before the clone's first GetMesh, which replaces the mesh it shares with
    // its source.
    EXPECT_EQ(clone->sharedMesh(), own);
    EXPECT_NE(clone->GetMesh(), own);
    EXPECT_EQ(clone->GetMesh()->vertices[0], Vector3(9, 9, 9));
    // Copying a mesh that is already an instance must not add the suffix a second time.
    EXPECT_EQ(clone->GetMesh()->name, "Cube (Instance)");

    // A mesh handed over with SetMesh is written to in place.
    std::shared_ptr<Mesh> handed = shared->Copy();
    filter->SetMesh(handed);
    EXPECT_EQ(filter->GetMesh(), handed);
    EXPECT_EQ(GameObject::Create("empty")->AddComponent<MeshFilter>()->GetMesh(), nullptr);
}

TEST_F(MeshTest, RecalculateNormalsAveragesTheFacesAroundEachVertex) {
    Mesh m;
    // Two triangles folded along the x axis: one in the x-z plane facing +y, one facing -z.
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    // For 0, 2, 1 the edges are +z and +x, whose cross product is +y; for 0, 3, 1 they are +y and
    // +x, giving -z. Vertices 0 and 1 belong to both triangles, and the equal areas make their
    // average (0, 1, -1) normalised.
    m.triangles = {0, 2, 1, 0, 3, 1};
    m.RecalculateNormals();
    ExpectNear(m.normals[2], {0, 1, 0});
    ExpectNear(m.normals[3], {0, 0, -1});
    ExpectNear(m.normals[0], glm::normalize(Vector3(0, 1, -1)));
    m.RecalculateBounds();
    ExpectNear(m.bounds.max(), {1, 1, 1});
}

TEST_F(MeshTest, BoundsGrowContainAndOverlap) {
    // The arguments are the centre and the full size, so this box runs from -1 to 1 on each axis.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // the boundary is inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {3, 1, 1});
    ExpectNear(b.center, {1, 0, 0});
    // The grown box ends at x 3. A box of size 2 centred at 4 starts exactly there, while one
    // centred at 4.5 starts at 3.5 and leaves a gap.
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_NEAR(b.max().y, 5.5f, 1e-6f);
}

TEST_F(MeshTest, DefinitionsNamePrimitivesWithTheirParameters) {
    auto tile =
        LoadAsset<Mesh>("Tile", Json::parse(R"({"primitive": "roundedBox", "size": [1, 0.2, 1],
                                                        "radius": 0.05, "segments": 2})"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name, "Tile");
    ExpectNear(tile->bounds.size(), {1, 0.2f, 1});
    EXPECT_EQ(Assets::Find<Mesh>("Tile"), tile);

    auto cone = LoadAsset<Mesh>("Hat", Json::parse(R"({"primitive": "cone", "radius": 0.25})"));
    ASSERT_NE(cone, nullptr);
    ExpectNear(cone->bounds.size(), {0.5f, 1, 0.5f});  // a cone is 1 tall unless told

    // No normals are given, so the loader must compute them from the winding: edges +y and +x give
    // -z.
    auto wedge = LoadAsset<Mesh>("Wedge", Json::parse(R"({"vertices": [[0,0,0], [1,0,0], [0,1,0]],
                                                         "triangles": [0, 2, 1]})"));
    ASSERT_NE(wedge, nullptr);
    ExpectNear(wedge->normals[0], {0, 0, -1});  // clockwise as seen from -z
    EXPECT_TRUE(ctx.errors().empty());
}

TEST_F(MeshTest, PartsMergeIntoOneMeshPlacedAndColoured) {
    auto top = LoadAsset<Mesh>("Top", Json::parse(R"({"parts": [
        {"primitive": "cube"},
        {"primitive": "cube", "position": [0, 2, 0], "scale": [2, 1, 1], "color": "#ff0000"},
        {"primitive": "cube", "position": [3, 0, 0], "scale": [-1, 1, 1]}]})"));
    ASSERT_NE(top, nullptr);
    const int cube = primitive::Cube()->vertexCount();
    ASSERT_EQ(top->vertexCount(), 3 * cube);
    EXPECT_EQ(top->triangles.size(), 3 * primitive::Cube()->triangles.size());
    // The second cube is stretched to x -1..1 and raised to y 1.5..2.5, and the third covers x
    // 2.5..3.5. Together with the first they give these corners.
    ExpectNear(top->bounds.min(), {-1, -0.5f, -0.5f});
    ExpectNear(top->bounds.max(), {3.5f, 2.5f, 0.5f});
    // The first part keeps white, the second takes its colour.
    EXPECT_EQ(top->colors[0], (Color{1, 1, 1, 1}));
    // Parts are appended in order, so the second part's vertices start at index cube and the
    // third's at 2 * cube.
    EXPECT_EQ(top->colors[size_t(cube)], (Color{1, 0, 0, 1}));
    // A mirrored part still faces outwards: every triangle's winding agrees with its normals.
    for (int v = 2 * cube; v < top->vertexCount(); ++v)
        EXPECT_NEAR(glm::length(top->normals[size_t(v)]), 1, 1e-5);
    auto winding = [&](size_t t) {
        const Vector3& a = top->vertices[size_t(top->triangles[t])];
        Vector3 face = glm::cross(top->vertices[size_t(top->triangles[t + 1])] - a,
                                  top->vertices[size_t(top->triangles[t + 2])] - a);
        return glm::dot(face, top->normals[size_t(top->triangles[t])]) > 0;
    };
    // Triangle 0 belongs to the unmirrored first part and is the reference. A negative scale on
    // one axis reverses the winding, so the mirrored part matches only if its index order is
    // swapped back.
    for (size_t t = 0; t < top->triangles.size(); t += 3)
        EXPECT_EQ(winding(t), winding(0)) << "triangle " << t / 3;
    EXPECT_TRUE(ctx.errors().empty());
}

TEST_F(MeshTest, FlatShadingGivesEachTriangleItsFaceNormal) {
    auto gem = LoadAsset<Mesh>(
        "Gem", Json::parse(R"({"primitive": "sphere", "segments": 6, "rings": 3, "flat": true})"));
    ASSERT_NE(gem, nullptr);
    // Flat shading needs three unshared vertices per triangle. The loop below depends on this
    // layout, as it reads the normals by t directly and not through the index list.
    ASSERT_EQ(size_t(gem->vertexCount()), gem->triangles.size());
    for (size_t t = 0; t < gem->triangles.size(); t += 3) {
        EXPECT_EQ(gem->normals[t], gem->normals[t + 1]);
        EXPECT_EQ(gem->normals[t], gem->normals[t + 2]);
    }
}

TEST_F(MeshTest, BadDefinitionsAreReportedWithTheirPath) {
    struct Bad {
        const char* json;
        const char* error;
    };
    // Each error is a fragment to be found in the message. 4294967299 is 2^32 + 3 and would wrap
    // to a plausible 3 if narrowed to 32 bits before the range check; 1e39 exceeds the largest
    // float.
    const Bad cases[] = {
        {R"({"primitive": "pyramid"})", "primitive: unknown primitive \"pyramid\""},
        {R"({"primitive": "sphere", "radius": 1, "slices": 8})", "slices: unknown field of sphere"},
        {R"({"primitive": "cylinder", "segments": 2})", "segments: must be from 3 to 256, got 2"},
        {R"({"primitive": "sphere", "segments": 1000000000})",
         "segments: must be from 3 to 256, got 1000000000"},
        {R"({"primitive": "plane", "segments": 100000})", "segments: must be from 1 to 256"},
        {R"({"primitive": "torus", "sides": 4294967299})",
         "sides: 4294967299 is out of range (an integer from -2147483648 to 2147483647)"},
        {R"({"primitive": "cube", "size": [1, 1e39, 1]})",
         "size[1]: 1e+39 is out of range (a float)"},
        {R"({"primitive": "cube", "size": [1, -1, 1]})", "size: sizes must not be negative"},
        {R"({"primitive": "star", "innerRadius": 1.5})", "innerRadius: must be from 0 to 1"},
        {R"({"primitive": 3})", "primitive: expected a primitive name"},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0, 1]})",
         "triangle index 1 at [2] is not a vertex"},
        {R"({"size": [1, 1, 1]})", "needs a \"primitive\", a \"vertices\" list or \"parts\""},
        {R"([1, 2])", "expected an object"},
        {R"({"parts": []})", "parts: expected a list of part definitions"},
        {R"({"parts": [{"primitive": "cube", "color": 3}]})", "parts[0].color: expected"},
        {R"({"parts": [{"primitive": "cube"}], "radius": 1})", "no other keys than \"flat\""},
        {R"({"primitive": "cube", "flat": 1})", "flat: expected true or false"},
    };
    // Parts that add up to more vertices than a mesh may have.
    Json many = Json::array();
    // Each sphere keeps to the segment limit of 256 but has roughly 65,000 vertices, so twenty
    // come to about 1.3 million, and only the total is too large.
    for (int i = 0; i < 20; ++i)
        many.push_back({{"primitive", "sphere"}, {"segments", 256}, {"rings", 256}});
    // This string must stay alive until the loop ends, because Bad stores just the pointer from
    // c_str().
    const std::string manyParts = Json{{"parts", many}}.dump();
    const Bad more[] = {{manyParts.c_str(), "vertices, more than a mesh may have (1000000)"}};
    std::vector<Bad> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(more), std::end(more));
    for (const Bad& b : all) {
        SCOPED_TRACE(b.json);
        // A new context for each case keeps errors()[0] from being a message left by an earlier
        // definition.
        AssetContext local;
        local.file = "meshes.json";
        auto asset = (*Assets::LoaderFor("mesh"))("M", Json::parse(b.json), local);
        EXPECT_EQ(asset, nullptr);
        ASSERT_FALSE(local.errors().empty());
        EXPECT_NE(local.errors()[0].find(b.error), std::string::npos) << local.errors()[0];
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with the file name.
        EXPECT_EQ(local.errors()[0].rfind("meshes.json: ", 0), 0u);
    }
}

}  // namespace
}  // namespace ph::test
