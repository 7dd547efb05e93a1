/// Numbers as the player reads them, and text that is safe to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// The plain number text: up to 7 significant digits of a float or 15 of a double, and no decimal part on a
/// whole number.
std::string numberText(float value);
std::string numberText(double value);

std::string_view trimmed(std::string_view text);

/// An optionally signed run of digits that fits an int, with optional white space around it.
std::optional<int> parseInt(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace zv
