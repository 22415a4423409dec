/*
 * Builds a GL program from two source files and sets its uniforms by name. Each stage is read,
 * compiled and checked before it is attached, and the link is checked last, so a constructed
 * `Shader` has linked. Setters look the location up on every call; a name that the program does
 * not use gives -1, which GL silently ignores.
 */
#include "Desktop/Gl/Shader.h"

#include "Host/HostError.h"
#include "Host/Text.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace Korvane::Desktop::Gl {
namespace {

// Serves shaders and programs alike, because GL's query functions for both share their signatures.
// A log longer than 1023 characters is cut.
void Check(GLuint object, GLenum status, PFNGLGETSHADERIVPROC ask, PFNGLGETSHADERINFOLOGPROC readLog,
           const std::string& name) {
    GLint succeeded = GL_FALSE;
    ask(object, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw HostError(name + ": " + std::string(Trim(log.data())));
}

Object Compile(const FileSystem& files, GLenum stage, std::string_view file) {
    const std::string path = "Shaders\\" + std::string(file);
    const auto source = files.Read(path);
    if (!source)
        throw HostError("The shader " + path + " is missing");

    // The owner exists before the compile check, so a throw there still deletes the shader.
    Object shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, path);
    return shader;
}

} // namespace

Shader::Shader(const FileSystem& files, std::string_view vertexFile, std::string_view fragmentFile)
    : Program(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }) {
    // The temporary shader is deleted at the end of the statement, but GL keeps an attached one
    // until the program lets go of it.
    glAttachShader(Program, Compile(files, GL_VERTEX_SHADER, vertexFile));
    glAttachShader(Program, Compile(files, GL_FRAGMENT_SHADER, fragmentFile));
    glLinkProgram(Program);
    Check(Program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
          std::string(vertexFile) + " with " + std::string(fragmentFile));
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Locate(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Locate(name), value);
}

void Shader::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Locate(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Locate(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Locate(name), 1, glm::value_ptr(value));
}

// No transposition is asked for, since glm stores matrices by columns as GL expects.
void Shader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Korvane::Desktop::Gl
