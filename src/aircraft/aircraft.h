/// One slot of the shift's pool of aircraft: its state, its motion, and the instructions it obeys.
///
/// Routes, instructions and the traffic check set the `...Assigned` targets, and each step the aircraft moves
/// towards them at fixed rates. Distances are scene units and speeds units a second. Headings are degrees, 0
/// towards +z and 90 towards +x; a pitch of 355 is five degrees nose up.
///
/// Its object needs an `AudioSource` and the children "radar", "asde" and "asdeGreen" (the last two with a
/// `MeshRenderer`); it may have "PilotCam" (a `Camera`), and a fire fighter has "drop". The scene needs a
/// `Dispatcher` on "main" and a `SoundPlayer` on "TowerCam". Set `airportScript`, `aircraftLabel`,
/// `aircraftType` and `airline` before the aircraft is first used.
#pragma once

#include "aircraft/aircraft_types.h"
#include "aircraft/airport_routes.h"
#include "aircraft/data_tag.h"
#include "aircraft/replay_recording.h"
#include "aircraft/route_point.h"
#include "engine/component.h"
#include "engine/object.h"
#include "state/enums.h"

#include <array>
#include <string>
#include <string_view>

namespace zv {

class AircraftPath;
class AirportScript;
class AudioSource;
class Dispatcher;
class SoundPlayer;
class Text;
class Trail;
class Tug;

class Aircraft : public Component {
public:
    static constexpr float normalTaxiSpeed = 20;
    static constexpr float waterTaxiSpeed = 8;
    static constexpr float normalDescentSpeed = -15;
    /// The glide path: height for each unit of distance to the threshold, and the height over that.
    static constexpr float glideSlope = 0.14545f;
    static constexpr float thresholdHeight = 11;
    static constexpr float runningPropSpeed = 1440;
    static constexpr float fullScore = 1000;
    /// In `stopForTraffic` and `holdingAircraft`.
    static constexpr int nobody = -1;

    // ---- Who it is

    int arrayPos = 0; ///< Its index in the shift's lists.
    AircraftType aircraftType = AircraftType::B747;
    std::string airline = "test";
    std::string callsign = "FLT456"; ///< Drawn at the slot's first use and kept, like `voice`. May repeat.
    int voice = 1;
    bool fireFighter = false;

    Ref<AirportScript> airportScript;
    Ref<Dispatcher> main;
    Ref<SoundPlayer> sounds;

    // ---- What its type can do; see `AircraftTypeRow`

    std::string_view typeOfPlane = "test";
    float normalSpeed = 160;
    float maxSpeed = 200;
    float minSpeed = 120;
    float arrivalSpeed = 160;
    float departureSpeed = 180;
    float accelerationRate = 6;
    float normalDecelerationRate = 7;
    float maxDecelerationRate = 14;
    float minDecelerationRate = 5;
    float conflictDistance = 55;
    float bumpConflictDistance = 55;
    Vec3 noseWheelOffset{0};
    float gateAngle = 0;

    // ---- Motion

    float heading = 10;
    float headingAssigned = 10;
    float currentYRotationSpeed = 0; ///< Degrees a second, positive to the right.
    float turnSpeed = 10;            ///< The limit of that rate...
    float maxYRotationSpeed = 8;     ///< ...and how fast it may change.
    float pitchAssigned = 350;
    float bankAssigned = 0;

    float speed = 160; ///< Negative while it is pushed back.
    float speedAssigned = 160;
    float taxiSpeed = normalTaxiSpeed;
    float decelerationRate = 7;
    SpeedAdjustment speedAdjustment = SpeedAdjustment::normal;

    bool airborne = true;
    float elevation = 0; ///< Of the airfield. On the ground the aircraft's height equals it exactly.
    float altitudeAssigned = 0;
    float verticalSpeed = 0;
    float climbSpeed = 30;
    float descentSpeed = normalDescentSpeed;

    float distanceToThreshold = 0;
    float thresholdCrossingSpeed = 0;
    float distanceToExitAtDelayDecelerationPoint = 0;
    float targetPropSpeed = 0; ///< Degrees a second.

    // ---- The flight and its clearances

    FlightPhase flightPhase = FlightPhase::disabled;
    FlightPhase flightPhaseAtGoAround = FlightPhase::disabled;
    ArrivalOrDeparture arrivalOrDeparture = ArrivalOrDeparture::arrival;
    Instruction instruction = Instruction::holdShort;
    Ref<AircraftPath> aircraftPath; ///< Empty at the gate and out of play.
    int departureRunway = 0;        ///< The number of a runway button.
    bool expeditingOff = false;
    bool immediateTakeoffAssigned = false;
    bool turningSteeplyForRunwayChange = false;
    float aircraftScore = fullScore; ///< What its next landing or take-off earns. Waiting drains it.

    // Designators as the player sees them; "99C" is none.
    std::string runwayUsing = "99C";
    std::string runwayCrossing = "99C";
    std::string runwayCrossing2 = "99C";
    std::string runwayCrossing3 = "99C";

