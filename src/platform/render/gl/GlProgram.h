#pragma once
// A linked GLSL ES program.
#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace engine {

class GlProgram {
public:
    // Compiles and links; on failure logs the info log, sets *error and returns an empty program.
    static GlProgram Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                           std::string* error);

    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    explicit operator bool() const { return id_ != 0; }
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace engine
