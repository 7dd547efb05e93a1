/*
 * Picks the panel that fits an aircraft's flight phase and sets its buttons and text from the
 * aircraft's state. The panels are found once by name and hidden; after that, show fills and
 * activates one and remembers its inner "Panel", and hide uses that memory to put it away. Finding
 * must come first, since the other steps go through the stored references. The contents are set
 * when a panel is shown, so a later change in the aircraft appears only after another call to
 * show.
 */
#include "shift/instruction_panels.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/set_aircraft_properties.h"
#include "engine/ui/controls.h"
#include "shift/airport_rules.h"
#include "state/game_manager.h"

namespace zv {
namespace {

using Kind = InstructionPanels::Kind;
using enum InstructionPanels::Kind;

// In the order of Kind, whose value is the index. The assertion below catches a missing name, but
// not two that have changed places.
constexpr std::string_view panelNames[] = {"Panel_Inbound",      "Panel_FinalApproach",  "Panel_GoAround",
                                           "Panel_RunwayChange", "Panel_LandingRoll",    "Panel_TaxiIn",
                                           "Panel_Loading",      "Panel_RequestingTaxi", "Panel_TaxiOut",
                                           "Panel_TaxiShort",    "Panel_PastHoldLine",   "Panel_Takeoff",
                                           "Panel_Climbout"};
static_assert(std::size(panelNames) == indexOf(count));

constexpr float fastestAbort = 110;

/// Until its pushback is over a departure can be sent to another runway, where there is one.
bool mayStillChooseRunway(const Aircraft& ac) {
    // An aircraft without a path has no choice left, and the null check must stay ahead of the
    // call on it.
    return ac.aircraftPath && !ac.aircraftPath->reachedPushbackStop() && airportRules().numArrivalRunways > 1;
}

std::optional<Kind> panelFor(const Aircraft& ac) {
    using enum FlightPhase;
    switch (ac.flightPhase) {
    case downWind:
    case baseLeg: return Panel_Inbound;
    case final: return Panel_FinalApproach;
    case goAround: return Panel_GoAround;
    case runwayChange: return Panel_RunwayChange;
    case flare:
    case landingRoll: return Panel_LandingRoll;
    case taxiIn: return Panel_TaxiIn;
    case loading: return Panel_Loading;
    case requestingTaxi: return Panel_RequestingTaxi;
    // During pushback the aircraft already counts as taxiing, but it keeps the panel with the
    // runway buttons until the pushback stop is reached.
    case taxiOut: return mayStillChooseRunway(ac) ? Panel_RequestingTaxi : Panel_TaxiOut;
    case taxiShort:
        // Arrivals can be in this phase too, and the runway choice is for departures only.
        return ac.isDeparture() && mayStillChooseRunway(ac) ? Panel_RequestingTaxi : Panel_TaxiShort;
    case pastHoldLine: return Panel_PastHoldLine;
    case takeoff: return Panel_Takeoff;
    case rotate:
    case climbout: return Panel_Climbout;
    // Listed rather than left to a default, so it is plain that these phases have no panel.
    case disabled:
    case doomed:
    case runwayExcursion: break;
    }
    return std::nullopt;
}

void enable(const Object& panel, std::string_view button, bool interactable) {
    panel.child(button).require<Button>().interactable = interactable;
}

void offerSpeeds(const Object& panel, const Aircraft& ac) {
    // The button of the adjustment in force is disabled. With neither in force, both can be
    // pressed.
    enable(panel, "Faster", ac.speedAdjustment != SpeedAdjustment::faster);
    enable(panel, "Slower", ac.speedAdjustment != SpeedAdjustment::slower);
}

/// `onlyMiddlePair` leaves out buttons A and D.
void offerRunways(const Object& panel, const Aircraft& ac, bool onlyMiddlePair) {
    for (std::size_t i = 0; i < InstructionPanels::runwayButtons.size(); ++i) {
        // With two arrival runways, the normal rule offers A and B, while the middle pair is B and
        // C whatever the number of runways. The comparison helper is there because the index is
        // unsigned and the count is not.
        const bool offered =
            onlyMiddlePair ? i == 1 || i == 2 : std::cmp_less(i, airportRules().numArrivalRunways);
        Object& button = panel.child(InstructionPanels::runwayButtons[i]);
        // Set both ways, because the same panel serves one aircraft after another and keeps its
        // last state.
        button.setActive(offered);
        if (offered)
            button.child("Text").require<Text>().text = ac.buttonContent[i];
    }
    if (GameManager::airport == Airport::LosAngeles)
        panel.child("pilotCam").setActive(false);
}

/// Arrivals that queue for a gate are not a jam.
bool isJammed(const Aircraft& ac) {
    if (!ac.givingWay)
        return false;
    // The index of the aircraft ahead is read only once givingWay is known to be true.
    const Aircraft& other =
        *ac.airportScript->aircraftScriptList[static_cast<std::size_t>(ac.stopForTraffic)];
    return other.flightPhase != FlightPhase::taxiIn;
}

/// The button of the clearance that the aircraft already has is disabled.
void fill(const Object& panel, Kind kind, Aircraft& ac) {
    const bool cleared = ac.instruction == Instruction::takeoff;
    switch (kind) {
    case Panel_Inbound:
        offerSpeeds(panel, ac);
        if (GameManager::airport == Airport::Castlegar)
            panel.child("Change Runway").setActive(false);
        break;
    case Panel_FinalApproach: offerSpeeds(panel, ac); break;
    case Panel_RunwayChange:
        // Comes before offerRunways, which copies the aircraft's button texts onto the buttons.
        SetAircraftProperties::setRunwayChangeButtons(ac);
        offerRunways(panel, ac, false);
        break;
    case Panel_LandingRoll: enable(panel, "ExpediteOff", !ac.expeditingOff); break;
    case Panel_TaxiIn: panel.child("trafficJam").setActive(isJammed(ac)); break;
    case Panel_RequestingTaxi:
        SetAircraftProperties::setRequestingTaxiButtons(ac);
        // A gate with a runway pair of its own gets only the middle two buttons.
        offerRunways(panel, ac, ownRunwayPair(ac.gate) != 0);
        break;
    case Panel_TaxiOut:
        enable(panel, "HoldShort", ac.instruction != Instruction::holdShort);
        enable(panel, "LineUp", ac.instruction != Instruction::lineUp);
        // The two takeoff buttons are alternatives. Once cleared, only the one that matches the
        // clearance is disabled, so the player can still change between a normal and an immediate
        // takeoff.
        enable(panel, "TakeOff", !cleared || ac.immediateTakeoffAssigned);
        enable(panel, "iTakeOff", !cleared || !ac.immediateTakeoffAssigned);
        break;
    case Panel_PastHoldLine:
        enable(panel, "LineUp", ac.instruction != Instruction::lineUp);
        enable(panel, "TakeOff", !cleared);
        break;
    // At exactly 110 the takeoff can still be aborted. This is judged when the panel is filled.
    case Panel_Takeoff: enable(panel, "Abort", ac.speed <= fastestAbort); break;
    default: break;
    }
    panel.child("Image/Text").require<Text>().text = ac.panelContent;
}

} // namespace

void InstructionPanels::find() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = requireObject(panelNames[i]);
        panels_[i]->setActive(false);
    }
}

