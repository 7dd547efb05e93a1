/*
 * Turns the texts of a read-back into an ordered list of clip names. `readBack` lets the callsign,
 * the phrase and the runway append to one list in that order. `voiceClipNames` lists the names to
 * load from the same tables, so whatever a read-back yields is also in that list. The names are
 * views of string literals and outlive the texts passed in.
 */
#include "presentation/sound/phraseology.h"

#include <algorithm>
#include <string>

namespace zv {
namespace {

struct Airline {
    std::string_view code;
    std::string_view clip;
};

// A code must be `codeLength` characters long, or the lookup in `callsign` cannot match it.
constexpr Airline airlines[]{
    {"STB", "starburst"},    {"SLJ", "slamjet"},     {"BLS", "bluestar"},      {"BJT", "budget"},
    {"BGT", "bigjet"},       {"FTJ", "future_jet"},  {"BZZ", "buzz"},          {"STM", "steamer_flight"},
    {"STL", "steel_flight"}, {"INF", "iron_flight"}, {"CPR", "copper_flight"}, {"NTM", "nightmare"},
    {"FIF", "fire_flight"},
};

constexpr std::string_view digits[]{"zero", "one", "two",   "three", "four",
                                    "five", "six", "seven", "eight", "nine"};

// clang-format off
/// Each is also its own key, less the underscore that "_is" begins with.
constexpr std::string_view phrases[]{
    "request_taxi", "on_the_pushback", "taxiing_to", "hold_short", "cross", "line_up", "ready_for_departure",
    "cleared_for_takeoff", "cleared_immediate_takeoff", "abort_takeoff",
    "left_turn", "right_turn", "speed_up", "slow_down", "hold_overhead", "will_land", "cleared_to_land",
    "going_around", "expedite_off",
    "engine_failure", "engine_fire", "fire_on_board", "hydraulic_failure", "losing_control", "birdstrike",
    "medical_emergency", "terrorist_hijack", "returning_to_land",
    "will", "_is", "roger", "thank_you",
};

// `runway` spells out "runway", "left" and "right" itself, so they must stand here too in order to
// be listed for loading.
constexpr std::string_view otherClips[]{
    cockpitClip, "runway", "left", "right",
    // Recorded, though no read-back holds them.
    "ten", "november", "yankee", "jet", "pacific", "atlantic", "prairie", "star_voyager", "cougar", "viper",
    "voodoo", "bam",
};
// clang-format on

constexpr std::size_t codeLength = 3;
constexpr std::size_t flightNumberLength = 3;

void addDigit(ClipNames& clips, char character) {
    // The test also keeps the index within `digits`; other characters are skipped.
    if (character >= '0' && character <= '9')
        clips.push_back(digits[character - '0']);
}

// "STB512" gives "starburst", "five", "one", "two". Characters after the sixth are ignored.
void callsign(ClipNames& clips, std::string_view csign) {
    const auto* airline = std::ranges::find(airlines, csign.substr(0, codeLength), &Airline::code);
    clips.push_back(airline == std::end(airlines) ? "roger" : airline->clip);
    // `substr` throws if it starts beyond the end, so the start is held to the text's size: "ST"
    // gives "roger" and no digits.
    for (const char character : csign.substr(std::min(codeLength, csign.size()), flightNumberLength))
        addDigit(clips, character);
}

// The key "is" finds "_is", and the clip keeps its underscore. An empty key matches nothing, since
// no phrase consists of underscores alone.
void reply(ClipNames& clips, std::string_view rep) {
    for (const std::string_view phrase : phrases)
        if (phrase.substr(phrase.find_first_not_of('_')) == rep)
            clips.push_back(phrase);
}

void runway(ClipNames& clips, std::string rwy) {
    // Left in, its R would be spoken as "right".
    constexpr std::string_view caption = "RUNWAY ";
    // After an erase the rest of the text has moved up to `at`, so the search goes on from the
    // same place.
    for (auto at = rwy.find(caption); at != std::string::npos; at = rwy.find(caption, at))
        rwy.erase(at, caption.size());

    clips.emplace_back("runway");
    // "RUNWAY 12R" has become "12R" by now and adds "one", "two", "right".
    for (const char character : rwy) {
        addDigit(clips, character);
        if (character == 'L' || character == 'R')
            clips.emplace_back(character == 'L' ? "left" : "right");
    }
}

} // namespace

ClipNames voiceClipNames() {
    ClipNames names;
    for (const Airline& airline : airlines)
        names.push_back(airline.clip);
    std::ranges::copy(digits, std::back_inserter(names));
    std::ranges::copy(phrases, std::back_inserter(names));
    std::ranges::copy(otherClips, std::back_inserter(names));
    return names;
}

ClipNames readBack(std::string_view csign, std::string_view rep, std::string_view rwy) {
    ClipNames clips;
    // The callsign and the runway need their guards, because even an empty text would add "roger"
    // or "runway".
    if (!csign.empty())
        callsign(clips, csign);
    reply(clips, rep);
    if (!rwy.empty())
        runway(clips, std::string(rwy));
    return clips;
}

} // namespace zv
