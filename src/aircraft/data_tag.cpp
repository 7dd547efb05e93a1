/*
 * Writes an aircraft's data tag and places it on the screen beside the aircraft. `attach` has to
 * come first, because it finds the canvas, panel, backing and leader lines that the other methods
 * use without a test. `moveAircraftLabel` projects the aircraft's position through one camera view
 * that all tags share, and hides the tag when the aircraft is too far off that view. `write` turns
 * the aircraft's phase, instruction, runways, speed and distance into the tag's text and the
 * panel's sentence, and does so only when one of them has changed.
 */
#include "aircraft/data_tag.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/flight_phases.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/game_manager.h"

#include <fmt/format.h>

namespace zv {
namespace {

using enum FlightPhase;

constexpr float panelDepth = 900;
constexpr int wideScreen = 2501;

/// The cosine of 60 degrees, less a hair so that an aircraft exactly that far off the view keeps its tag.
constexpr float leastCosineInView = 0.499999f;

// A whole mile is therefore 2850 units. Distances are kept as whole tenths until they are printed.
constexpr float unitsPerTenthOfMile = 285;
/// Downwind, the tag counts to the next point and allows two miles for the rest.
constexpr int tenthsBeyondNextPoint = 20;

/// The main camera as it was when the step's first tag asked. All tags share it: finding the camera and
/// working out its projection cost more than the rest of a tag.
struct View {
    Ref<Camera> camera;
    std::uint64_t step = 0;
    Vec3 eye{0};
    Mat4 toClip{1};

