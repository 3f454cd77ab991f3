#include "platform/gl/OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/gl/RectCover.h"
#include "platform/visual/Outline.h"

namespace ph {
namespace {

constexpr int kMaxLayer = 6;   // layers above share the top code
constexpr float kMaxRim = 31;  // five bits of width
constexpr int kMaxProbes = 48;

const char* kVertex = R"(
layout(location = 0) in vec2 aPixel;
uniform vec2 uViewport;
void main() {
    gl_Position = vec4(aPixel / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each rim radius has a program of its own with its probes written out one by one: a software
// rasteriser runs a loop's bookkeeping, and both sides of every branch, for every pixel, and most
// pixels round a shape find nothing and would run a loop over the probes to its end. The probes are
// tested from the outermost in, each hit replacing the last, so the innermost hit wins, as the
// first hit of a loop from the inside out would. A rim code is compared as it is stored, times 255:
// on layer L (base (L + 1) x 32) with a width of at least w it lies in [base + w, base + 31].
std::string RimFragment(const std::vector<Vector3>& probes) {
    std::string s = R"(
uniform sampler2D uRims;
uniform float uBase;
layout(location = 0) out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uRims, 0) - 1;
    if (texelFetch(uRims, p, 0).a * 255.0 >= uBase - 0.5) discard;
    float top = uBase + 31.5;
    bool found = false;
    vec3 color = vec3(0.0);
    vec4 q;
    float c;
)";
    char line[256];
    for (size_t i = probes.size(); i-- > 0;) {
        const Vector3& probe = probes[i];
        // The loop's test was distance <= width + 0.5 for a whole width.
        int least = int(std::ceil(probe.z - 0.5f));
        std::snprintf(line, sizeof line,
                      "    q = texelFetch(uRims, clamp(p + ivec2(%d, %d), ivec2(0), last), 0);\n"
                      "    c = q.a * 255.0;\n"
                      "    if (c >= uBase + %.1f && c < top) { found = true; color = q.rgb; }\n",
                      int(probe.x), int(probe.y), double(least) - 0.5);
        s += line;
    }
    s += R"(    if (!found) discard;
    fragColor = vec4(color, 1.0);
}
)";
    return s;
}

}  // namespace

float OutlinePass::RimPixels(int layer, float frontWidth, float density) {
    float points = std::max(frontWidth, 0.0f);
    if (layer > 0) points = std::max(points * 2.0f, 5.0f);
    return std::min(std::round(points * std::max(density, 1.0f)), kMaxRim);
}

Vector4 OutlinePass::RimCode(const Outline& o, float density) {
    float width = RimPixels(o.outlineLayer, o.frontWidth, density);
    if (width < 1) return Vector4(0);
    int layer = std::clamp(o.outlineLayer, 0, kMaxLayer);
    float code = float((layer + 1) * 32 + int(width)) / 255.0f;
    return {o.frontColor.r, o.frontColor.g, o.frontColor.b, code};
}

std::vector<Vector3> OutlinePass::Probes(float radius) {
    // A ring at the full width finds every shape at least a pixel across; wide rims add rings
    // at halves of the width, so thinner shapes inside them are not stepped over. Four
    // directions on a thin rim (its corners come out a little cut, which two pixels hide), eight
    // on small rings, sixteen on wide ones. Each probe is rounded to a whole pixel.
    std::vector<float> rings;
    for (float r = radius; rings.empty() || (r >= 2.0f && rings.size() < 3); r *= 0.5f)
        rings.insert(rings.begin(), r);
    std::vector<Vector3> out;
    for (float r : rings) {
        int n = r <= 2 ? 4 : r <= 4 ? 8 : 16;
        for (int i = 0; i < n && int(out.size()) < kMaxProbes; ++i) {
            float a = 6.2831853f * float(i) / float(n);
            Vector2 at(std::round(std::cos(a) * r), std::round(std::sin(a) * r));
            out.push_back({at.x, at.y, glm::length(at)});
        }
    }
    return out;
}

