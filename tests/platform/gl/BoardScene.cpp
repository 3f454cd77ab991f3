/*
 * Builds a small 3D scene in code: a camera fitted to the board's width, a light, and a grid of
 * tiles with one figure on each. BuildBoard lays out the cells with CellCenter and hands each
 * figure to the builder of its family, which puts it together from shared meshes and materials.
 * The returned BoardScene keeps plain pointers to the objects along with each figure's colour, in
 * row order. The remaining functions change or add to a board that is already built: a hop pose, a
 * selection look and a guide line.
 */
#include "tests/platform/gl/BoardScene.h"

#include <cmath>

namespace ph::test {
namespace {

std::shared_ptr<Material> MakeMaterial(const std::string& name, Color color,
                                       Shading shading = Shading::Lit) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    m->shading = shading;
    return m;
}

// Makes a child with a mesh but nothing to draw it: the caller adds a MeshRenderer, or lists the
// part in a SkinnedMeshRenderer. The mesh is shared, so only this function's own reference is
// moved into the filter.
GameObject* Part(const std::string& name, Transform& parent, std::shared_ptr<Mesh> mesh,
                 Vector3 position) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = position;
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    return go;
}

struct Meshes {
    std::shared_ptr<Mesh> tile = primitive::RoundedBox({1, 0.3f, 1}, 0.1f, 3);
    std::shared_ptr<Mesh> body = primitive::RoundedBox({0.42f, 0.42f, 0.3f}, 0.06f, 2);
    std::shared_ptr<Mesh> head = primitive::RoundedBox({0.34f, 0.32f, 0.32f}, 0.06f, 2);
    std::shared_ptr<Mesh> limb = primitive::RoundedBox({0.13f, 0.3f, 0.13f}, 0.04f, 1);
    std::shared_ptr<Mesh> ball = primitive::Sphere(0.26f, 16, 10);
    std::shared_ptr<Mesh> cone = primitive::Cone(0.22f, 0.4f, 16);
    std::shared_ptr<Mesh> disc = primitive::Cylinder(0.36f, 0.12f, 24);
    std::shared_ptr<Mesh> hole = primitive::Cylinder(0.05f, 0.13f, 8);
};

GameObject* CubePerson(Transform& parent, const std::shared_ptr<Material>& color,
                       const std::shared_ptr<Material>& skin, const Meshes& m) {
    GameObject* root = GameObject::Create("Cubeman", &parent);
    auto* skinned = root->AddComponent<SkinnedMeshRenderer>();
    // The slot given to each body part below indexes this list: 0 is the figure's colour, 1 the
    // skin, which only the head uses.
    skinned->sharedMaterials = {color, skin};
    auto add = [&](const char* name, const std::shared_ptr<Mesh>& mesh, Vector3 at, int slot) {
        GameObject* p = Part(name, root->transform(), mesh, at);
        skinned->bodyParts.push_back({p->GetComponent<MeshFilter>(), slot});
    };
    add("Body", m.body, {0, 0.5f, 0}, 0);
    add("Head", m.head, {0, 0.9f, 0}, 1);
    add("ArmL", m.limb, {-0.29f, 0.52f, 0}, 0);
    add("ArmR", m.limb, {0.29f, 0.52f, 0}, 0);
    add("LegL", m.limb, {-0.1f, 0.15f, 0}, 0);
    add("LegR", m.limb, {0.1f, 0.15f, 0}, 0);
    return root;
}

GameObject* Object(Transform& parent, const std::shared_ptr<Material>& color, const Meshes& m) {
    GameObject* root = GameObject::Create("Object", &parent);
    Part("Base", root->transform(), m.ball, {0, 0.27f, 0})
        ->AddComponent<MeshRenderer>()
        ->sharedMaterials = {color};
    Part("Top", root->transform(), m.cone, {0, 0.68f, 0})
        ->AddComponent<MeshRenderer>()
        ->sharedMaterials = {color};
    return root;
}

