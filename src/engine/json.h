/// A JSON reader that checks as it goes. Every value knows where it came from, so that asking it for
/// something it is not throws a JsonError such as
///
///     Boston.json: gates[2].heading: expected a number, found string
///
/// A value keeps its document alive, and an object's members keep the order of the text.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a number may be, both ends included.
struct Bounds {
    float least;
    float most;
};

class JsonValue {
public:
    /// `source` is the name that errors give for the text. Safe on a stranger's text: absurdly deep
    /// nesting and absurdly large objects are refused.
    static JsonValue parse(std::string_view text, std::string source);

    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    float number() const;
    float number(Bounds bounds) const;
    int integer() const;
    int integer(Bounds bounds) const;
    bool flag() const;
    const std::string& text() const;
    /// A string as it is, or a number or a flag written out.
    std::string asText() const;

    std::vector<JsonValue> items() const;
    /// The items of a list that must have exactly `count`.
    std::vector<JsonValue> items(std::size_t count) const;
    std::vector<JsonValue> members() const;
    /// The name under which this value stands in its object.
    const std::string& key() const { return key_; }

    /// A member that must be there.
    JsonValue operator[](std::string_view name) const;
    std::optional<JsonValue> find(std::string_view name) const;
    float numberOr(std::string_view name, float fallback, Bounds bounds) const;
    /// An absent member reads as an empty list or object.
    std::vector<JsonValue> itemsOf(std::string_view name) const;
    std::vector<JsonValue> membersOf(std::string_view name) const;

    /// Refuses any other member, so that a misspelt optional field is not passed over in silence.
    void allowOnly(std::initializer_list<std::string_view> names) const;
    /// Throws the caller's own complaint about this value, with its file and field.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const void* node, std::string field, std::string key);
    JsonValue member(const void* node, std::string_view name) const;
    void expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document_;
    const void* node_; // the library's type, kept out of this header because it is slow to compile
    std::string field_;
    std::string key_;
};

} // namespace zv