    // ---- The gate

    int gate = 0;
    int apron = 0;
    bool parked = false;
    bool pushback = false;
    bool gateOpen = false; ///< The jet bridge has let go of it.
    bool finishedPushbackTurns = false;
    float timeStartedWaitingAtGate = 0;

    // ---- Other traffic

    int stopForTraffic =
        nobody; ///< The `arrayPos` it waits for. Meanwhile it keeps its `speed` but stands still.
    int holdingAircraft = nobody; ///< The `arrayPos` last made to wait for it.
    bool givingWay = false;
    float headingAssignedBeforeGivingWay = 0;
    bool taxiAnyway = false; ///< The traffic check leaves it alone.
    bool crashed = false;    ///< In a collision, on this flight.

    // ---- Emergencies

    EmergencyType currentEmergency = EmergencyType::none; ///< Chosen for it, though perhaps not yet begun.
    bool emergencyInEffect = false;
    bool groundAssistanceRequired = false; ///< It will stop on the runway for the crash tenders.
    float runwayExcursionHeading = 0;

    // ---- Effects, from its template. Any may be left out.

    Ref<Object> engine_fire;
    Ref<Object> cabin_fire;
    Ref<Object> smoke; ///< Carries a `ParticleEffect`.
    std::array<Ref<Object>, 4> chutes;
    std::array<Ref<Trail>, 2> trailRenderers; ///< A floatplane's wake.
    Prefab instantiatedDrop;                  ///< A fire fighter's water; carries a `ParticleEffect`.
    float baseSoundVolume = 0.4f;

    // ---- What the player sees of it

    Ref<Object> aircraftLabel; ///< Its data tag, laid out as `DataTag` describes.
    Ref<Text> aircraftLabelText;
    Ref<Text> aircraftLabelEmrText;
    ArrowDirection arrowDirection = ArrowDirection::down;
    bool showAlternateTagInfo = false;
    bool planeIsSelected = false;   ///< Its instruction panel is open.
    bool updatePathDisplay = false; ///< The radar draws its route.
    std::string panelContent = "Test";
    std::array<std::string, 4> buttonContent{"Test", "Test", "Test", "Test"}; ///< Runway buttons A to D.

    // ---- Replay

    ReplayRecording replayRecording;
    bool enabledForReplay = false; ///< It has crashed in this scene.

    // ---- Life in the pool: aircraft.cpp

    /// Prepares the slot for a new arrival. Leaves its phase, route, apron and score as they are.
    void resetAircraft();

    /// Begins a flight standing still on the ground, waiting for a taxi clearance. `yaw` turns the model, and
    /// is normally the same as `initialHeading`.
    void startOnGround(Vec3 position, float yaw, float initialHeading);

    /// The same at a gate, which it takes.
    void startAtGate(int gateNumber, int apronNumber, Vec3 position, float yaw, float initialHeading);

    /// Takes the aircraft out of play, and with it everything it held up: its gate and that gate's equipment,
    /// its place in a queue, those who gave way to it, its open panel and its emergency.
    void removeExpiredAircraft();

    /// Destroys the present route, if any, and builds a new one in its place, if any.
    void replaceRoute(const RouteRecipe& recipe);

    /// Changes phase, and tells the instruction panel.
    void enterPhase(FlightPhase phase);

    void giveWayTo(Aircraft& other);
    /// Moves on, on the heading it was assigned before. Does nothing unless it is giving way.
    void stopGivingWay();

    bool isDeparture() const { return arrivalOrDeparture == ArrivalOrDeparture::departure; }
    bool isFloatplane() const { return types::floatplanes.contains(aircraftType); }

    /// Ignores height.
    float getDistance(const Waypoint& waypoint) const;
    /// From -180 to 180.
    float bearingTo(const Waypoint& waypoint) const;

    // ---- Motion: aircraft_motion.cpp, aircraft_attitude.cpp, aircraft_altitude.cpp

    /// Each sets the present value along with its target.
    void setSpeed(float value) { speed = speedAssigned = value; }
    void setHeading(float value) { heading = headingAssigned = value; }

    /// Sets how fast it taxis and turns from now on; `taxiAt` also sends it on its way.
    void setTaxiPace(float pace) { taxiSpeed = turnSpeed = pace; }
    void taxiAt(float pace) { speedAssigned = taxiSpeed = turnSpeed = pace; }

    /// From here to its route's `exit`, its speed falls evenly from `fromSpeed` to taxi speed.
    void beginRollout(float fromSpeed);

    /// Silences its engines until it next moves.
    void killSounds();

    // ---- Instructions: aircraft_instructions.cpp. Most are read back by the pilot.

    void assignedFaster();
    void assignedSlower();
    void extendApproach();
    void expediteOff();
    void holdShortRunway();
    void holdForOtherRunway();
    void crossRunway();
    void lineUp();
    void takeoff();
    void immediateTakeoff();
    void abortTakeoff();
    void trafficJam() { taxiAnyway = true; }

    /// `runway` is the number of a runway button.
    void assignArrivalRunway(int runway);
    /// Refused in the flare.
    void assignedGoAround();

