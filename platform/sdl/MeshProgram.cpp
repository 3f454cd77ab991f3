/*
 * Draws batches of mesh instances with one shader pair that handles lit, flat and rainbow
 * materials. Init builds the program and keeps its uniform locations; Begin then makes it current
 * and sets the view and lighting shared by the draws that follow. Instance packs a matrix,
 * material, tint and rim into the per-instance layout the vertex shader reads, and Draw uploads an
 * array of these and issues one instanced call. Begin must come before Draw, since Draw sets its
 * own uniforms on the program in use.
 */
#include "platform/sdl/MeshProgram.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

namespace ph {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 5) in mat4 aModel;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aEmission;  // rgb, and in w 0 flat, 1 lit, 2 rainbow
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
uniform float uTime;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out vec3 vAdd;
flat out vec4 vRim;
flat out float vRainbow;
out float vHue;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vRim = aRim;
    vUv = aUv;
    vColor = aTint * aColor;
    vLight = vec3(1.0);
    vAdd = aEmission.rgb;
    // Rainbow hues climb with height (a figure standing on the board shows every colour from
    // its feet up), run across it from the object's own centre (so flat things show them too)
    // and drift slowly.
    vRainbow = aEmission.w > 1.5 ? 1.0 : 0.0;
    vec3 across = world.xyz - aModel[3].xyz;
    vHue = world.y * 1.1 + (across.x - across.z) * 0.9 + uTime * 0.15;
    if (aEmission.w > 0.5) {
        vec3 n = normalize(mat3(aModel) * aNormal);
        vec3 toEye = uOrthographic == 1 ? -uForward : normalize(uEye - world.xyz);
        vec3 toLight = -uLightDir;
        float ndl = max(dot(n, toLight), 0.0);
        // A touch of sky from above keeps the sides of figures apart from their tops.
        vec3 light = uAmbient * (1.0 - uSky + uSky * n.y) + uLightColor * ndl;
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPos[i].xyz - world.xyz;
            float dist = length(d);
            float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
        }
        vec3 h = normalize(toLight + toEye);
        float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * 0.18 : 0.0;
        vLight = light;
        vAdd += uLightColor * spec;
    }
    gl_Position = uViewProjection * world;
}
)";

