#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/gl/Gl.h"

namespace ph {

// A linked vertex + fragment program. The sources are written once in the GLSL that OpenGL 3.3
// core and OpenGL ES 3.0 share; Build puts the version line in front (desktop or ES).
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles and links; false with the driver's log (and the program's name) in `error`.
    bool Build(std::string_view name, std::string_view vertexSource,
               std::string_view fragmentSource, std::string& error);
    bool ready() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    // The location of a uniform (-1 when the program has none by that name). Look locations up
    // once after Build; the setters below take them.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

    static void Set(GLint at, int v) { glUniform1i(at, v); }
    static void Set(GLint at, float v) { glUniform1f(at, v); }
    static void Set(GLint at, const Vector2& v) { glUniform2f(at, v.x, v.y); }
    static void Set(GLint at, const Vector3& v) { glUniform3f(at, v.x, v.y, v.z); }
    static void Set(GLint at, const Vector4& v) { glUniform4f(at, v.x, v.y, v.z, v.w); }
    static void Set(GLint at, const Color& c) { glUniform4f(at, c.r, c.g, c.b, c.a); }
    static void Set(GLint at, const Matrix4& m);
    static void Set(GLint at, const glm::mat3& m);

    // The first lines of every shader: the GLSL version and default precisions.
    static const char* Prefix();

  private:
    GLuint id_ = 0;
};

}  // namespace ph
