/// Pixels in memory, top row first. A `Sprite` is a shared picture that widgets and materials can show.
#pragma once

#include "engine/colour.h"
#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct Picture {
    enum class Format {
        rgba,
        /// One byte a pixel: the alpha of white. Drawn pixel for pixel, so never mipmapped.
        coverage,
    };

    static constexpr int longestSide = 4096;

    Picture() = default;
    /// Transparent all over.
    explicit Picture(Int2 size, Format format = Format::rgba);

    /// PNG or JPEG. Nothing if the bytes are neither, or if their header claims a side above `longestSide`.
    static std::optional<Picture> decode(std::string_view bytes);
    bool savePng(const std::string& file) const;

    /// Of an rgba picture.
    Rgba8 at(int x, int y) const;
    void set(int x, int y, Rgba8 colour);

    Int2 size{0};
    Format format = Format::rgba;
    std::vector<std::uint8_t> bytes;
    /// Raise it after changing a picture that has been drawn, and the renderer takes it again.
    std::uint32_t revision = 0;
};

using Sprite = std::shared_ptr<const Picture>;

} // namespace zv
