#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace Korvane::Desktop::Gl {

/// Owns the name of a GL object. It must not outlive the context.
class Object {
public:
    using Deleter = void (*)(GLuint);

    Object(GLuint name, Deleter deleter) : Name(name), Delete(deleter) {}
    Object(Object&& other) noexcept : Name(std::exchange(other.Name, 0)), Delete(other.Delete) {}
    Object& operator=(Object other) noexcept {
        std::swap(Name, other.Name);
        std::swap(Delete, other.Delete);
        return *this;
    }
    ~Object() {
        if (Name != 0)
            Delete(Name);
    }

    /// For the objects that come from a `glGen...` function.
    static Object Generate(void (*generate)(GLsizei, GLuint*), Deleter deleter) {
        GLuint name = 0;
        generate(1, &name);
        return {name, deleter};
    }

    operator GLuint() const { return Name; }

private:
    GLuint Name;
    Deleter Delete;
};

} // namespace Korvane::Desktop::Gl
