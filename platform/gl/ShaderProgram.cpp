/*
 * Compiles the two stages, links them and takes over the new program only once everything has
 * succeeded. A failed Build therefore leaves the earlier program in use, and each failure path
 * deletes the GL objects made so far.
 */
#include "platform/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace ph {
namespace {

GLuint Compile(GLenum stage, std::string_view source, std::string& log) {
    // GLSL wants its version line first, so a source must not bring its own. The joined copy also
    // ends in a null, which a string_view does not promise and glShaderSource needs when given no
    // lengths.
    std::string text = std::string(ShaderProgram::Prefix()) + std::string(source);
    const char* src = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A log longer than 2047 characters is cut off.
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

const char* ShaderProgram::Prefix() {
#ifdef PH_GLES
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
    return "#version 330 core\nprecision highp float;\nprecision highp int;\n";
#endif
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource, std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        error = std::string(name) + " program: " + buffer;
        glDeleteProgram(program);
        return false;
    }
    // Uniform locations belong to the program being replaced, so look them up again after a
    // rebuild.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

void ShaderProgram::Set(GLint at, const Matrix4& m) {
    // glm stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

void ShaderProgram::Set(GLint at, const glm::mat3& m) {
    glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace ph