    /// Has the pilot say the callsign, a phrase and, if given, a runway.
    void readBack(std::string_view phrase, std::string_view runway = {}) const;

    // ---- At the gate: aircraft_gate.cpp

    /// Starts the turnaround, at the end of which it asks to taxi.
    void arrivedAtGate();

    /// For an aircraft that starts at a gate: puts the jet bridge at its door and the tug on its nose wheel.
    void attachGateEquipment();

    /// The departure clearance; `dr` is the number of a runway button. Refused once the pushback is over.
    void assignTaxi(int dr);

    /// Ends a pushback or starts a turn on the spot. After a pause it taxis off, if `setTaxiSpeed`.
    void pushbackComplete(bool setTaxiSpeed);

    void makeGateAvailable();

    // ---- Effects and emergencies: aircraft_effects.cpp

    void startSmoke();
    void stopSmoke();
    void deactivateSmokeObject();
    void startEngineFire();
    void stopEngineFire();
    void startCabinFire();
    void stopCabinFire();
    void startChutes();
    void stopChutes();
    /// Smoke, fires and chutes all go at once, as a new flight needs.
    void clearEffects();
    void wakeOn();
    void wakeOff();
    void drop();

    /// Puts out smoke and fires. If an emergency is running it ends, and the aircraft taxis on.
    void emergencyOver();

    /// `taxiShort` while its route has a runway to cross, else `taxiIn`.
    FlightPhase taxiInPhase() const;

    /// Turns a departure into an arrival, on a runway drawn at random.
    void returnForLanding();

    /// Dooms the aircraft in three minutes, unless by then this emergency is over or it is on short final.
    void emergency3MinuteCrashTimer();
    void emergency3MinuteCrashTimerComplete();

    // ---- Tag, radar marks and replay: aircraft_display.cpp

    void changeArrowDirection(ArrowDirection dir);
    /// Hides or shows the tag's backing.
    void toggleTag();

    void showRadarBlip(bool shown);
    /// Its mark on the ground radar is green while it waits for a taxi clearance.
    void showReadyMark(bool ready);
    void startPathLineDisplay() { updatePathDisplay = true; }
    void stopPathLineDisplay() { updatePathDisplay = false; }

    /// To be run on the shift controller: poses the aircraft by its `replayFrameCount`, and at the last frame
    /// crashes it again if it crashed. A recording that runs out early holds its last pose.
    Routine replayRoutine();

private:
    /// Counts the changes of something, so that a timer can tell that it has been overtaken.
    using Epoch = unsigned;

    /// Calls `action` after `delay` seconds, unless `epoch` has moved on by then.
    template <class Action>
    void afterUnlessOvertaken(float delay, const Epoch& epoch, Action action) {
        after(delay, [this, &epoch, started = epoch, action] {
            if (epoch == started)
                std::invoke(action, *this);
        });
    }

    // Grouped by file, in the order of the public sections.

    void start() override;
    void initialise();
    void endFlight();
    void releasePilotCam();

    void update() override;
    void delayConsequence(float dt);
    void moveForward(float dt);
    void adjustSpeed(float dt);
    void callCrashTenders();
    void adjustSoundPitch(float dt);
    void applySoundVolume();

    void choosePitch();
    void adjustPitch(float dt);
    void adjustBank(float dt);
    void chooseTurnLimits();
    void adjustHeading(float dt);

    void adjustAltitude(float dt);
    float circuitHeight() const;
    float heightAfterPhaseRule(float height, float dt);
    float followGlidePath(float height, float dt);
    void touchdown();
    void crashLanding();

    void changeSpeedSetting(SpeedAdjustment setting);
    void clearForTakeoff(float pace, std::string_view phrase);
    void shortenApproach();

    void readyForTaxi();
    bool mayBeClearedToTaxi() const;
    void leaveGate();
    void noPushbackTurn();
    void noPushbackTaxi();
    void pushbackAndTurnComplete(bool setTaxiSpeed);
    void resumeTaxi();
    void setJetBridge(bool open);
    void connectTug();
    void sendTugAway();

    void changeWake(void (Aircraft::*change)(), float trailSecondsMeanwhile, float delay);
    void delayedWakeOn() { showWake(true); }
    void delayedWakeOff() { showWake(false); }
    void showWake(bool shown);
    void putOutFires();
    void endEmergency();

    void updateAircraftTagAndPanel();
    void flattenRadar();
    void updateReplayData();

    bool initializeAircraft_ = false;
    DataTag tag_;
    Ref<Object> aircraftRadar_;
    Ref<AudioSource> audioSource_;
    Ref<Tug> jeepMotion_; ///< While it is connected.
    float targetSoundPitch_ = 1;
    float targetSoundVolume_ = 0.4f;
    bool soundsKilled_ = false;

    Epoch flight_ = 0; ///< Ends at the gate and on leaving play.
    Epoch emergency_ = 0;
    Epoch smoke_ = 0;
    Epoch wake_ = 0;
};

} // namespace zv