    static const View& current() {
        static View view;
        // The first tag of a step refreshes the view and the rest reuse it, so a camera moved
        // between two tags of one step is noticed in the next. While no camera is found, each call
        // looks again.
        if (view.step != gameClock().step() || !view.camera) {
            view.step = gameClock().step();
            view.camera = Camera::findMain();
            if (view.camera) {
                view.eye = view.camera->transform().position();
                view.toClip = view.camera->projectionMatrix() * view.camera->viewMatrix();
            }
        }
        return view;
    }
};

/// In pixels: long for a near aircraft or a narrow view, in which the aircraft looks large.
float leaderLength(float depth, float fieldOfView) {
    // At depth 1000 and a field of view of 40 this is 22 + 30 + 0 = 52, before the screen
    // adjustment. A field of view of 25 adds 15. The cap of 1000 holds the length down when the
    // aircraft is very close. `depth` must be above zero, which the caller's view test ensures.
    const float length = (std::min(22000 / depth + 30, 1000.0f) + std::max(40 - fieldOfView, 0.0f)) *
                         GameManager::screenResAdjustment;
    return screen().width() >= wideScreen ? length + 50 : length;
}

int nearest(float value) {
    return static_cast<int>(roundHalfEven(value));
}

int tenthsToGo(const Aircraft& ac) {
    if (phases::onGlidePath.contains(ac.flightPhase))
        return nearest(ac.distanceToThreshold / unitsPerTenthOfMile);
    // A constant 0 in the other phases also keeps the distance from causing a rewrite of a tag
    // that does not show it.
    if (ac.flightPhase != downWind)
        return 0;
    const AircraftPath* route = ac.aircraftPath.get();
    const float toNextPoint =
        route && !route->waypointList.empty() ? ac.getDistance(*route->waypointList.front()) : 0;
    // With the next point 2850 units away this is 10 + 20 = 30, shown as 3.0 miles. Without a
    // route or any points left it is 20.
    return nearest(toNextPoint / unitsPerTenthOfMile) + tenthsBeyondNextPoint;
}

std::string terminal(const Aircraft& ac) {
    return ac.apron == 1 ? "NORTH TERMINAL" : "SOUTH TERMINAL";
}

std::string parkingText(const Aircraft& ac) {
    if (GameManager::airport == Airport::KingstonJamaica)
        return "AIRCRAFT WILL PARK AT " + terminal(ac);
    if (GameManager::airport == Airport::Castlegar && ac.apron != 1)
        return "AIRCRAFT WILL PARK AT TANKER BASE";
    return "AIRCRAFT WILL PARK AT TERMINAL";
}

std::string crossingText(const Aircraft& ac) {
    const bool atKingston = GameManager::airport == Airport::KingstonJamaica;
    // Departures are told their runway. Arrivals are told where they will park at the two airports
    // tested below, and elsewhere whether they hold or cross.
    if (ac.isDeparture())
        return (atKingston ? terminal(ac) + ": TAXIING FOR RUNWAY " : "DEPARTURE RUNWAY ") + ac.runwayUsing;
    if (atKingston)
        return " TAXIING FOR " + terminal(ac);
    if (GameManager::airport == Airport::Castlegar)
        return parkingText(ac);
    return (ac.instruction == Instruction::holdShort ? "WILL HOLD FOR RUNWAY " : "WILL CROSS RUNWAY ") +
           ac.runwayCrossing;
}

struct Words {
    std::string status; ///< The tag's lines above the aircraft's type.
    std::string panel;
};

std::optional<Words> clearanceWords(const Aircraft& ac) {
    const std::string& runway = ac.runwayUsing;
    if (ac.instruction == Instruction::lineUp)
        return Words{"LINE UP\nRWY " + runway, "WILL LINE UP ON RUNWAY " + runway};
    if (ac.instruction == Instruction::takeoff)
        return Words{"DEP " + runway, "WILL TAKEOFF RUNWAY " + runway};
    if (ac.instruction == Instruction::holdShort && ac.flightPhase == taxiOut)
        return Words{"TAXI TO\nRWY " + runway, "WILL HOLD SHORT RUNWAY " + runway};
    // Reached, for example, by an aircraft past the hold line whose instruction is still to hold
    // short: its last words stay.
    return std::nullopt;
}

/// Nothing where the last words are to stay.
std::optional<Words> wordsFor(const Aircraft& ac) {
    const std::string& runway = ac.runwayUsing;
    switch (ac.flightPhase) {
    case downWind:
    case baseLeg:
    case final: return Words{"ARR " + runway, "AIRCRAFT WILL LAND RUNWAY " + runway};
    case flare:
    case landingRoll: return Words{"ARR " + runway, "AIRCRAFT IS LANDING RUNWAY " + runway};
    case taxiIn: return Words{"TAXIING\nTO GATE", parkingText(ac)};
    case loading: return Words{"LOADING", "NOT READY FOR DEPARTURE"};
    case requestingTaxi: return Words{"READY", "ASSIGN A DEPARTURE RUNWAY"};
    case taxiOut:
    case pastHoldLine: return clearanceWords(ac);
    case takeoff:
    case rotate: return Words{"DEP " + runway, "AIRCRAFT IS DEPARTING RUNWAY " + runway};
    case climbout: return Words{"CLIMB", "AIRCRAFT HAS DEPARTED"};
    case taxiShort:
        return Words{(ac.instruction == Instruction::holdShort ? "HOLD " : "CROSS ") + ac.runwayCrossing,
                     crossingText(ac)};
    case goAround: return Words{"GOING\nAROUND", "CLIMBING ON RUNWAY HEADING"};
    case runwayChange: return Words{"CHANGE\nRUNWAY", "ASSIGN NEW LANDING RUNWAY"};
    default: return std::nullopt;
    }
}

} // namespace

void DataTag::attach(Object& label) {
    aircraftLabelCanvas_ = label.require<Canvas>();
    aircraftLabelRectTrans_ = label.child("DataTagPanel");
    backing_ = aircraftLabelRectTrans_->child("Image").require<Image>();
    tagLineDown_ = aircraftLabelRectTrans_->child("line_down");
    tagLineLeft_ = aircraftLabelRectTrans_->child("line_left");
    tagLineRight_ = aircraftLabelRectTrans_->child("line_right");
}

// The line is on the side of the tag that faces the aircraft. For `left` the tag itself is moved
// left, so its right-hand line is the one to show.
void DataTag::showLeaderLine(ArrowDirection side) {
    tagLineDown_->setActive(side == ArrowDirection::down);
    tagLineRight_->setActive(side == ArrowDirection::left);
    tagLineLeft_->setActive(side == ArrowDirection::right);
}

void DataTag::showBacking(bool shown) {
    backing_->colour.a = shown ? 1 : 0;
}

void DataTag::moveAircraftLabel(Vec3 position, ArrowDirection side) {
    const View& view = View::current();
    if (!view.camera)
        return;
    const Vec4 clip = view.toClip * Vec4{position, 1};
    const float depth = clip.w;
    // Depth divided by distance is the cosine of the angle off the view's axis. At distance 100, a
    // depth of 60 is in view and 40 is not. A point behind the camera has a negative depth and
    // fails, so the division by `depth` below never meets zero.
    const bool inView = depth > leastCosineInView * glm::distance(position, view.eye);
    if (aircraftLabelCanvas_->enabled() != inView)
        aircraftLabelCanvas_->setEnabled(inView);
    if (!inView)
        return;

    // Dividing by depth gives -1 to 1 across the screen, which is then brought to 0 to 1 and to
    // pixels: 0.5 on a screen 1920 wide becomes 0.75, or pixel 1440.
    Vec3 place{(Vec2{clip} / depth + 1.0f) / 2.0f * screen().size(), panelDepth};
    const float length = leaderLength(depth, view.camera->fieldOfView);
    if (side == ArrowDirection::down)
        place.y += length;
    else
        place.x += side == ArrowDirection::left ? -2 * length : 2 * length;
    aircraftLabelRectTrans_->transform().setPosition(place);
}

void DataTag::write(Aircraft& aircraft) {
    // Speed and distance are compared as the rounded figures that the tag prints, so a change from
    // 12.1 to 12.3 rewrites nothing. Anything else that the words come to depend on has to join
    // this comparison, or the tag will go on showing the old value.
    const Reading now{aircraft.flightPhase, aircraft.instruction,    aircraft.arrivalOrDeparture,
                      aircraft.apron,       nearest(aircraft.speed), tenthsToGo(aircraft)};
    if (now == shown_ && aircraft.runwayUsing == shownRunway_ && aircraft.runwayCrossing == shownCrossing_)
        return;
    // Recorded even if the phase turns out to have no words, so the search is not repeated until
    // something changes.
    shown_ = now;
    shownRunway_ = aircraft.runwayUsing;
    shownCrossing_ = aircraft.runwayCrossing;

    std::optional<Words> words = wordsFor(aircraft);
    // Leaves the whole tag as it was, its speed and distance included, and the panel's sentence
    // too.
    if (!words)
        return;
    aircraft.panelContent = std::move(words->panel);

    std::string& text = aircraft.aircraftLabelText->text;
    text.assign(words->status).append("\n").append(aircraft.typeOfPlane);
    if (!phases::atGate.contains(now.phase))
        fmt::format_to(std::back_inserter(text), " {}", now.speed);
    // The two parts of the whole number make the decimal: 34 tenths print as 3.4.
    if (now.phase == downWind || phases::onGlidePath.contains(now.phase))
        fmt::format_to(std::back_inserter(text), "\nDIST {}.{}", now.tenthsOfMiles / 10,
                       now.tenthsOfMiles % 10);
}

} // namespace zv
