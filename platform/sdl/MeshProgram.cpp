#include "platform/sdl/MeshProgram.h"

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace ph {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform int uOpaque;
uniform int uTextured;
uniform sampler2D uTexture;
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
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = uOrthographic == 1 ? -uForward : normalize(uEye - vWorld);
        vec3 toLight = -uLightDir;
        float ndl = max(dot(n, toLight), 0.0);
        // A touch of sky from above keeps the sides of figures apart from their tops.
        vec3 light = uAmbient * (1.0 - uSky + uSky * n.y) + uLightColor * ndl;
        vec3 h = normalize(toLight + toEye);
        float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * 0.18 : 0.0;
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
        }
        rgb = rgb * light + uLightColor * spec;
    }
    rgb += uEmission;
    fragColor = vec4(rgb, uOpaque == 1 ? 1.0 : base.a);
}
)";

}  // namespace

bool MeshProgram::Init(std::string& error) {
    if (!program_.Build("mesh", kVertex, kFragment, error)) return false;
    model_ = program_.Uniform("uModel");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    viewProjection_ = program_.Uniform("uViewProjection");
    color_ = program_.Uniform("uColor");
    emission_ = program_.Uniform("uEmission");
    lit_ = program_.Uniform("uLit");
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
    return true;
}

void MeshProgram::Begin(const ViewState& view, const SceneLighting& lighting) {
    program_.Use();
    ShaderProgram::Set(viewProjection_, view.viewProjection);
    ShaderProgram::Set(eye_, view.eye);
    ShaderProgram::Set(forward_, view.forward);
    ShaderProgram::Set(orthographic_, view.orthographic ? 1 : 0);
    ShaderProgram::Set(lightDir_, lighting.keyDirection);
    ShaderProgram::Set(lightColor_, lighting.hasKeyLight ? lighting.keyColor : Vector3(0));
    ShaderProgram::Set(ambient_, lighting.ambient);
    // Without a light the ambient is the flat colour itself, not shaded from above.
    ShaderProgram::Set(sky_, lighting.hasKeyLight ? 0.15f : 0.0f);
    ShaderProgram::Set(texture_, 0);
    int count = int(lighting.points.size());
    ShaderProgram::Set(pointCount_, count);
    Vector4 pos[SceneLighting::kMaxPointLights];
    Vector3 col[SceneLighting::kMaxPointLights];
    for (int i = 0; i < count; ++i) {
        pos[i] = Vector4(lighting.points[size_t(i)].position, lighting.points[size_t(i)].range);
        col[i] = lighting.points[size_t(i)].color;
    }
    if (count) {
        glUniform4fv(pointPos_, count, glm::value_ptr(pos[0]));
        glUniform3fv(pointColor_, count, glm::value_ptr(col[0]));
    }
}

void MeshProgram::Draw(const GpuMesh& mesh, const Matrix4& model, const Material* material,
                       GLuint texture, const Color& tint) {
    Color color = material ? material->color : Color{1, 1, 1, 1};
    color = color * tint;
    Color emission = material ? material->emissionColor : Color{0, 0, 0, 1};
    Shading shading = material ? material->shading : Shading::Lit;
    ShaderProgram::Set(model_, model);
    glm::mat3 linear(model);
    float det = glm::determinant(linear);
    // An object scaled flat to nothing has no inverse; its normals matter little then.
    ShaderProgram::Set(normalMatrix_,
                       std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear);
    ShaderProgram::Set(color_, color);
    ShaderProgram::Set(emission_, Vector3(emission.r, emission.g, emission.b));
    ShaderProgram::Set(lit_, shading == Shading::Unlit ? 0 : 1);
    ShaderProgram::Set(opaque_, shading == Shading::Transparent ? 0 : 1);
    ShaderProgram::Set(textured_, texture ? 1 : 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // A mirrored object turns its triangles inside out; the front face follows.
    glFrontFace(det < 0 ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace ph
