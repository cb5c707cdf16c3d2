/*
 * Builds a program in two steps, compiling each stage and then linking, and owns the resulting GL
 * name. Each failure path deletes what was made so far, so an empty program leaves no GL objects
 * behind. Building and destroying need the context current.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/log/Log.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

template <typename GetLength, typename GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log; the single zero char then
    // gives an empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(std::string_view program, GLenum stage, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    *error = fmt::format("render: the {} shader of \"{}\" does not compile: {}",
                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", program, log);
    Log::Write(*error);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                           std::string* error) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return {};
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return {};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders are still attached, so this only marks them; GL frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return GlProgram(program);
    *error = fmt::format("render: program \"{}\" does not link: {}", name,
                         InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
    Log::Write(*error);
    glDeleteProgram(program);
    return {};
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// Zeroing the source leaves one owner, so the program is deleted once.
GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test a self-move would delete the program and then keep its dead name.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace engine
