/*
 * Wraps a parsed JSON tree in small values that check their kind when read. `parse` puts the tree
 * and its source name in one shared document, and each value holds that document, a pointer into
 * the tree and the path that led there. Reading members or items extends the path, and every
 * complaint ends in `fail`, which puts source and path before the problem.
 */
#include "engine/json.h"

#include "engine/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {
namespace {

using Node = nlohmann::ordered_json;

// The pointer must come from a `Document` tree, since the cast cannot check its type.
const Node& nodeAt(const void* node) {
    return *static_cast<const Node*>(node);
}

/// The library copies nested values by recursion and finds a member by searching, so the first excess would
/// overflow the stack and the second take minutes.
bool withinReason(std::string_view text) {
    constexpr std::size_t deepest = 64;
    constexpr int mostMembers = 1000;

    // One entry for each bracket still open, holding the colons counted directly inside it. Colons
    // in an inner object do not count towards the outer one.
    std::vector<int> members;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size() && members.size() <= deepest; ++at) {
        const char c = text[at];
        // Brackets and colons inside strings are skipped. A backslash also skips the character
        // after it, so an escaped quote does not end the string.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            at += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            members.push_back(0);
        else if ((c == ']' || c == '}') && !members.empty())
            members.pop_back();
        else if (c == ':' && !members.empty() && ++members.back() > mostMembers)
            return false;
    }
    // The loop stops once 65 brackets are open, which fails here. Mismatched brackets are left for
    // the parser to refuse.
    return members.size() <= deepest;
}

} // namespace

// The tree must not change once parsed, because values point straight into it.
struct JsonValue::Document {
    std::string source;
    Node root;
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const void* node, std::string field,
                     std::string key)
    : document_(std::move(document)), node_(node), field_(std::move(field)), key_(std::move(key)) {}

JsonValue JsonValue::parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // This has to come before the library sees the text, as its limits protect the library's own
    // recursion and searching.
    if (!withinReason(text))
        throw JsonError(fmt::format("{}: nested too deeply, or too many members", document->source));
    // The library's errors are turned into `JsonError`, so callers have one type to catch.
    try {
        document->root = Node::parse(text);
    } catch (const Node::exception& error) {
        throw JsonError(fmt::format("{}: not JSON: {}", document->source, error.what()));
    }
    return {document, &document->root, "", ""};
}

bool JsonValue::isNumber() const {
    return nodeAt(node_).is_number();
}

bool JsonValue::isText() const {
    return nodeAt(node_).is_string();
}

bool JsonValue::isList() const {
    return nodeAt(node_).is_array();
}

bool JsonValue::isObject() const {
    return nodeAt(node_).is_object();
}

float JsonValue::number() const {
    expect(isNumber(), "a number");
    const auto value = nodeAt(node_).get<double>();
    // Checked as a double, because converting a value beyond the range of float is undefined.
    if (std::abs(value) > std::numeric_limits<float>::max())
        fail("the number is too large");
    return static_cast<float>(value);
}

float JsonValue::number(Bounds bounds) const {
    if (number() < bounds.least || number() > bounds.most)
        fail(fmt::format("must be from {} to {}", bounds.least, bounds.most));
    return number();
}

int JsonValue::integer() const {
    // Goes by how the number was written: 3 passes, while 3.0 is refused.
    expect(nodeAt(node_).is_number_integer(), "a whole number");
    // The limit is the same on both sides, so -2147483648 is refused too. `get` would convert an
    // excess without complaint.
    if (std::abs(nodeAt(node_).get<double>()) > std::numeric_limits<int>::max())
        fail("the number is too large");
    return nodeAt(node_).get<int>();
}

int JsonValue::integer(Bounds bounds) const {
    // Called for its check alone. With bounds of 1 to 3, 2.5 passes here and is then refused by
    // `integer`.
    number(bounds);
    return integer();
}

