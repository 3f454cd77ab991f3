/*
 * Draws many copies of a mesh in one instanced call, with one of three shader variants built from
 * shared sources. Begin stores the camera and lights and moves a generation on; each variant takes
 * them over when it is first used after that. Instance packs what differs between copies into a
 * record, and Draw streams those records into a shared buffer and points the mesh's vertex array
 * at it. UniformsChecksum walks the same uniform list as the upload, so a caller can tell whether
 * a look's camera and light inputs changed.
 */
#include "platform/gl/MeshProgram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Hash.h"

namespace ph {
namespace {

// One vertex shader for every look. Light is worked out here, per vertex: a software rasteriser
// spends its time per pixel, so the plain look hands the pixel its finished colour and each pixel
// only interpolates it. The textured and rainbow looks keep the added light apart, because their
// pixels change the surface colour under it.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in mat4 aModel;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aEmission;  // rgb, and 1 in w when lit
layout(location = 11) in vec4 aRim;
uniform mat4 uViewProjection;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uSky;
uniform vec3 uEye;
uniform vec3 uForward;
uniform int uOrthographic;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
uniform int uOpaque;
out vec4 vColor;
flat out vec4 vRim;
#ifdef SEPARATE_ADD
out vec3 vAdd;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef RAINBOW
uniform float uTime;
out float vHue;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vRim = aRim;
    vec4 base = aTint * aColor;
    vec3 light = vec3(1.0);
    vec3 add = aEmission.rgb;
    if (aEmission.w > 0.5) {
        vec3 n = normalize(mat3(aModel) * aNormal);
        vec3 toEye = uOrthographic == 1 ? -uForward : normalize(uEye - world.xyz);
        vec3 toLight = -uLightDir;
        float ndl = max(dot(n, toLight), 0.0);
        // A touch of sky from above keeps the sides of figures apart from their tops.
        light = uAmbient * (1.0 - uSky + uSky * n.y) + uLightColor * ndl;
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPos[i].xyz - world.xyz;
            float dist = length(d);
            float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
        }
        vec3 h = normalize(toLight + toEye);
        float shine = ndl > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * 0.18 : 0.0;
        add += uLightColor * shine;
    }
    float alpha = uOpaque == 1 ? 1.0 : base.a;
#ifdef SEPARATE_ADD
    vColor = vec4(base.rgb * light, alpha);
    vAdd = add;
#else
    vColor = vec4(base.rgb * light + add, alpha);
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef RAINBOW
    // Rainbow hues climb with height (a figure standing on the board shows every colour from
    // its feet up), run across it from the object's own centre (so flat things show them too)
    // and drift slowly.
    vec3 across = world.xyz - aModel[3].xyz;
    vHue = world.y * 1.1 + (across.x - across.z) * 0.9 + uTime * 0.15;
#endif
    gl_Position = uViewProjection * world;
}
)";

// The added light comes after the texture or hue, so highlights and emission keep their own
// colour. A hue of 0 gives pure red (1, 0, 0), and 0.5 gives cyan; the 0.82 mix softens that red
// to (1, 0.18, 0.18). The textured look tests uOpaque itself because the texture's alpha would
// otherwise lower the 1 that the vertex shader set.
const char* kFragment = R"(
in vec4 vColor;
flat in vec4 vRim;
#ifdef SEPARATE_ADD
in vec3 vAdd;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform int uOpaque;
uniform sampler2D uTexture;
#endif
#ifdef RAINBOW
in float vHue;
#endif
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 rimCode;  // only the opaque pass keeps it (the rim buffer)
void main() {
#if defined(TEXTURED)
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * t.rgb + vAdd, uOpaque == 1 ? 1.0 : vColor.a * t.a);
#elif defined(RAINBOW)
    // A bright, slightly soft hue circle: red, yellow, green, cyan, blue, magenta.
    vec3 hue = clamp(abs(fract(vHue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    fragColor = vec4(vColor.rgb * mix(vec3(1.0), hue, 0.82) + vAdd, vColor.a);
#else
    fragColor = vColor;
#endif
    rimCode = vRim;
}
)";

// The lines each look puts in front of the shared sources.
const char* Defines(MeshLook look) {
    // Textured and rainbow exclude each other, so a rainbow mesh never samples a texture. Both
    // need SEPARATE_ADD, because their pixel code reads vAdd.
    switch (look) {
        case MeshLook::Textured:
            return "#define SEPARATE_ADD\n#define TEXTURED\n";
        case MeshLook::Rainbow:
            return "#define SEPARATE_ADD\n#define RAINBOW\n";
        default:
            return "";
    }
}

// Gives a program's uniforms their values.
struct Upload {
    void operator()(GLint at, const auto& value) const { ShaderProgram::Set(at, value); }
    void operator()(GLint at, std::span<const Vector4> values) const {
        // An empty span has no first element to point at. Skipping it is enough, since uPointCount
        // of 0 ends the shader's loop before it reads the arrays.
        if (!values.empty()) glUniform4fv(at, GLsizei(values.size()), glm::value_ptr(values[0]));
    }
    void operator()(GLint at, std::span<const Vector3> values) const {
        if (!values.empty()) glUniform3fv(at, GLsizei(values.size()), glm::value_ptr(values[0]));
    }
};

// Sums what Upload would give. A uniform the program does not read (location -1) is never
// uploaded and changes nothing: the plain look has no clock, so a still board stays still while
// time runs.
struct UploadSum {
    Hasher& hash;
    void operator()(GLint at, const auto& value) const {
        // The location goes in with the value, so equal values in different uniforms do not look
        // alike.
        if (at >= 0) hash.Add(at).Add(value);
    }
    template <class T>
    void operator()(GLint at, std::span<const T> values) const {
        // The length is hashed too, which marks where one list ends and the next begins.
        if (at >= 0) hash.Add(at).Add(values.size()).Bytes(values.data(), values.size_bytes());
    }
};

}  // namespace