GameObject* Button(Transform& parent, const std::shared_ptr<Material>& color,
                   const std::shared_ptr<Material>& dark, const Meshes& m) {
    GameObject* root = GameObject::Create("Button", &parent);
    Part("Disc", root->transform(), m.disc, {0, 0.07f, 0})
        ->AddComponent<MeshRenderer>()
        ->sharedMaterials = {color};
    for (int i = 0; i < 4; ++i) {
        // Quarter turns starting at 45 degrees, in radians: hole 0 lands at about (0.078, 0.078)
        // from the middle and the others mirror it.
        float a = 0.785f + 1.571f * float(i);
        // The holes are dark pegs, not openings. They are slightly taller than the disc and set
        // 0.01 higher, so their tops show above its face instead of being buried in it.
        Part("Hole", root->transform(), m.hole, {0.11f * std::cos(a), 0.08f, 0.11f * std::sin(a)})
            ->AddComponent<MeshRenderer>()
            ->sharedMaterials = {dark};
    }
    return root;
}

}  // namespace

const std::vector<Color>& FigurePalette() {
    // Blue, orange, yellow-green, magenta, sky, dark red: apart in hue and in lightness.
    static const std::vector<Color> palette = {{0.0f, 0.35f, 0.85f, 1},  {0.95f, 0.55f, 0.05f, 1},
                                               {0.55f, 0.85f, 0.2f, 1},  {0.85f, 0.2f, 0.65f, 1},
                                               {0.35f, 0.75f, 0.95f, 1}, {0.6f, 0.1f, 0.1f, 1}};
    return palette;
}

// Centres the grid on the origin, with row 0 farthest from the camera. For 7 x 7 cells of 1.1,
// cell (0, 0) is at x = (0 - 3) * 1.1 = -3.3 and z = 3.3, and cell (3, 3) is at the origin. A
// single cell also lands there.
Vector3 BoardScene::CellCenter(int row, int column) const {
    return {(float(column) - float(columns - 1) * 0.5f) * cellSize, 0,
            (float(rows - 1) * 0.5f - float(row)) * cellSize};
}

BoardScene BuildBoard(const BoardOptions& o) {
    // Built on the first call and shared by every later board, so changing a mesh through one
    // figure's filter would change it for all of them. Materials are made anew for each board.
    static const Meshes meshes;
    BoardScene board;
    // The three layout fields must be set before the loop below, because CellCenter reads them.
    board.cellSize = o.cellSize;
    board.rows = o.rows;
    board.columns = o.columns;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Tilted 60 degrees down from a height of 12, the view meets y = 0 at about z = -7 + 12 /
    // tan(60) = -0.07, close to the middle of the board.
    cam->transform().localPosition = {0, 12, -7};
    cam->transform().SetLocalEulerAngles({60, 0, 0});
    board.camera = cam->AddComponent<Camera>();
    board.camera->orthographic = true;
    float halfWidth = float(o.columns) * o.cellSize * 0.5f + 0.4f;
    // The orthographic size is half the view's height, so the half width is scaled by the
    // picture's aspect. With the defaults, 7 * 1.1 / 2 + 0.4 = 4.25 across gives 4.25 * 960 / 540
    // = 7.56.
    board.camera->orthographicSize = halfWidth * float(o.height) / float(o.width);
    board.camera->backgroundColor = {0.93f, 0.9f, 0.84f, 1};

    GameObject* light = GameObject::Create("Light");
    light->transform().SetLocalEulerAngles({55, -30, 0});
    light->AddComponent<Light>();

    auto tile = MakeMaterial("Tile", {0.98f, 0.97f, 0.94f, 1});
    auto skin = MakeMaterial("Skin", {1.0f, 0.85f, 0.7f, 1});
    auto dark = MakeMaterial("Dark", {0.15f, 0.15f, 0.18f, 1});
    std::vector<std::shared_ptr<Material>> colors;
    for (size_t i = 0; i < FigurePalette().size(); ++i)
        colors.push_back(MakeMaterial("Figure" + std::to_string(i), FigurePalette()[i]));

    GameObject* grid = GameObject::Create("Grid");
    for (int r = 0; r < o.rows; ++r) {
        for (int c = 0; c < o.columns; ++c) {
            Vector3 at = board.CellCenter(r, c);
            // Lowered by half the tile's thickness of 0.3, so its top lies at y = 0, where the
            // figures stand.
            GameObject* cell =
                Part("Cell", grid->transform(), meshes.tile, at - Vector3(0, 0.15f, 0));
            auto* renderer = cell->AddComponent<MeshRenderer>();
            renderer->sharedMaterials = {tile};
            renderer->castShadow = false;
            board.cells.push_back(cell);

            // With six colours a row alternates between two, and the next row shifts by five: row
            // 0 takes 0, 3, 0, 3 and row 1 takes 5, 2, 5, 2. Side neighbours therefore differ. The
            // same index picks the material and the recorded colour, which keeps them matched.
            size_t k = size_t(r * 5 + c * 3) % colors.size();
            GameObject* holder = GameObject::Create("Figure", &grid->transform());
            holder->transform().localPosition = at;
            if (o.family == FigureFamily::CubePeople)
                CubePerson(holder->transform(), colors[k], skin, meshes);
            if (o.family == FigureFamily::VariousObjects)
                Object(holder->transform(), colors[k], meshes);
            if (o.family == FigureFamily::Buttons)
                Button(holder->transform(), colors[k], dark, meshes);
            if (o.outlines) {
                // The outline sits on the holder, not on the figure built inside it; Select looks
                // for it there.
                auto* outline = holder->AddComponent<Outline>();
                outline->frontColor = {0, 0, 0, 1};
            }
            board.figures.push_back(holder);
            board.colors.push_back(FigurePalette()[k]);
        }
    }
    return board;
}

