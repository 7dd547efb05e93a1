/// The shader programs. Each is built from the assets' "shaders" folder when it is first used.
#pragma once

#include "platform/gl/handles.h"

#include <array>
#include <compare>
#include <map>
#include <string>
#include <string_view>

namespace zv::gl {

/// Where every program finds its textures, and its view's uniforms.
inline constexpr GLint pictureUnit = 0;
inline constexpr GLint noiseUnit = 1;
inline constexpr GLuint viewBinding = 0;

class Programs {
public:
    /// The files "<name>.vert" and "<name>.frag", and the macros to define in both. All are string literals.
    struct Variant {
        std::string_view vertexStage;
        std::string_view fragmentStage;
        std::array<std::string_view, 5> macros{};

        auto operator<=>(const Variant&) const = default;
    };

    explicit Programs(const std::string& assetsFolder) : folder_(assetsFolder + "/shaders/") {}
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Throws `std::runtime_error` if a stage is missing or does not compile.
    GLuint use(const Variant& variant);

private:
    GLuint build(const Variant& variant) const;
    void attach(GLuint program, GLenum stage, const std::string& file, const Variant& variant) const;
    std::string read(const std::string& file) const;

    std::string folder_;
    std::map<Variant, GLuint> built_;
    GLuint inUse_ = 0;
};

} // namespace zv::gl
