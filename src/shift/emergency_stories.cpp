/*
 * Pure lookup from an emergency's type to its texts, its radio phrase key and the settings of the
 * pilot's call. Each case fills the story by position, so the order of the fields in the struct
 * matters. The flight's direction and chance play a part only for trouble in the cabin. The views
 * point at string literals, so a story may be kept or copied without owning anything.
 */
#include "shift/emergency_stories.h"

#include "engine/chance.h"

namespace zv {
namespace {

struct Texts {
    std::string_view tweet;
    std::string_view notification;
};

// The draw takes a whole row, so the tweet and the notification tell of the same incident. A new
// story needs both texts.
constexpr Texts cabinTroubles[] = {
    {"Cheetah gets loose aboard {} flight.", "A wild cheetah is loose inside the cabin of {}!!"},
    {"A transported prisoner is loose with a knife aboard {} flight.",
     "A prisoner is loose on {}, intervention required."},
    {"A real case of 'Snakes On a Plane' for {}, happening right now!!",
     "An anaconda snake has escaped its' cage aboard {}!"},
    {"Potential bomb aboard flight {}, happening now.", "{} has received a bomb threat!"},
    {"{} is returning to land with an emergency.", "{} has smoke in the cockpit."},
};

} // namespace

EmergencyStory storyOf(EmergencyType type, ArrivalOrDeparture flight) {
    using enum EmergencyType;
    switch (type) {
    case birdstrike:
        return {"{} is returning for landing after a birdstrike.",
                "{} struck some birds and is returning to land!", "birdstrike"};
    case engine_fire:
        return {"An emergency response is in progress at the airport, due to a reported engine fire.",
                "{} has an engine fire!", "engine_fire"};
    case engine_failure:
        return {"{} is returning to the airport with an emergency. #HappeningNow",
                "{} has suffered an engine failure and is returning.", "engine_failure"};
    case fire_on_board:
        return {"Fire erupts aboard flight {}.  #HappeningNow #Mayday",
                "{} has a fire on board the aircraft!", "fire_on_board"};
    case blown_tire:
        return {"{} rejected their takeoff due to a tire blowout.", "{} blew a tire during takeoff!",
                "abort_takeoff"};
    case runway_excursion:
        return {"{} veers off runway during landing.", "{} veered off the runway during landing!", ""};
    case medical_issue:
        return {"Pilot of flight {} passes out:  Copilot takes the controls. #FingersCrossed",
                "The captain of {} passed out at the controls.", "medical_emergency"};
    case cheetah: {
        const Texts& texts = chance().pick(cabinTroubles);
        // One table serves both directions, since only the pilot's phrase differs: an arrival goes
        // on to land, while a departure has to turn back.
        const bool arriving = flight == ArrivalOrDeparture::arrival;
        return {texts.tweet, texts.notification, arriving ? "will_land" : "returning_to_land", true};
    }
    case hydraulic:
        // The false is spelled out only to reach the last field. The call comes after 0.1 seconds
        // here, not the usual 2.
        return {"{} is struggling to maintain flight after a loss of hydraulic pressure.",
                "{} is experiencing a hydraulic failure!", "hydraulic_failure", false, 0.1f};
    case fuel:
        return {"{} has a fuel emergency!  Fingers crossed they make it to the airport!",
                "{} is coming in low on fuel!  Give them priority!", "will_land", true};
    case crash:
    case pressurization:
    case none: break;
    }
    // Types without a story get three empty texts, no runway in the call and the default delay of
    // 2 seconds.
    return {};
}

} // namespace zv
