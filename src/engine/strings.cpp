/*
 * Writes numbers as text, reads ints from text, and converts between UTF-8 and code points.
 * `decodeUtf8` takes letters off the front until nothing is left, and a bad byte costs one
 * replacement letter rather than the rest of the text.
 */
#include "engine/strings.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <charconv>

namespace zv {
namespace {

constexpr char32_t replacement = 0xfffd;

/// Takes one letter off the front, or one byte if no letter starts there.
char32_t takeLetter(std::string_view& text) {
    // Refuses a letter written in more bytes than it needs: 0xc0 0x80 would give 0, below the 0x80
    // where two bytes begin.
    static constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xe2 has three. None means ASCII, and exactly one
    // marks a byte from inside a letter.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::string_view tail = text.substr(1, length > 0 ? length - 1 : 0);
    // The tail goes only once it has been checked, so decoding resumes right after a bad first
    // byte.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || tail.size() != length - 1)
        return replacement;

    char32_t letter = lead & (0x7fU >> length);
    for (const char byte : tail) {
        if ((byte & 0xc0) != 0x80)
            return replacement;
        letter = letter << 6 | (byte & 0x3f);
    }
    if (letter < leastOfLength[length] || letter > 0x10ffff || (letter >= 0xd800 && letter < 0xe000))
        return replacement;
    text.remove_prefix(tail.size());
    return letter;
}

} // namespace

// Adding zero turns a negative zero into a plain one.
std::string numberText(float value) {
    return fmt::format("{:.7G}", value + 0.0f);
}

std::string numberText(double value) {
    return fmt::format("{:.15G}", value + 0.0);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops early and is refused.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += takeLetter(text);
    return letters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        const int tail = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        // For two tail bytes the shift gives 0x3fe0, and the cast below keeps 0xe0, the mark of a
        // three-byte letter.
        const unsigned lead = tail == 0 ? 0 : 0xff80U >> tail;
        bytes += static_cast<char>(lead | letter >> (6 * tail));
        for (int rest = tail - 1; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | ((letter >> (6 * rest)) & 0x3f));
    }
    return bytes;
}

} // namespace zv