MeshProgram::~MeshProgram() {
    if (instances_) glDeleteBuffers(1, &instances_);
}

bool MeshProgram::Init(std::string& error) {
    // The order must follow MeshLook's values: the same index picks the name, the defines and the
    // program that Use looks up.
    const char* names[kLooks] = {"mesh", "textured mesh", "rainbow mesh"};
    for (int i = 0; i < kLooks; ++i) {
        Program& p = programs_[i];
        std::string defines = Defines(MeshLook(i));
        if (!p.program.Build(names[i], defines + kVertex, defines + kFragment, error)) return false;
        // Each variant is asked for every uniform. One it does not use has location -1, which GL
        // ignores on upload and UploadSum skips.
        p.viewProjection = p.program.Uniform("uViewProjection");
        p.opaque = p.program.Uniform("uOpaque");
        p.texture = p.program.Uniform("uTexture");
        p.lightDir = p.program.Uniform("uLightDir");
        p.lightColor = p.program.Uniform("uLightColor");
        p.ambient = p.program.Uniform("uAmbient");
        p.sky = p.program.Uniform("uSky");
        p.eye = p.program.Uniform("uEye");
        p.forward = p.program.Uniform("uForward");
        p.orthographic = p.program.Uniform("uOrthographic");
        p.pointCount = p.program.Uniform("uPointCount");
        p.pointPos = p.program.Uniform("uPointPos");
        p.pointColor = p.program.Uniform("uPointColor");
        p.time = p.program.Uniform("uTime");
    }
    glGenBuffers(1, &instances_);
    return true;
}

// Sends nothing to GL. Moving the generation marks every variant's uniforms as out of date, and
// Use refreshes a variant when it is needed.
void MeshProgram::Begin(const ViewState& view, const SceneLighting& lighting) {
    view_ = view;
    lighting_ = lighting;
    ++generation_;
}

// Single list of the per-view uniforms, walked with Upload to set them and with UploadSum to hash
// them. A uniform added here reaches both. uOpaque is absent because it belongs to a draw, and
// Draw sets it.
template <class Put>
void MeshProgram::ForEachUniform(const Program& p, Put&& put) const {
    put(p.viewProjection, view_.viewProjection);
    put(p.eye, view_.eye);
    put(p.forward, view_.forward);
    put(p.orthographic, view_.orthographic ? 1 : 0);
    put(p.lightDir, lighting_.keyDirection);
    // Black switches off both the diffuse part and the highlight in the shader, so no separate
    // flag is needed.
    put(p.lightColor, lighting_.hasKeyLight ? lighting_.keyColor : Vector3(0));
    // With a key light the sky factor of 0.15 shades this by the normal: a face turned up gets 1.0
    // of it, an upright one 0.85 and one turned down 0.7.
    put(p.ambient, lighting_.ambient);
    // Without a light the ambient is the flat colour itself, not shaded from above.
    put(p.sky, lighting_.hasKeyLight ? 0.15f : 0.0f);
    // Texture unit 0, the one Draw binds its texture to.
    put(p.texture, 0);
    put(p.time, view_.time);
    // Lights past the maximum are left out in list order. The cap also keeps the two arrays below
    // from overflowing, and it must not exceed the 4 slots the shader declares.
    const size_t count = std::min(lighting_.points.size(), size_t(SceneLighting::kMaxPointLights));
    put(p.pointCount, int(count));
    Vector4 pos[SceneLighting::kMaxPointLights];
    Vector3 col[SceneLighting::kMaxPointLights];
    for (size_t i = 0; i < count; ++i) {
        // The range travels in w, where the shader fades the light with the square of the distance
        // left: at range 10 and distance 5 the factor is 0.5 * 0.5 = 0.25.
        pos[i] = Vector4(lighting_.points[i].position, lighting_.points[i].range);
        col[i] = lighting_.points[i].color;
    }
    put(p.pointPos, std::span<const Vector4>(pos, count));
    put(p.pointColor, std::span<const Vector3>(col, count));
}