// The inputs must match the vertex shader's outputs in name, type and `flat`, or the program will
// not link. For vHue 0 the hue formula gives (1, 0, 0), and the 0.82 mix softens it to (1, 0.18,
// 0.18). The opaque pass writes alpha 1 whatever the material or texture says.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in vec3 vAdd;
flat in vec4 vRim;
flat in float vRainbow;
in float vHue;
uniform int uOpaque;
uniform int uTextured;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 rimCode;  // only the opaque pass keeps it (the rim buffer)
void main() {
    vec4 base = vColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    // A bright, slightly soft hue circle: red, yellow, green, cyan, blue, magenta.
    vec3 hue = clamp(abs(fract(vHue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    base.rgb *= mix(vec3(1.0), mix(vec3(1.0), hue, 0.82), vRainbow);
    fragColor = vec4(base.rgb * vLight + vAdd, uOpaque == 1 ? 1.0 : base.a);
    rimCode = vRim;
}
)";

}  // namespace

MeshProgram::~MeshProgram() {
    // Deleting the buffer needs the GL context, so this object has to go before the window closes.
    if (instances_) glDeleteBuffers(1, &instances_);
}

bool MeshProgram::Init(std::string& error) {
    // Uniform locations exist only once the program has linked. A failed build returns before the
    // instance buffer is made, leaving instances_ as it was.
    if (!program_.Build("mesh", kVertex, kFragment, error)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    opaque_ = program_.Uniform("uOpaque");
    textured_ = program_.Uniform("uTextured");
    texture_ = program_.Uniform("uTexture");
    lightDir_ = program_.Uniform("uLightDir");
    lightColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");
    sky_ = program_.Uniform("uSky");
    eye_ = program_.Uniform("uEye");
    forward_ = program_.Uniform("uForward");
    orthographic_ = program_.Uniform("uOrthographic");
    pointCount_ = program_.Uniform("uPointCount");
    pointPos_ = program_.Uniform("uPointPos");
    pointColor_ = program_.Uniform("uPointColor");
    time_ = program_.Uniform("uTime");
    glGenBuffers(1, &instances_);
    return true;
}

void MeshProgram::Begin(const ViewState& view, const SceneLighting& lighting) {
    program_.Use();
    ShaderProgram::Set(viewProjection_, view.viewProjection);
    ShaderProgram::Set(eye_, view.eye);
    ShaderProgram::Set(forward_, view.forward);
    ShaderProgram::Set(orthographic_, view.orthographic ? 1 : 0);
    ShaderProgram::Set(lightDir_, lighting.keyDirection);
    // With no key light a black colour removes both its diffuse and its highlight term in the
    // shader, whatever the direction holds.
    ShaderProgram::Set(lightColor_, lighting.hasKeyLight ? lighting.keyColor : Vector3(0));
    ShaderProgram::Set(ambient_, lighting.ambient);
    // Without a light the ambient is the flat colour itself, not shaded from above.
    ShaderProgram::Set(sky_, lighting.hasKeyLight ? 0.15f : 0.0f);
    // This is the number of a texture unit, not a texture; it matches the GL_TEXTURE0 that Draw
    // binds to.
    ShaderProgram::Set(texture_, 0);
    ShaderProgram::Set(time_, view.time);
    int count = int(lighting.points.size());
    ShaderProgram::Set(pointCount_, count);
    // These arrays bound the light count: `lighting.points` must hold no more than
    // kMaxPointLights. The range travels in w beside the position.
    Vector4 pos[SceneLighting::kMaxPointLights];
    Vector3 col[SceneLighting::kMaxPointLights];
    for (int i = 0; i < count; ++i) {
        pos[i] = Vector4(lighting.points[size_t(i)].position, lighting.points[size_t(i)].range);
        col[i] = lighting.points[size_t(i)].color;
    }
    // With no lights the old uniform values may stay, because uPointCount 0 ends the shader's loop
    // before it reads them.
    if (count) {
        glUniform4fv(pointPos_, count, glm::value_ptr(pos[0]));
        glUniform3fv(pointColor_, count, glm::value_ptr(col[0]));
    }
}

// Packs one object for Draw. A null material counts as white, lit and without emission, so the
// tint alone colours it.
MeshInstance MeshProgram::Instance(const Matrix4& model, const Material* material,
                                   const Color& tint, const Vector4& rim) {
    MeshInstance out;
    // Both glm and GLSL store matrices column by column, so the 16 floats are copied without
    // transposing.
    std::memcpy(out.model, glm::value_ptr(model), sizeof out.model);
    Color c = (material ? material->color : Color{1, 1, 1, 1}) * tint;
    Color e = material ? material->emissionColor : Color{0, 0, 0, 1};
    out.color[0] = c.r, out.color[1] = c.g, out.color[2] = c.b, out.color[3] = c.a;
    out.emission[0] = e.r, out.emission[1] = e.g, out.emission[2] = e.b;
    Shading shading = material ? material->shading : Shading::Lit;
    out.shade = shading == Shading::Unlit ? 0.0f : shading == Shading::Rainbow ? 2.0f : 1.0f;
    out.rim[0] = rim.x, out.rim[1] = rim.y, out.rim[2] = rim.z, out.rim[3] = rim.w;
    return out;
}

// True when the matrix turns the mesh inside out, which reverses the winding of its triangles.
// Scale (-1, 1, 1) has determinant -1 and mirrors; (-1, -1, 1) has 1 and is just a rotation.
bool MeshProgram::Mirrors(const Matrix4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

// Replaces the buffer's contents and leaves it bound to GL_ARRAY_BUFFER, which Draw relies on when
// it sets the attribute pointers. Capacity grows to twice the need and never shrinks: 1000 bytes
// into an empty buffer reserve 2000, and a later 1500 still fit.
void MeshProgram::UploadInstances(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = bytes * 2;
    // Asking for new storage each time lets the driver keep the old block for draws still in
    // flight instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

void MeshProgram::Draw(const GpuMesh& mesh, const MeshInstance* instances, size_t count,
                       GLuint texture, bool opaque) {
    if (count == 0) return;
    ShaderProgram::Set(opaque_, opaque ? 1 : 0);
    ShaderProgram::Set(textured_, texture ? 1 : 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBindVertexArray(mesh.vao);
    // The mesh's vertex array is bound by now, so the pointers set below are recorded in it. They
    // refer to the shared instance buffer and are set again on each draw.
    UploadInstances(instances_, capacity_, instances, count * sizeof(MeshInstance));
    const GLsizei stride = sizeof(MeshInstance);
    auto slot = [&](GLuint at, GLint size, size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(at, 1);
    };
    // A mat4 attribute takes four locations in a row, one per column; column 2 starts 32 bytes
    // into `model`.
    for (GLuint i = 0; i < 4; ++i)
        slot(kSlotModel + i, 4, offsetof(MeshInstance, model) + i * 4 * sizeof(float));
    slot(kSlotTint, 4, offsetof(MeshInstance, color));
    // Reads four floats, so `shade` has to follow the three emission floats directly to arrive as
    // aEmission.w.
    slot(kSlotEmission, 4, offsetof(MeshInstance, emission));
    slot(kSlotRim, 4, offsetof(MeshInstance, rim));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, GLsizei(count));
    glBindVertexArray(0);
    ++drawCalls_;
    // A mesh of 36 indices drawn 10 times adds 120 triangles but a single draw call.
    triangles_ += long(mesh.indexCount / 3) * long(count);
}

}  // namespace ph
