#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A linked GLSL program with cached uniform locations. Owns the GL object.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's message in error.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4x4& value);
    // The upper-left 3x3 of the matrix.
    void Set3x3(const char* name, const Matrix4x4& value, bool transpose = false);

private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
