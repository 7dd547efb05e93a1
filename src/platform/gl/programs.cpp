/*
 * Builds shader programs on demand and keeps them by variant until destruction. A variant not seen
 * before goes through `build`, which compiles both stages with `attach`, links them and sets the
 * fixed bindings. The program in use is remembered, so asking for it again costs no OpenGL call;
 * that holds only while nothing else changes the current program.
 */
#include "platform/gl/programs.h"

#include "engine/resources.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zv::gl {
namespace {

template <auto getLog>
[[noreturn]] void throwWithLog(std::string_view what, GLuint object) {
    // Starting as zeros, the log reads as an empty string if nothing is written to it.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view lines{log.data()};
    throw std::runtime_error(
        fmt::format("the shader {} does not build: {}", what, lines.substr(0, lines.find('\n'))));
}

} // namespace

Programs::~Programs() {
    for (const auto& [variant, program] : built_)
        glDeleteProgram(program);
}

GLuint Programs::use(const Variant& variant) {
    auto found = built_.find(variant);
    if (found == built_.end())
        found = built_.emplace(variant, build(variant)).first;
    // `build` leaves a new program current while `inUse_` still names the one before. The names
    // differ, so this step brings the two into agreement.
    if (std::exchange(inUse_, found->second) != found->second)
        glUseProgram(inUse_);
    return inUse_;
}

GLuint Programs::build(const Variant& variant) const {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, fmt::format("{}.vert", variant.vertexStage), variant);
    attach(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", variant.fragmentStage), variant);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throwWithLog<glGetProgramInfoLog>(variant.fragmentStage, program);

    // `glUniform1i` acts on the current program. The values stay with the program, so setting them
    // once is enough, and a name the shader does not use gives location -1, which is ignored.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), pictureUnit);
    glUniform1i(glGetUniformLocation(program, "noise"), noiseUnit);
    if (const GLuint block = glGetUniformBlockIndex(program, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, viewBinding);
    return program;
}

void Programs::attach(GLuint program, GLenum stage, const std::string& file, const Variant& variant) const {
    // The version must be the first line. The macros follow, so that the common code sees them
    // too.
    std::string source = "#version 300 es\n";
    for (const std::string_view macro : variant.macros)
        if (!macro.empty())
            source += fmt::format("#define {}\n", macro);
    // Line numbers start again here, so that an error in the stage's own file is reported at its
    // true line.
    source += read("common.glsl") + "#line 1\n" + read(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program holds it.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throwWithLog<glGetShaderInfoLog>(file, shader);
}

std::string Programs::read(const std::string& file) const {
    auto text = readFile(folder_ + file);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read {}{}", folder_, file));
    return *std::move(text);
}

} // namespace zv::gl
