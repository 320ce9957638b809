/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms by
 * name. Build comes first, on a current GL context; Location then looks up a uniform once and
 * caches it for the Set calls. The program must be in use when a Set runs, since these glUniform
 * calls act on the bound program.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <vector>

namespace engine {

namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so that data() still points to a terminated string when there is no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader does not compile: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Only marks them for deletion: attached shaders live until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader does not link: ") + log;
    // The failed program stays in program_, and the destructor deletes it.
    return false;
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    // An unknown or optimized-out uniform gives -1, which is cached too; glUniform calls ignore
    // that location.
    const GLint loc = glGetUniformLocation(program_, name);
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void GlProgram::Set(const char* name, Vector4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void GlProgram::Set(const char* name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
void GlProgram::Set(const char* name, const Matrix4x4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m); }

void GlProgram::Set3x3(const char* name, const Matrix4x4& m, bool transpose) {
    // Upper-left 3x3 of a matrix stored by columns: elements 3, 7 and 11 and the last column, 12
    // to 15, are left out.
    const float r[9] = {m.m[0], m.m[1], m.m[2], m.m[4], m.m[5], m.m[6], m.m[8], m.m[9], m.m[10]};
    glUniformMatrix3fv(Location(name), 1, transpose ? GL_TRUE : GL_FALSE, r);
}

}  // namespace engine
