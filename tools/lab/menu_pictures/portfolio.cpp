/*
 * Scales pictures, writes them as JPEG files into one folder, and gathers the lessons' spots as
 * JSON text. Both the cropping and the blurring ways of adding end in the plain add, which alone
 * writes and counts. The folder must exist by then, which menuPictures sees to. The spots stay in
 * memory until saveSpots, so that has to follow the last lesson.
 */
#include "lab/menu_pictures/portfolio.h"

#include "lab/commands.h"

#include <fmt/format.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

namespace zv::lab {
namespace {

constexpr int channels = 4;
constexpr int quality = 83;

// The height follows from the width: 2160 by 1215 at a width of 1536 becomes 864 high. The strides
// of 0 mean rows without gaps, and the sRGB setting blends the pixels in linear light.
Picture scaledTo(const Picture& picture, int width, stbir_filter filter = STBIR_FILTER_CATMULLROM) {
    Picture scaled{{width, std::lround(static_cast<double>(picture.size.y) * width / picture.size.x)}};
    stbir_resize_uint8_generic(picture.bytes.data(), picture.size.x, picture.size.y, 0, scaled.bytes.data(),
                               scaled.size.x, scaled.size.y, 0, channels, STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, filter, STBIR_COLORSPACE_SRGB, nullptr);
    return scaled;
}

// Areas count from the bottom, pictures from the top row. In a picture 1620 high, an area from y =
// 0 to 1215 starts at row 1620 - 1215 = 405. The area has to lie within the picture.
Picture cropped(const Picture& picture, Area area) {
    const Int2 topLeft{area.origin.x, static_cast<float>(picture.size.y) - area.end().y};
    Picture part{Int2{area.size}};
    for (int y = 0; y < part.size.y; ++y)
        for (int x = 0; x < part.size.x; ++x)
            part.set(x, y, picture.at(topLeft.x + x, topLeft.y + y));
    return part;
}

/// Mostly the theme's blues, and dark enough for white letters.
Colour atDusk(Colour colour) {
    const Colour blue = lerp(Colour::hex(0x0d1a30), Colour::hex(0x35598a), colour.luminance());
    // Four parts of blue to one of the shaded original, so a trace of the picture's own colours is
    // left.
    return lerp(blue, colour.shaded(0.45f), 0.2f);
}

bool menuPictures(const Arguments& arguments) {
    std::filesystem::create_directories(arguments.text("out"));
    Portfolio portfolio{arguments.text("out")};
    const std::string& only = arguments.text("only");
    // The default is empty, which equals neither word, so both sets are taken.
    if (only != "lessons")
        takeViews(portfolio);
    if (only != "views")
        takeLessons(portfolio);
    fmt::print("{{\"pictures\": {}}}\n", portfolio.count());
    return true;
}

} // namespace

void Portfolio::add(const std::string& name, const Picture& picture, int width) {
    const Picture scaled = scaledTo(picture, width);
    const std::string file = fmt::format("{}/{}.jpg", folder_, name);
    if (stbi_write_jpg(file.c_str(), scaled.size.x, scaled.size.y, channels, scaled.bytes.data(), quality) ==
        0)
        throw std::runtime_error("cannot write " + file);
    // Reached only once the file is written, so a failure is not counted.
    ++count_;
}

void Portfolio::add(const std::string& name, const Picture& picture, Area crop, int width) {
    add(name, cropped(picture, crop), width);
}

// The blur comes from shrinking to 200 pixels across and enlarging again with a soft filter. The
// colours are changed while the picture is small, when there are few pixels to go through.
void Portfolio::addBlurred(const std::string& name, const Picture& picture) {
    constexpr int detail = 200;
    constexpr int width = 1280;
    Picture small = scaledTo(picture, detail, STBIR_FILTER_CUBICBSPLINE);
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x)
            small.set(x, y, atDusk(small.at(x, y).colour()));
    add(name, scaledTo(small, width, STBIR_FILTER_CUBICBSPLINE), width);
}

void Portfolio::addLesson(const std::string& name, const Picture& picture, Area crop, int width,
                          const Spots& spots) {
    std::vector<std::string> lines;
    for (const auto& [spot, area] : spots) {
        // Checked before anything is stored or written, so a stray spot leaves no picture behind.
        if (!crop.contains(area.origin) || !crop.contains(area.end()))
            throw std::runtime_error(fmt::format("\"{}\" is not inside the picture \"{}\"", spot, name));
        // Shares of the crop hold at whatever width the picture is saved. In a crop from x = 720,
        // 2160 wide, a spot at x = 1800 gets (1800 - 720) / 2160 = 0.5. They still count from the
        // bottom left.
        const Area share{(area.origin - crop.origin) / crop.size, area.size / crop.size};
        lines.push_back(fmt::format("    \"{}\": [{:.4f}, {:.4f}, {:.4f}, {:.4f}]", spot, share.origin.x,
                                    share.origin.y, share.size.x, share.size.y));
    }
    spots_ +=
        fmt::format("{}  \"{}\": {{\n{}\n  }}", spots_.empty() ? "" : ",\n", name, fmt::join(lines, ",\n"));
    add(name, picture, crop, width);
}

void Portfolio::saveSpots() const {
    // The commas between lessons are already in the text, so only the outer braces are added.
    if (!(std::ofstream{folder_ + "/spots.json"} << "{\n" << spots_ << "\n}\n"))
        throw std::runtime_error("cannot write spots.json");
}

const Command menuPicturesCommand{
    "menu-pictures",
    "Takes the pictures that the menus show of the game",
    {{"out", "The folder for them"}, {"only", "Only the views or the lessons", ""}},
    menuPictures};

} // namespace zv::lab
