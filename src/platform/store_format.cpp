/*
 * Turns the entries into lines of text and back. `formatStore` puts a type word before each entry,
 * and `parseStore` goes by that word to choose what `Reader` takes next from the front of the
 * text. The first piece that does not fit ends the reading with nothing, so a file cut short never
 * gives half a store.
 */
#include "platform/store_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zv {
namespace {

constexpr std::string_view firstLine = "Zorvane Tower store 1\n";
constexpr std::string_view lastLine = "end\n";

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    // As unsigned, the bytes of UTF-8 letters are above a space and stay as they are. A line break
    // becomes \x0a, so an entry never spans two lines.
    for (const unsigned char c : text)
        if (c < ' ' || c == '"' || c == '\\')
            quoted += fmt::format("\\x{:02x}", c);
        else
            quoted += static_cast<char>(c);
    return quoted + '"';
}

/// Takes pieces off the front of the text; each call says whether its piece was there.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::string_view rest() const { return rest_; }

    bool skip(std::string_view expected) {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    bool read(int& value) {
        return advance(std::from_chars(rest_.data(), rest_.data() + rest_.size(), value));
    }

    // `from_chars` also takes "inf" and "nan", which are refused here.
    bool read(float& value) {
        return advance(std::from_chars(rest_.data(), rest_.data() + rest_.size(), value)) &&
               std::isfinite(value);
    }

    bool read(std::string& text) {
        if (!skip("\""))
            return false;
        // Quotes inside the text are escaped, so the first bare one ends it.
        while (!skip("\"")) {
            unsigned char byte = 0;
            if (!readByte(byte))
                return false;
            text += static_cast<char>(byte);
        }
        return true;
    }

    template <class Value>
    bool readEntry(StoreEntries& entries) {
        std::string key;
        Value value{};
        // A key met twice is damage too, as `emplace` then adds nothing.
        return read(key) && skip(" ") && read(value) && skip("\n") &&
               entries.emplace(key, std::move(value)).second;
    }

private:
    bool readByte(unsigned char& byte) {
        if (skip("\\x"))
            return rest_.size() >= 2 && advance(std::from_chars(rest_.data(), rest_.data() + 2, byte, 16));
        if (rest_.empty())
            return false;
        byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        // A bare control character is damage, since `quote` would have escaped it.
        return byte >= ' ';
    }

    bool advance(std::from_chars_result result) {
        // A number out of range, such as 99999999999 for an int, is passed over but still refused.
        rest_.remove_prefix(static_cast<std::size_t>(result.ptr - rest_.data()));
        return result.ec == std::errc{};
    }

    std::string_view rest_;
};

} // namespace

std::string formatStore(const StoreEntries& entries) {
    std::string text{firstLine};
    for (const auto& [key, value] : entries)
        if (const auto* whole = std::get_if<int>(&value))
            text += fmt::format("int {} {}\n", quote(key), *whole);
        else if (const auto* number = std::get_if<float>(&value))
            text += fmt::format("float {} {}\n", quote(key), *number);
        else
            text += fmt::format("text {} {}\n", quote(key), quote(std::get<std::string>(value)));
    return text.append(lastLine);
}

std::optional<StoreEntries> parseStore(std::string_view text) {
    Reader reader{text};
    StoreEntries entries;
    bool sound = reader.skip(firstLine);
    // The rest must be exactly the last line. Text after it matches no type word, nor does the
    // empty rest of a file without one, so both count as damaged.
    while (sound && reader.rest() != lastLine)
        if (reader.skip("int "))
            sound = reader.readEntry<int>(entries);
        else if (reader.skip("float "))
            sound = reader.readEntry<float>(entries);
        else
            sound = reader.skip("text ") && reader.readEntry<std::string>(entries);
    return sound ? std::optional{entries} : std::nullopt;
}

} // namespace zv