void PoseMidJump(BoardScene& board, float time) {
    for (size_t i = 0; i < board.figures.size(); ++i) {
        // One hop lasts 1 / 1.4 = 0.71 s, and each figure runs 0.137 of a hop ahead of the one
        // before. At time 0, figure 1 has phase 0.137, height 0.43 and a turn of about 25 degrees.
        // Time should not be negative: fmod keeps the sign, and the height would fall below the
        // board.
        float phase = std::fmod(time * 1.4f + float(i) * 0.137f, 1.0f);
        // A parabola that is 0 at both ends of the hop and peaks at 0.9 halfway.
        float height = 4.0f * phase * (1.0f - phase) * 0.9f;
        Transform& t = board.figures[i]->transform();
        Vector3 p = t.localPosition;
        // Height is set outright, not added, so repeated calls do not pile up; x and z stay in the
        // cell.
        t.localPosition = {p.x, height, p.z};
        t.localRotation = math::Euler(0, phase * 180.0f, 0);
    }
}

void Select(GameObject& figure) {
    Outline* outline = figure.GetComponent<Outline>();
    // Boards built without outlines can be selected too. Other figures are left as they are, so an
    // earlier selection stays until its layer and colour are set back.
    if (!outline) outline = figure.AddComponent<Outline>();
    outline->outlineLayer = 1;
    outline->frontColor = {1, 0.92156863f, 0.015686275f, 1};
}

LineRenderer* AddGuideLine(const BoardScene&, Vector3 from, Vector3 to, Color color) {
    GameObject* go = GameObject::Create("Guide Line");
    auto* line = go->AddComponent<LineRenderer>();
    auto material = std::make_shared<Material>();
    material->name = "Line";
    // Unlit keeps the light from shading the line, so the colour set on its ends is the one that
    // shows.
    material->shading = Shading::Unlit;
    line->sharedMaterials = {material};
    line->startWidth = line->endWidth = 0.18f;
    line->startColor = line->endColor = color;
    line->SetPositions({from + Vector3(0, 0.3f, 0), to + Vector3(0, 0.3f, 0)});
    return line;
}

}  // namespace ph::test