const OutlinePass::RimProgram* OutlinePass::ProgramFor(float radius) {
    auto it = programs_.find(int(radius));
    if (it != programs_.end()) return it->second.get();
    auto made = std::make_unique<RimProgram>();
    std::string error;
    const std::string name = "outline " + std::to_string(int(radius)) + " px";
    if (!made->program.Build(name, kVertex, RimFragment(Probes(radius)), error)) {
        Log::Error("Outlines of " + std::to_string(int(radius)) +
                   " pixels are not drawn: " + error);
        made.reset();  // remembered, so the error is told once
    } else {
        made->viewport = made->program.Uniform("uViewport");
        made->rims = made->program.Uniform("uRims");
        made->base = made->program.Uniform("uBase");
    }
    return (programs_[int(radius)] = std::move(made)).get();
}

OutlinePass::~OutlinePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool OutlinePass::Init(std::string& /*error*/) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
    glBindVertexArray(0);
    return true;
}

void OutlinePass::Draw(RenderContext& ctx, const ViewState& view, const SceneSnapshot& scene,
                       LayerMask layers, RenderTarget& target) {
    if (!target.rims().id()) return;
    // Per outline: the pixels its parts cover on screen. Only those, grown by the rim, are
    // looked at, so the pass costs what the outlined figures cover, not the whole board.
    struct Shape {
        int layer;
        float radius;
        PixelRect area;
    };
    std::map<const Outline*, Shape> shapes;
    for (const MeshItem& item : scene.meshes) {
        if (!item.outline || !layers.Contains(item.layer)) continue;
        const Outline& o = *item.outline;
        float px = RimPixels(o.outlineLayer, o.frontWidth, ctx.pixelDensity);
        if (px < 1) continue;
        PixelRect r = ProjectBounds(view, (*item.mesh)->bounds.Transformed(item.model));
        auto [it, added] =
            shapes.emplace(&o, Shape{std::clamp(o.outlineLayer, 0, kMaxLayer), px, r});
        if (!added) it->second.area = Union(it->second.area, r);
    }
    struct Layer {
        float radius = 0;
        std::vector<PixelRect> areas;  // each shape's, grown by its rim
        std::vector<Vector2> corners;  // two triangles per rectangle
    };
    std::map<int, Layer> byLayer;
    for (const auto& [outline, shape] : shapes) {
        if (shape.area.empty()) continue;
        Layer& l = byLayer[shape.layer];
        l.radius = std::max(l.radius, shape.radius);
        int g = int(std::ceil(shape.radius)) + 1;
        l.areas.push_back({shape.area.x - g, shape.area.y - g, shape.area.width + 2 * g,
                           shape.area.height + 2 * g});
    }
    if (byLayer.empty()) return;
    // Figures side by side have overlapping areas: each pixel is looked at once.
    for (auto& [layer, l] : byLayer)
        for (const PixelRect& r : DisjointCover(l.areas)) {
            Vector2 lo(float(r.x), float(r.y)), hi(float(r.x + r.width), float(r.y + r.height));
            l.corners.insert(l.corners.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
        }

    target.Bind();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const Vector2 viewport(float(target.width()), float(target.height()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.rims().id());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (const auto& [layer, l] : byLayer) {
        const RimProgram* rim = ProgramFor(l.radius);
        if (!rim) continue;
        rim->program.Use();
        ShaderProgram::Set(rim->viewport, viewport);
        ShaderProgram::Set(rim->rims, 0);
        ShaderProgram::Set(rim->base, float((layer + 1) * 32));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(l.corners.size() * sizeof(Vector2)),
                     l.corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(l.corners.size()));
    }
    glBindVertexArray(0);
    // The next opaque pass draws into the rim buffer: it must not still be bound for reading.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
}

}  // namespace ph
