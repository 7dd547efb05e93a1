/*
 * Damages data in two ways, with all chance drawn from the caller's generator. One works on raw
 * bytes and may leave anything behind; the other parses JSON, walks to a random place and spoils
 * or removes that one value, so the result still parses and gets past a reader's first check.
 */
#include "lab/monkey/mutation.h"

#include <nlohmann/json.hpp>

#include <array>

namespace zv::lab {
namespace {

using Json = nlohmann::ordered_json;

std::size_t placeIn(std::size_t size, Random& random) {
    return static_cast<std::size_t>(random.range(0, static_cast<int>(size)));
}

void scrambleOnce(std::string& bytes, Random& random) {
    constexpr std::size_t header = 200;
    constexpr std::size_t longestStretch = 40;
    // A binary file is at its most delicate in its header.
    const std::size_t at =
        placeIn(random.range(0, 3) == 0 ? std::min(header, bytes.size()) : bytes.size(), random);
    // A stretch of 1 to 40 bytes may run past the end, where the string's own methods cut it
    // short.
    const std::size_t length = 1 + placeIn(longestStretch, random);
    // Half the draws overwrite one byte with any value; the four other kinds of damage have an
    // eighth each.
    switch (random.range(0, 8)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, length); break;
    case 2: bytes.insert(at, bytes.substr(at, length)); break;
    case 3: bytes.replace(at, 1, 1, random.pick("\"\\\n-.e9[{:,\xff")); break;
    default: bytes.replace(at, 1, 1, static_cast<char>(random.range(0, 256)));
    }
}

/// Walks down at random, so that a short member is met as often as a long list.
Json::json_pointer somewhereIn(const Json& root, Random& random) {
    // The first descent is unconditional, so the place is never the root and always has a parent.
    // The root must therefore have a member. After that each level goes deeper five times in six.
    Json::json_pointer place;
    do {
        const Json& node = root[place];
        const std::size_t index = placeIn(node.size(), random);
        const auto child = std::next(node.begin(), static_cast<std::ptrdiff_t>(index));
        place /= node.is_object() ? child.key() : std::to_string(index);
    } while (root[place].is_structured() && !root[place].empty() && random.range(0, 6) > 0);
    return place;
}

Json spoilt(const Json& value, const Json& neighbours, Random& random) {
    static const Json absurdNumbers = Json::parse(
        "[0, 1, -1, 1e-30, 0.01, 9999, -19999, 99999, 1e6, 2147483647, -2147483648, 3e38, 1e300]");
    static const Json misfits = Json::parse(R"([null, true, 7, "", "Zoë ✈\n{}%s", [], {}, [[]], [0, 0]])");
    static constexpr std::array factors{-1.0, 0.1, 0.5, 0.99, 2.0, 10.0};

    // A number becomes absurd for 0 to 2, is scaled for 3 and 4, so that 4 may turn into 2.0, and
    // is a misfit for 5. Anything else is a neighbour's copy or a misfit, evenly.
    const int way = random.range(0, 6);
    if (value.is_number() && way < 3)
        return random.pick(absurdNumbers);
    if (value.is_number() && way < 5)
        return value.get<double>() * random.pick(factors);
    return way % 2 == 0 ? random.pick(neighbours) : random.pick(misfits);
}

} // namespace

std::string scrambled(std::string bytes, Random& random) {
    for (int left = random.range(1, 4); left > 0; --left)
        scrambleOnce(bytes, random);
    return bytes;
}

Mutant mutatedJson(const std::string& json, Random& random) {
    Json root = Json::parse(json);
    const Json::json_pointer place = somewhereIn(root, random);
    Json& parent = root[place.parent_pointer()];
    if (random.range(0, 6) > 0) {
        // The new value comes back as a copy, so a neighbour is read in full before the tree
        // changes.
        root[place] = spoilt(root[place], parent, random);
        return {root.dump(), place.to_string() + " = " + root[place].dump()};
    }
    // A list is erased from by index, which the pointer holds as text.
    if (parent.is_object())
        parent.erase(place.back());
    else
        parent.erase(std::stoul(place.back()));
    return {root.dump(), place.to_string() + " left out"};
}

} // namespace zv::lab
