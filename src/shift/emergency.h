/// The shift's emergencies, one at a time. At the player's chosen rate it picks every thirtieth, twentieth or
/// tenth flight of an airliner, and gives it the next emergency of a fixed rotation.
///
/// An emergency belongs to one flight. When that flight ends, all that was still to come of it is dropped.
#pragma once

#include "aircraft/emergency_services.h"

#include <string>
#include <string_view>

namespace zv {

class KingstonJamaica;

class Emergency : public Emergencies {
public:
    explicit Emergency(KingstonJamaica& airport);

    void newFlight(Aircraft& aircraft) override;
    void setUpEmergency() override;
    void flightEnded(Aircraft& aircraft) override;

    /// Gives a flight an emergency. An arrival's begins at once, bar a runway excursion; for the rest, the
    /// route calls `setUpEmergency` when the time comes.
    void emergencyPreSetup(Aircraft& aircraft, EmergencyType type);

    /// A flight has been chosen, and its emergency has yet to begin.
    bool preSetupInEffect() const { return preSetupInEffect_; }
    /// Of the flight chosen last.
    EmergencyType emergencyType() const { return emergencyType_; }
    /// How many have begun in this shift.
    int begun() const { return begun_; }

private:
    using Step = void (Emergency::*)();

    /// Takes a step after `delay` seconds, if this emergency is still running then.
    void later(float delay, Step step);
    void beginEffects();
    void needTenders(bool sprayRequired);
    void loseHydraulics();
    void runwayExcursion();

    Routine pilotCall(float waitTime, std::string_view phrase, std::string runway);
    Routine notification(std::string text);
    Routine tweet(std::string text);

    /// Marks the tag "EMR", and marks it again a moment later.
    void indication();
    void setIndicationAgain();
    void returnForLanding();
    void headingChange();
    void callCrashTimerComplete();
    void cancelEmergency();
    void startSmoke();
    void stopSmoke();
    void runwayExcursionRecovery();

    /// Shares this component's object.
    KingstonJamaica& airport_;
    Ref<Aircraft> aircraftScript_;
    EmergencyType emergencyType_ = EmergencyType::none;
    bool preSetupInEffect_ = false;
    int countForRandomEmergency_ = 0;
    int emergencyTypeCounter_;
    int begun_ = 0;
};

} // namespace zv
