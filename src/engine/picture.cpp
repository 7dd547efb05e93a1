/*
 * Decodes PNG or JPEG bytes to rgba, writes PNG files, and copies single pixels in and out.
 * Decoding tests the signature, then the size claimed in the header, and only then unpacks the
 * pixels, so an oversized image is refused before memory is spent on it.
 */
#include "engine/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace zv {
namespace {

int bytesPerPixel(Picture::Format format) {
    return format == Picture::Format::rgba ? 4 : 1;
}

bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

// Rows follow one another without padding. In a picture 10 wide, pixel (3, 2) starts at byte (2 *
// 10 + 3) * 4 = 92. The caller must keep x and y inside the picture.
std::size_t offsetOf(int x, int y, Int2 size) {
    return (static_cast<std::size_t>(y) * size.x + x) * sizeof(Rgba8);
}

} // namespace

Picture::Picture(Int2 size, Format format)
    : size(size), format(format), bytes(static_cast<std::size_t>(size.x) * size.y * bytesPerPixel(format)) {}

std::optional<Picture> Picture::decode(std::string_view bytes) {
    if (!isPngOrJpeg(bytes) || bytes.size() > INT_MAX)
        return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    Int2 size{0};
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, &channels) || size.x > longestSide ||
        size.y > longestSide)
        return std::nullopt;

    // The 4 asks for four channels whatever the file holds, so the copy below fills the rgba
    // picture exactly.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
        stbi_load_from_memory(data, length, &size.x, &size.y, &channels, 4), stbi_image_free};
    if (!pixels)
        return std::nullopt;
    Picture picture{size};
    std::memcpy(picture.bytes.data(), pixels.get(), picture.bytes.size());
    return picture;
}

bool Picture::savePng(const std::string& file) const {
    return stbi_write_png(file.c_str(), size.x, size.y, bytesPerPixel(format), bytes.data(), 0) != 0;
}

Rgba8 Picture::at(int x, int y) const {
    Rgba8 colour;
    std::memcpy(&colour, &bytes[offsetOf(x, y, size)], sizeof colour);
    return colour;
}

void Picture::set(int x, int y, Rgba8 colour) {
    std::memcpy(&bytes[offsetOf(x, y, size)], &colour, sizeof colour);
}

} // namespace zv