bool JsonValue::flag() const {
    expect(nodeAt(node_).is_boolean(), "true or false");
    return nodeAt(node_).get<bool>();
}

// The reference points into the document, so it lasts only while some value of that document does.
const std::string& JsonValue::text() const {
    expect(isText(), "a string");
    return nodeAt(node_).get_ref<const std::string&>();
}

std::string JsonValue::asText() const {
    if (isText())
        return text();
    expect(isNumber() || nodeAt(node_).is_boolean(), "a string, a number or a flag");
    // Whole numbers and flags are dumped as JSON writes them, such as 12 or true; other numbers go
    // through `numberText`.
    return nodeAt(node_).is_number_float() ? numberText(nodeAt(node_).get<double>()) : nodeAt(node_).dump();
}

std::vector<JsonValue> JsonValue::items() const {
    expect(isList(), "a list");
    std::vector<JsonValue> values;
    // The size before the push is the item's index, so the third item of `gates` becomes
    // `gates[2]`.
    for (const Node& item : nodeAt(node_))
        values.push_back({document_, &item, fmt::format("{}[{}]", field_, values.size()), ""});
    return values;
}

std::vector<JsonValue> JsonValue::items(std::size_t count) const {
    std::vector<JsonValue> values = items();
    if (values.size() != count)
        fail(fmt::format("expected {} items, found {}", count, values.size()));
    return values;
}

std::vector<JsonValue> JsonValue::members() const {
    expect(isObject(), "an object");
    std::vector<JsonValue> values;
    for (const auto& [name, node] : nodeAt(node_).get_ref<const Node::object_t&>())
        values.push_back(member(&node, name));
    return values;
}

JsonValue JsonValue::operator[](std::string_view name) const {
    if (std::optional<JsonValue> value = find(name))
        return *std::move(value);
    // Built only to name the absent member in the message. It borrows this object's node, which
    // `fail` never reads.
    member(node_, name).fail("missing");
}

std::optional<JsonValue> JsonValue::find(std::string_view name) const {
    expect(isObject(), "an object");
    const auto found = nodeAt(node_).find(std::string(name));
    // A member that is present but null is still found; the caller's read then refuses its kind.
    if (found == nodeAt(node_).end())
        return std::nullopt;
    return member(&*found, name);
}

float JsonValue::numberOr(std::string_view name, float fallback, Bounds bounds) const {
    const std::optional<JsonValue> value = find(name);
    // The bounds apply to a value that is present. The fallback is returned unchecked.
    return value ? value->number(bounds) : fallback;
}

std::vector<JsonValue> JsonValue::itemsOf(std::string_view name) const {
    const std::optional<JsonValue> value = find(name);
    // Only absence gives an empty list; a member of another kind still throws.
    return value ? value->items() : std::vector<JsonValue>{};
}

std::vector<JsonValue> JsonValue::membersOf(std::string_view name) const {
    const std::optional<JsonValue> value = find(name);
    return value ? value->members() : std::vector<JsonValue>{};
}

void JsonValue::allowOnly(std::initializer_list<std::string_view> names) const {
    // Stops at the first unknown member in the order of the text, and the error carries that
    // member's own path.
    for (const JsonValue& value : members())
        if (std::ranges::find(names, value.key()) == names.end())
            value.fail("unknown field");
}

void JsonValue::fail(std::string_view problem) const {
    // The top value has no path, so its message goes straight from source to problem, as in
    // `a.json: expected an object, found array`.
    throw JsonError(
        fmt::format("{}: {}{}{}", document_->source, field_, field_.empty() ? "" : ": ", problem));
}

JsonValue JsonValue::member(const void* node, std::string_view name) const {
    return {document_, node, fmt::format("{}{}{}", field_, field_.empty() ? "" : ".", name),
            std::string(name)};
}

void JsonValue::expect(bool holds, std::string_view kind) const {
    if (!holds)
        fail(fmt::format("expected {}, found {}", kind, nodeAt(node_).type_name()));
}

} // namespace zv