void MeshProgram::Use(MeshLook look) {
    Program& p = programs_[int(look)];
    // The program is bound even when its uniforms are current, because Draw goes on to set uOpaque
    // and to draw with it.
    p.program.Use();
    if (p.generation == generation_) return;
    // First use of this look since Begin: give it the camera and the lights.
    p.generation = generation_;
    // Neither 0 nor 1, so the next Draw is sure to send uOpaque.
    p.opaqueSet = -1;
    ForEachUniform(p, Upload{});
}

// Reads the view and lights given to the last Begin and makes no GL call, so it can be asked
// before anything is drawn.
uint64_t MeshProgram::UniformsChecksum(MeshLook look) const {
    Hasher hash;
    ForEachUniform(programs_[int(look)], UploadSum{hash});
    return hash.Value();
}

MeshLook MeshProgram::LookOf(const Material* material, GLuint texture) {
    // Rainbow wins over a texture, which is then ignored.
    if (material && material->shading == Shading::Rainbow) return MeshLook::Rainbow;
    return texture ? MeshLook::Textured : MeshLook::Plain;
}

// Without a material the copy is white times the tint, lit and without emission.
MeshInstance MeshProgram::Instance(const Matrix4& model, const Material* material,
                                   const Color& tint, const Vector4& rim) {
    MeshInstance out;
    // glm stores matrices column by column, the order in which the four model slots read them.
    std::memcpy(out.model, glm::value_ptr(model), sizeof out.model);
    Color c = (material ? material->color : Color{1, 1, 1, 1}) * tint;
    Color e = material ? material->emissionColor : Color{0, 0, 0, 1};
    out.color[0] = c.r, out.color[1] = c.g, out.color[2] = c.b, out.color[3] = c.a;
    out.emission[0] = e.r, out.emission[1] = e.g, out.emission[2] = e.b;
    // The shader finds this in the w of aEmission; at 0 it skips all lighting and shows the base
    // colour plus the emission.
    out.lit = material && material->shading == Shading::Unlit ? 0.0f : 1.0f;
    out.rim[0] = rim.x, out.rim[1] = rim.y, out.rim[2] = rim.z, out.rim[3] = rim.w;
    return out;
}

bool MeshProgram::Mirrors(const Matrix4& model) {
    // A scale of (-1, 1, 1) has determinant -1 and turns the triangles' winding round; mirroring
    // two axes gives +1 and leaves it alone.
    return glm::determinant(glm::mat3(model)) < 0;
}

void MeshProgram::UploadInstances(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Doubling leaves room to grow: 1000 bytes against a capacity of 800 reserve 2000, and later
    // batches up to that size keep it.
    if (bytes > capacity) capacity = bytes * 2;
    // Fresh storage without data lets the driver leave the old contents to draws still reading
    // them, where overwriting in place could make it wait.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

void MeshProgram::Draw(const GpuMesh& mesh, const MeshInstance* instances, size_t count,
                       GLuint texture, bool opaque, MeshLook look) {
    if (count == 0) return;
    // A textured look without a texture would sample whatever unit 0 has bound.
    if (look == MeshLook::Textured && !texture) look = MeshLook::Plain;
    Use(look);
    Program& p = programs_[int(look)];
    // Uniforms belong to their program, so the last value is remembered per variant and sent again
    // just when it changes.
    if (p.opaqueSet != int(opaque)) ShaderProgram::Set(p.opaque, opaque ? 1 : 0);
    p.opaqueSet = int(opaque);
    if (look == MeshLook::Textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBindVertexArray(mesh.vao);
    // Must come before the slots are set: glVertexAttribPointer records the array buffer bound at
    // that moment, and this call binds the instance buffer.
    UploadInstances(instances_, capacity_, instances, count * sizeof(MeshInstance));
    const GLsizei stride = sizeof(MeshInstance);
    auto slot = [&](GLuint at, GLint size, size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
        // A divisor of 1 moves the attribute on once per copy instead of once per vertex.
        glVertexAttribDivisor(at, 1);
    };
    // A mat4 attribute takes four slots in a row, one per column of 16 bytes, so column 2 starts
    // 32 bytes into the model.
    for (GLuint i = 0; i < 4; ++i)
        slot(kSlotModel + i, 4, offsetof(MeshInstance, model) + i * 4 * sizeof(float));
    slot(kSlotTint, 4, offsetof(MeshInstance, color));
    // Four floats are read from emission although it supplies three, so `lit` must follow it
    // directly in MeshInstance.
    slot(kSlotEmission, 4, offsetof(MeshInstance, emission));
    slot(kSlotRim, 4, offsetof(MeshInstance, rim));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, GLsizei(count));
    glBindVertexArray(0);
    ++drawCalls_;
    // Three indices make a triangle, so 36 indices drawn as 10 copies count 120.
    triangles_ += long(mesh.indexCount / 3) * long(count);
}

}  // namespace ph
