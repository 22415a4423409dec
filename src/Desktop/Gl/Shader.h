#pragma once

#include "Desktop/Gl/Object.h"
#include "Host/FileService.h"

#include <glm/fwd.hpp>

namespace Korvane::Desktop::Gl {

/// A program made of two files of the folder "Shaders". One that is missing or wrong throws `HostError`.
class Shader {
public:
    Shader(const FileSystem& files, std::string_view vertexFile, std::string_view fragmentFile);

    void Use() const { glUseProgram(Program); }

    // Each sets a uniform of the shader, which must be in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    GLint Locate(const char* name) const { return glGetUniformLocation(Program, name); }

    Object Program;
};

} // namespace Korvane::Desktop::Gl