void InstructionPanels::placeBeside(Vec2 point) {
    const Vec2 middle = screen().size() / 2.0f;
    // Left of the middle the panel goes right, and otherwise left; the vertical offset works
    // likewise, but is 150 one way and 200 the other. On a screen of 1000 by 800, the point (200,
    // 600) gives (350, 400) at an adjustment of 1.
    const Vec2 offset{point.x < middle.x ? 150 : -150, point.y < middle.y ? 150 : -200};
    const Vec3 place{point + offset * GameManager::screenResAdjustment, 0};
    for (const Ref<Object>& panel : panels_) {
        // Puts the inner part back at its parent's origin, so that a shift it has picked up does
        // not add to the new place.
        panel->child("Panel").transform().setLocalPosition(Vec3{0});
        panel->transform().setPosition(place);
    }
}

void InstructionPanels::show(Aircraft& ac) {
    const std::optional<Kind> kind = panelFor(ac);
    // Returns before anything is touched, so a panel that is already showing stays as it is.
    if (!kind)
        return;
    Object& panel = *panels_[indexOf(*kind)];
    // Only one panel is remembered, so an earlier one must be hidden before another kind is shown,
    // or hide can no longer reach it.
    shown_ = panel.child("Panel");
    panel.setActive(true);
    fill(*shown_, *kind, ac);
}

void InstructionPanels::hide() {
    // The memory is cleared as it is read, so a second call does nothing. It is the parent that is
    // switched off, as that is what show activated.
    if (const Ref<Object> content = std::exchange(shown_, nullptr))
        content->parent()->setActive(false);
}

} // namespace zv
