/*
 * Reads files below one folder, and decodes sprites on demand. The sprite map holds weak pointers,
 * so a picture is shared while somebody uses it, freed with its last user, and decoded again when
 * next asked for.
 */
#include "engine/resources.h"

#include "engine/log.h"
#include "engine/ref.h"

#include <array>
#include <fstream>

namespace zv {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    std::string contents;
    std::array<char, 1 << 14> block{};
    while (file) {
        file.read(block.data(), block.size());
        contents.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    // The loop also ends when opening or reading fails. Only reaching the end of the file sets
    // eof, so an empty file gives an empty string and an unopened one gives nothing.
    if (!file.eof() || file.bad())
        return std::nullopt;
    return contents;
}

std::string Resources::locate(std::string_view path) const {
    return folder_ + '/' + std::string{path};
}

std::optional<std::string> Resources::read(std::string_view path) const {
    return readFile(locate(path));
}

std::string Resources::require(std::string_view path) const {
    std::optional<std::string> contents = read(path);
    if (!contents)
        throwMissing("resource " + std::string{path});
    return std::move(*contents);
}

Sprite Resources::sprite(std::string_view name) {
    std::weak_ptr<const Picture>& known = sprites_[std::string{name}];
    if (Sprite sprite = known.lock())
        return sprite;

    // A .png that is absent or does not decode still leaves the .jpg to be tried.
    for (const char* ending : {".png", ".jpg"}) {
        const std::optional<std::string> file = read("sprites/" + std::string{name} + ending);
        if (std::optional<Picture> picture = file ? Picture::decode(*file) : std::nullopt) {
            Sprite sprite = std::make_shared<const Picture>(std::move(*picture));
            known = sprite;
            return sprite;
        }
    }
    log::warning("The sprite {} is missing or damaged", name);
    return nullptr;
}

} // namespace zv
